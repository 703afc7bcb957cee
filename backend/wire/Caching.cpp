/*
 * Stamps entries with a digest and answers with a short note when the app's key matches.
 */
#include "backend/wire/Caching.h"

#include "backend/core/Secrets.h"

#include <nlohmann/json.hpp>

namespace Backend::Caching {

Json Stamped(Json entry)
{
    // Taken before either member is added, so the key depends on the contents alone.
    entry["cacheKey"] = Secrets::Digest(entry.dump());
    entry["status"] = "OK";
    return entry;
}

bool IsHeld(const Json& entry, const Fields& held)
{
    return entry.at("cacheKey") == held.Text("cacheKey");
}

Json Unchanged(const Json& entry, std::initializer_list<const char*> identifiers)
{
    Json note{{"status", "CACHE_OK"}};
    for (const char* name : identifiers)
        note[name] = entry.at(name);
    return note;
}

} // namespace Backend::Caching
