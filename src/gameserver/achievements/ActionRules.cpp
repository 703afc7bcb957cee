/*
 * Turns single player actions into achievement progress. The speed goal names the level to
 * complete; the other actions add a step to the open levels of their kind.
 */
#include "gameserver/achievements/ActionRules.h"

#include "gameserver/achievements/Progress.h"
#include "gameserver/api/achievements/AchievementMethods.h"

namespace Vantorra {
namespace {

using enum GameAchievement;

// Once the first level is completed, the later ones get no more steps from here.
void StepUntilFirstLevel(GameAchievement kind)
{
    Progress::StepIf(Progress::IsFirstLevelOpen(kind), kind);
}

} // namespace

void SpeedSter::UpdateSpeedsterAchievement(int level)
{
    AchievementMethods::UpdateCompleteLevelForAchievement(level, SPEEDSTER);
}

void SweetSixteen::UpdateNoLimitAchievement()
{
    StepUntilFirstLevel(SWEETSIXTEEN);
}

void Ultimate::UpdateUltimateAchievement()
{
    StepUntilFirstLevel(ULTIMATE);
}

void Challenge::UpdateChallengeAchievement()
{
    Progress::Step(CHALLENGE);
}

void Friendly::UpdateFriendlyAchievement()
{
    StepUntilFirstLevel(FRIENDLY);
}

void Noob::UpdateNoobAchievement()
{
    Progress::Step(NOOB);
}

} // namespace Vantorra
