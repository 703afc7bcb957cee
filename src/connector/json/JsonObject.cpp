/*
 * Restricts a JSON document to an object and gives access to its members by name.
 */
#include "connector/json/JsonObject.h"

#include <nlohmann/json.hpp>

namespace TessaroConnector {

JsonObject::JsonObject()
{
    Data() = Json::object();
}

JsonObject JsonObject::Parse(std::string_view utf8)
{
    JsonObject object;
    object.m_document = JsonDocument::Parse(utf8);
    if (!object.Data().is_object())
        throw JsonError("expected a JSON object");
    return object;
}

// Adds a null member at the end when the name is new, so lookups that must not change the object
// use Find.
Json& JsonObject::Member(std::string_view name)
{
    return Data()[std::string(name)];
}

const Json* JsonObject::Find(std::string_view name) const
{
    const auto found = Data().find(std::string(name));
    return found == Data().end() ? nullptr : &*found;
}

} // namespace TessaroConnector
