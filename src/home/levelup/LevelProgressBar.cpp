/*
 * Redraws the level number and bar from the stored experience plus the points of the running
 * round. A change in the round's points passes the new amount, and a refresh of the user's
 * progress passes zero.
 */
#include "home/levelup/LevelProgressBar.h"

#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "gameserver/api/users/UserMethods.h"

namespace Vorlex {

using Vantorra::UserMethods;

void LevelProgressBar::Start()
{
    UserMethods::RegisterUserProgressRefreshedListener({this, &LevelProgressBar::OnUserProgressUpdated});
    GameResultData::Instance()->xpGained.OnChanged.Subscribe(this, [this](int xp) { UpdateProgressBar(float(xp)); });
}

void LevelProgressBar::UpdateProgressBar(float xpGained)
{
    // Until the game configuration is there, the label and bar stay as they are.
    if (!Vantorra::GameConfigurationMethods::gameConfiguration())
        return;
    const qreal experience = UserMethods::GetCurrentExperience() + qreal(xpGained);
    // On the last level the bar stays there, full, however much more experience comes.
    const bool hasPassedLevel = UserMethods::WillLevelUp(static_cast<int>(xpGained));
    // The bar looks one level ahead at most. For a level from 100 to 300, 150 stored and 50 gained
    // give (200 - 100) / 200 = 0.5.
    const auto level = hasPassedLevel ? UserMethods::GetNextLevel() : UserMethods::GetCurrentLevel();
    m_levelText->SetText(
        Framewell::LocalizationManager::Integer(UserMethods::GetCurrentLevelNumber() + (hasPassedLevel ? 1 : 0)));
    m_xpSlider->SetFillAmount((experience - level.minimumExperience)
                              / (level.maximumExperience - level.minimumExperience));
}

} // namespace Vorlex
