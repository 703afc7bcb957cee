#pragma once

#include "gameserver/model/achievements/Achievement.h"

#include <functional>

/// The ways in which the rules move an achievement. Each commits the levels that it touches, and does nothing for a
/// kind without levels.
namespace Vantorra::Progress {

/// What a count from elsewhere does to a level's steps.
enum class Replace { Always, IfDifferent, IfHigher };

/// Calls `advance` for each level that is not completed, and commits those for which it answers true.
void AdvanceOpenLevels(GameAchievement kind, const std::function<bool(Achievement&)>& advance);

[[nodiscard]] bool IsFirstLevelOpen(GameAchievement kind);

/// One step for every level that is not completed.
void Step(GameAchievement kind);
void StepIf(bool earned, GameAchievement kind);

/// Makes `count` the steps done on every level that is not completed, or on the first alone.
void CountOpenLevels(GameAchievement kind, qint64 count, Replace replace);
void CountFirstLevel(GameAchievement kind, qint64 count, Replace replace);

/// Completes each level whose number times `perLevel` is at most `record`. It is left with `stepsDone`, or else with
/// all its steps.
void CompleteLevelsReached(GameAchievement kind, qint64 record, int perLevel,
                           std::optional<qint64> stepsDone = std::nullopt);

} // namespace Vantorra::Progress
