/*
 * Fills one row of the achievements table and reports clicks on it. SetCellData stores the levels
 * first, since the helpers for progress, medal and dots all read them from the member. It sets
 * each part to a known state before adding what only some kinds show, so a cell can be filled
 * again for another kind.
 */
#include "social/achievements/AchievementsCellController.h"

#include "framework/core/Numbers.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "social/achievements/AchievementTexts.h"

#include <cmath>

namespace Vorlex {

using namespace Engine;
using Vantorra::AchievementMethods;

// The list must not be empty, as its front entry names the kind; LevelsOf in the content
// controller passes on no empty list.
void AchievementsCellController::SetCellData(const Vantorra::AchievementLevels& achievement, int row)
{
    m_listOfAchievements = achievement;
    const Vantorra::GameAchievement kind = achievement.front()->achievement;
    m_achivementInfo = AchievementMethods::GetAchievementInfoForAchievement(kind);
    m_title->SetText(AchievementTexts::Title(m_achivementInfo));
    m_description->SetText(Framewell::Localize(m_achivementInfo.description));
    // Dots left from an earlier kind are hidden here, and ShowIndicators brings them back only
    // where they apply.
    SetActive(m_indicatorParent, false);
    SetProgress();
    SetIcon();
    SetBackground(row);
    // A kind with a single level keeps the plain description and has no dots.
    if (achievement.size() < 2)
        return;
    const auto next = AchievementMethods::NextAchivementToUnlock(achievement);
    // Replaces the plain description with the one that carries the numbers of the level to reach
    // next.
    m_description->SetText(AchievementTexts::LevelText(m_achivementInfo, kind, *next));
    if (AchievementMethods::AchivementPartlyCompleted(achievement))
        ShowIndicators();
}

int AchievementsCellController::Progress(const Vantorra::Achievement& level)
{
    // A level without steps is either done or not begun.
    if (level.steps <= 0)
        return level.IsCompleted() ? 100 : 0;
    // The server's steps may make a share of many times the whole, which the percentage holds at its limit.
    return Framewell::Numbers::TruncatedTo<int>(
        std::floor(float(level.userAchievement.stepsComplete) / float(level.steps) * 100.0F));
}

void AchievementsCellController::SetProgress()
{
    // The first level still open supplies the percentage. When all are completed the last one
    // stands in for it.
    const auto open =
        std::ranges::find_if(m_listOfAchievements, [](const auto& level) { return !level->IsCompleted(); });
    const auto& level = open == m_listOfAchievements.end() ? m_listOfAchievements.back() : *open;
    m_progressLabel->SetText(Framewell::LocalizationManager::Percent(Progress(*level)));
}

void AchievementsCellController::SetIcon()
{
    const bool completed = AchievementMethods::AchivementCompleted(m_listOfAchievements);
    SetActive(m_icon, completed);
    SetActive(m_notCompleted, !completed);
    if (completed) {
        // Both branches load just the picture that is visible; the unfinished medal's picture has
        // to be the first child of m_notCompleted.
        m_icon->SetSource(m_achivementInfo.iconBig);
    } else if (const auto children = m_notCompleted->childItems(); !children.empty()) {
        if (auto* picture = qobject_cast<Picture*>(children.front()))
            picture->SetSource(m_achivementInfo.disabledIcon);
    }
}

void AchievementsCellController::SetBackground(int row)
{
    // Odd rows are light and even ones dark, so the first kind, in row 1, is light.
    Item()->setProperty("color", row % 2 == 1 ? m_colorBGLight : m_colorBGDark);
}

void AchievementsCellController::ShowIndicators()
{
    SetActive(m_indicatorParent, true);
    const QList<QQuickItem*> dots = m_indicatorParent->childItems();
    // Hiding them all first means that a level absent from the list leaves no dot behind. Children
    // after the fifth are not touched.
    for (qsizetype i = 0; i < dots.size() && i < kMostLevels; ++i)
        SetActive(dots[i], false);
    for (const auto& level : m_listOfAchievements) {
        // Level 3 belongs to the dot at index 2. Widening before the subtraction keeps even the
        // smallest int from overflowing, and the check below drops levels outside 1 to 5 or
        // without a dot.
        const qint64 index = qint64{level->level} - 1;
        if (index < 0 || index >= kMostLevels || index >= dots.size())
            continue;
        SetActive(dots[index], true);
        dots[index]->setProperty("color", level->IsCompleted() ? m_indicator : m_indicatorDisabled);
    }
}

void AchievementsCellController::CellClicked()
{
    Engine::Shielded([&] {
        // Only a partly completed kind has details to open; a click on any other row does nothing.
        if (AchievementMethods::AchivementPartlyCompleted(m_listOfAchievements))
            onAchievementCellClicked.Raise(m_listOfAchievements);
    });
}

} // namespace Vorlex
