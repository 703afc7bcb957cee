/*
 * Builds the state that requests work on: it opens the database, loads the fixed tables from JSON
 * files and seeds the random generators.
 */
#include "backend/core/World.h"

#include "backend/core/Files.h"
#include "backend/core/Schema.h"

#include <nlohmann/json.hpp>

namespace Backend {
namespace {

/// One of the world's generators, from the configured seed or else from the system's entropy.
std::mt19937 Dice(const std::optional<std::uint32_t>& seed, std::uint32_t generator)
{
    // With a configured seed of 7, generators 0 and 1 start from {7, 0} and {7, 1}: they differ
    // from each other, yet repeat after a restart.
    std::seed_seq sequence{seed.value_or(std::random_device{}()), generator};
    return std::mt19937(sequence);
}

} // namespace

// `config` is declared first in World, so it is set before the initializers that read it, also
// through Table.
World::World(Config configuration)
    : config(std::move(configuration))
    , db(PrivateDirectory(config.dataDirectory) / "backend.sqlite", kSchema)
    , levels(Table("levels.json"))
    , achievements(Table("achievements.json"))
    , catalogue(Table("products.json"))
    , samples(Table("sample-players.json"))
    , boards(config.resourceDirectory)
    , random(Dice(config.seed, 0))
    , deals(Dice(config.seed, 1))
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
