#include "connector/messages/CachedResponse.h"

namespace TessaroConnector {
namespace {

Field NullAsEmpty(std::string_view name, OptionalText& text)
{
    Field field = Fields::Renamed(name, text);
    field.read = [](const JsonReader& reader, void* address) {
        *static_cast<OptionalText*>(address) = reader.As<QString>();
    };
    return field;
}

} // namespace

CachedResponse::CachedResponse()
{
    status.emplace();
}

bool CachedResponse::IsCacheOk() const
{
    return status == "CACHE_OK";
}

bool CachedResponse::IsFresh() const
{
    return !status || status->isEmpty() || status == "OK";
}

void CachedResponse::ListFields(FieldList& tessaroFields)
{
    TESSARO_ADD_FIELDS(NullAsEmpty("status", status), cacheKey, cacheTimestamp)
}

} // namespace TessaroConnector
