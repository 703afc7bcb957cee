#include "connector/wire/LogMasking.h"

#include "connector/json/JsonDocument.h"

#include <nlohmann/json.hpp>

namespace TessaroConnector {
namespace {

bool IsSecret(const std::string& memberName)
{
    const QString name = QString::fromStdString(memberName).toLower().remove('_');
    // A device's id is enough to fetch the account that was used on it.
    return name == "session" || name == "ticket" || name == "deviceid" || name.contains("password")
        || name.contains("accesstoken");
}

void Mask(Json& json)
{
    if (!json.is_structured())
        return;
    for (const auto& member : json.items()) {
        if (json.is_object() && IsSecret(member.key()) && !member.value().is_null())
            member.value() = "***";
        else
            Mask(member.value());
    }
}

/// Printing has resolved the escaped letters. Control characters stay escaped, so that one answer is one log line.
QString WithoutEscapes(const std::string& printed)
{
    std::string text;
    for (std::size_t index = 0; index < printed.size(); ++index) {
        if (printed[index] == '\\' && (printed[index + 1] == '"' || printed[index + 1] == '\\'))
            ++index;
        text += printed[index];
    }
    return QString::fromStdString(text);
}

} // namespace

QString MaskedForLog(std::string_view json)
{
    try {
        JsonDocument document = JsonDocument::Parse(json);
        Mask(document.Data());
        return WithoutEscapes(document.ToText());
    } catch (const JsonError&) {
        return QString("<%1 bytes that are not JSON>").arg(json.size());
    }
}

} // namespace TessaroConnector
