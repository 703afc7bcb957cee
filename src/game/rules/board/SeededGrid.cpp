/*
 * Deals a board by drawing letters and bonus kinds from bags without putting any back. Both draws
 * take their numbers from the caller's nextRandom; SeededGrid passes one generator and restarts it
 * between them.
 */
#include "game/rules/board/SeededGrid.h"

#include "game/rules/board/SeededRandom.h"

#include <vector>

namespace Vorlex {
namespace {

using namespace BoardConstants;

template <typename Entry>
Entry TakeFromBag(std::vector<Entry>& bag, std::int64_t random)
{
    // Needs a bag with entries and a random number that is not negative, as % keeps the sign. With
    // 5 entries, 12 takes position 2.
    const auto position = bag.begin() + random % std::ssize(bag);
    const Entry entry = *position;
    bag.erase(position);
    return entry;
}

} // namespace

Grid SeededGrid(Language language, std::int64_t seed, int round)
{
    SeededRandom generator;
    const RandomSource nextRandom = [&generator] { return generator.random(); };

    Grid grid;
    generator.srandom(GeneratorSeed(seed));
    DrawLetters(grid, language, nextRandom);
    // Restarted so that the bonus tiles do not depend on how many numbers the letters used.
    generator.srandom(GeneratorSeed(seed));
    DrawBonusTiles(grid, round, nextRandom);
    return grid;
}

void DrawLetters(Grid& grid, Language language, const RandomSource& nextRandom)
{
    std::vector<const Letter*> bag;
    // One entry per copy, so a letter's count sets how likely it is drawn.
    for (const Letter& letter : Letters(language))
        bag.insert(bag.end(), letter.count, &letter);

    for (int tile = 0; tile < nbrOfTiles; ++tile) {
        const Letter* letter = TakeFromBag(bag, nextRandom());
        grid.tiles[tile] = letter->code;
        grid.points[tile] = letter->points;
    }
}

void DrawBonusTiles(Grid& grid, int round, const RandomSource& nextRandom)
{
    std::vector<char16_t> allBonusTiles;
    for (std::size_t kind = 0; kind < bonusTiles.size(); ++kind)
        allBonusTiles.insert(allBonusTiles.end(), bonusDist.at(round)[kind], bonusTiles[kind]);

    for (char16_t& kind : grid.bonus)
        kind = TakeFromBag(allBonusTiles, nextRandom());
}

} // namespace Vorlex
