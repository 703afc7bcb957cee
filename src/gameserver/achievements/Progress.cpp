/*
 * Changes the steps of one kind's levels and commits the levels that were touched.
 * AdvanceOpenLevels is the loop beneath the other changes: a callback alters an open level and
 * answers whether to commit it. Step takes a detour through AchievementMethods, which comes back
 * to the same loop.
 */
#include "gameserver/achievements/Progress.h"

#include "gameserver/achievements/AchievementHelper.h"
#include "gameserver/api/achievements/AchievementMethods.h"

namespace Vantorra::Progress {
namespace {

// Taking the front is possible because a kind is mapped only together with a level.
std::shared_ptr<Achievement> FirstLevel(GameAchievement kind)
{
    const auto levels = AchievementMethods::GetAchievementForKey(kind);
    return levels ? levels->front() : nullptr;
}

bool SetAndCheck(Achievement& level, qint64 count, Replace replace)
{
    qint64& done = level.userAchievement.stepsComplete;
    // With 7 steps done, a count of 5 passes for Always and IfDifferent but not for IfHigher; a
    // count of 7 passes for Always alone.
    if ((replace == Replace::IfDifferent && count == done) || (replace == Replace::IfHigher && count <= done))
        return false;
    done = count;
    AchievementHelper::CheckAchievementCompleted(level);
    return true;
}

} // namespace

void AdvanceOpenLevels(GameAchievement kind, const std::function<bool(Achievement&)>& advance)
{
    // This is a copy of the list, but its levels are the held ones, so changes to them last.
    const auto levels = AchievementMethods::GetAchievementForKey(kind).value_or(AchievementLevels());
    for (const auto& level : levels) {
        if (!level->IsCompleted() && advance(*level))
            AchievementMethods::CommitAchievement(level, levels);
    }
}

bool IsFirstLevelOpen(GameAchievement kind)
{
    const auto first = FirstLevel(kind);
    return first && !first->IsCompleted();
}

void Step(GameAchievement kind)
{
    AchievementMethods::UpdateStepsForAchievement(1, kind);
}

void StepIf(bool earned, GameAchievement kind)
{
    if (earned)
        Step(kind);
}

void CountOpenLevels(GameAchievement kind, qint64 count, Replace replace)
{
    AdvanceOpenLevels(kind, [&](Achievement& level) { return SetAndCheck(level, count, replace); });
}

void CountFirstLevel(GameAchievement kind, qint64 count, Replace replace)
{
    const auto first = FirstLevel(kind);
    // When the first level is completed the loop skips it, and no later level takes its place.
    AdvanceOpenLevels(kind,
                      [&](Achievement& level) { return &level == first.get() && SetAndCheck(level, count, replace); });
}

void CompleteLevelsReached(GameAchievement kind, qint64 record, int perLevel, std::optional<qint64> stepsDone)
{
    AdvanceOpenLevels(kind, [&](Achievement& level) {
        // With 20 per level, a record of 45 completes levels 1 and 2 but not 3, which needs 60.
        // The product is taken in 64 bits so that it cannot overflow an int.
        if (record < qint64{level.level} * perLevel)
            return false;
        level.userAchievement.stepsComplete = stepsDone.value_or(level.steps);
        level.userAchievement.completed = true;
        return true;
    });
}

} // namespace Vantorra::Progress
