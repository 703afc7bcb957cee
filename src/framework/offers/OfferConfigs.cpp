/*
 * Reads offer configurations from JSON resources into optional structs. Load gives the same empty
 * result for absent text and for a JsonError, and the two fetchers turn that into a warning with
 * the name asked for.
 */
#include "framework/offers/OfferConfigs.h"

#include "connector/json/JsonDocument.h"
#include "connector/json/Record.h"
#include "framework/core/Debug.h"
#include "platform/engine/Resources.h"

namespace Framewell {
namespace {

// Deriving adds the JSON field list here, which keeps the JSON library out of the public header.
// The fetchers return only the base part.
struct ListFile : CellListConfig {
    TESSARO_FIELDS(title, cellConfigName, closeAvailableAfter)
};

struct CellFile : CellConfig {
    TESSARO_FIELDS(description1, description2, icon, cellTemplate)
};

template <class File>
std::optional<File> Load(const QString& path)
{
    const auto text = Engine::Resources::Get().Load(path);
    try {
        return text ? std::optional(TessaroConnector::FromJson<File>(text->toStdString())) : std::nullopt;
    } catch (const TessaroConnector::JsonError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<CellListConfig> FetchCellConfigHelper::FetchListProduct(const QString& name)
{
    auto config = Load<ListFile>("Configs/ListConfigs/" + name);
    if (!config)
        Debug::LogWarning("Trying to fetch " + name + " list product, without success.");
    return config;
}

// The name is not among the fields read from the file, so it is filled in from the argument after
// loading.
std::optional<CellConfig> FetchCellConfigHelper::FetchConfig(const QString& name)
{
    auto config = Load<CellFile>("Configs/CellConfigs/" + name);
    if (config)
        config->name = name;
    else
        Debug::LogWarning("Trying to fetch " + name + " , without success.");
    return config;
}

} // namespace Framewell
