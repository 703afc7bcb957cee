#pragma once

#include "backend/core/Config.h"
#include "backend/core/DamagedRecords.h"
#include "backend/core/Database.h"
#include "backend/core/Time.h"
#include "backend/core/Types.h"
#include "backend/games/BoardMaker.h"
#include "backend/progress/Achievements.h"
#include "backend/progress/Levels.h"
#include "backend/samples/SampleRoster.h"
#include "backend/shop/Catalogue.h"

#include <random>
#include <ranges>

namespace Backend {

/// Everything that a request works on: the database, the fixed tables, the time and the dice.
struct World {
    /// Throws when the database or a table cannot be used.
    explicit World(Config config);

    /// The contents of one of the backend's data files.
    [[nodiscard]] Json Table(const char* name) const;

    /// A number from `lowest` to `highest`, both included.
    [[nodiscard]] int Roll(int lowest, int highest);

    /// Any one of `items`, which must not be empty.
    [[nodiscard]] decltype(auto) Pick(const std::ranges::random_access_range auto& items)
    {
        return items[Roll(0, static_cast<int>(std::ranges::size(items)) - 1)];
    }

    const Config config;
    Database db;
    DamagedRecords damagedRecords; ///< Found during the work of this transaction.
    const Levels levels;
    const Achievements achievements;
    const Catalogue catalogue;
    const SampleRoster samples;
    BoardMaker boards;
    std::mt19937 random{std::random_device{}()};
    Time now; ///< Stands still during a request; during an appointment, it is the time for which that was made.
};

} // namespace Backend
