/*
 * Keeps count of a round's extra rewards while it is played. The caller passes in the time elapsed
 * and the running total of right words, and the tiles of a word go to UseTiles. Kept and the
 * constructor carry the state over a restart, and ReportAchievements turns the collected bits into
 * achievements.
 */
#include "game/round/RoundFeats.h"

#include "gameserver/achievements/ActionRules.h"

#include <utility>

namespace Vorlex {
namespace {

constexpr int kSlotSeconds = 5;
constexpr int kXpForOneWord = 3;
constexpr int kXpForSeveralWords = 5;

} // namespace

RoundFeats::RoundFeats(const Progress& progress)
    : m_slotTime(progress.slotTime)
    , m_slotWords(progress.slotWords)
    , m_usedTileMask(static_cast<unsigned long long>(progress.usedTiles))
    , m_speedGoalsMet(static_cast<unsigned long long>(progress.speedGoals))
{
}

RoundFeats::Progress RoundFeats::Kept() const
{
    return {.slotTime = m_slotTime,
            .slotWords = m_slotWords,
            .usedTiles = int(m_usedTileMask.to_ulong()),
            .speedGoals = int(m_speedGoalsMet.to_ulong())};
}

void RoundFeats::CheckSpeedGoals(Engine::Seconds elapsed, int rightWords)
{
    for (std::size_t goal = 0; goal < kSpeedGoals.size(); ++goal) {
        // One number serves as both limits: the first goal needs 30 words within 30 seconds. A
        // goal once met stays met, since bits are only ever set.
        if (elapsed.count() <= kSpeedGoals[goal] && rightWords >= kSpeedGoals[goal])
            m_speedGoalsMet.set(goal);
    }
}

std::optional<int> RoundFeats::CloseSlot(Engine::Seconds elapsed, int rightWords)
{
    // Both steps round down, so 12.7 seconds lie in slot 2.
    const int slot = int(elapsed.count()) / kSlotSeconds;
    if (std::exchange(m_slotTime, slot) == slot)
        return std::nullopt;
    // m_slotWords holds the round's total at the last close. With 4 words then and 6 now, the slot
    // had 2 and earns 5.
    const int words = rightWords - std::exchange(m_slotWords, rightWords);
    if (words > 1)
        return kXpForSeveralWords;
    // A slot without words gives 0, which differs from the empty result for a slot that still
    // lasts.
    return words == 1 ? kXpForOneWord : 0;
}

void RoundFeats::UseTiles(TilePath sequence)
{
    // Using a tile again changes nothing. An id outside the board makes set throw
    // std::out_of_range.
    for (const int id : sequence)
        m_usedTileMask.set(id);
}

void RoundFeats::ReportAchievements() const
{
    if (m_usedTileMask.all())
        Vantorra::SweetSixteen::UpdateNoLimitAchievement();
    for (std::size_t goal = 0; goal < kSpeedGoals.size(); ++goal) {
        if (m_speedGoalsMet[goal])
            Vantorra::SpeedSter::UpdateSpeedsterAchievement(int(goal) + 1);
    }
}

} // namespace Vorlex
