#include "backend/core/World.h"

#include "backend/core/Files.h"
#include "backend/core/Schema.h"

#include <nlohmann/json.hpp>

namespace Backend {

World::World(Config configuration)
    : config(std::move(configuration))
    , db(PrivateDirectory(config.dataDirectory) / "backend.sqlite", kSchema)
    , levels(Table("levels.json"))
    , achievements(Table("achievements.json"))
    , catalogue(Table("products.json"))
    , samples(Table("sample-players.json"))
    , boards(config.resourceDirectory)
{
}

Json World::Table(const char* name) const
{
    return ReadJsonFile(config.resourceDirectory / "Backend" / name);
}

int World::Roll(int lowest, int highest)
{
    return std::uniform_int_distribution(lowest, highest)(random);
}

} // namespace Backend
