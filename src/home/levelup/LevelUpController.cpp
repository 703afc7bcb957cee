/*
 * Fills and animates the level-up screen. Open sets the level and mode before pushing the screen;
 * OnWillShow starts the entry clips and fills the cards, and OnShown plays the clip that suits
 * their number. SetupFeatureInfo must therefore run before PlayFeatureAnimations, which reads the
 * card count it leaves behind.
 */
#include "home/levelup/LevelUpController.h"

#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "game/sound/SoundPlayer.h"
#include "gameserver/api/configuration/GameConfigurationMethods.h"
#include "home/levelup/LevelUpFeatureCardController.h"
#include "home/statistics/StatsController.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/animation/AnimationPlayer.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using namespace Engine;

namespace {
// Ordered by card count: entry n - 1 is the clip for n cards. The length of the array is also the
// limit on the cards filled.
constexpr std::array kCardStates{"SingleFeatureCard", "TwoFeatureCards", "ThreeFeatureCards"};
}

void LevelUpController::Open(int level, bool debugMode)
{
    LevelUpController& screen = Get();
    screen.m_level = level;
    screen.m_debugMode = debugMode;
    screen.View()->closeWithAndroidBackButton = debugMode;
    // The screen object is reached through Get and used again, so a Back button from an earlier
    // debug opening has to be cleared.
    screen.View()->HeaderButtons.clear();
    if (debugMode)
        screen.View()->HeaderButtons.append(Framewell::HeaderButtonOption::Back);
    screen.PushScreen();
}

void LevelUpController::OnWillShow()
{
    Play("Entry");
    Play("EntryStar");
    SetupFeatureInfo();
}

void LevelUpController::SetupFeatureInfo()
{
    const auto level = Vantorra::GameConfigurationMethods::GetLevelConfiguration(m_level);
    m_levelText->SetText(Framewell::LocalizationManager::Integer(m_level));

    const auto cards = GetComponentsInChildren<LevelUpFeatureCardController>(m_featureCards);
    const std::size_t featureCount = level.features.size();
    // Features come first and rewards take the places left. Two features and two rewards give
    // min(4, 3) = 3 cards, and the third shows rewards[2 - 2], the first reward. The layout must
    // hold at least as many cards as are filled.
    m_cardCount = std::min(featureCount + level.rewards.size(), kCardStates.size());
    for (std::size_t index = 0; index < m_cardCount; ++index) {
        if (index < featureCount)
            cards.at(index)->SetupWithFeature(level.features[index].feature);
        else
            cards.at(index)->SetupWithReward(level.rewards[index - featureCount]);
    }

    // Kept for StarSpinAnimationFinished, which moves the star only if the level has a
    // description.
    m_animateDescription = level.description.has_value();
    if (m_animateDescription)
        m_levelDescriptionText->SetText(Framewell::Localize(*level.description));
}

void LevelUpController::PlayFeatureAnimations()
{
    if (m_cardCount > 0)
        Play(kCardStates.at(m_cardCount - 1));
    Play("LevelStarSpin");
}

void LevelUpController::Play(const QString& state)
{
    for (AnimationPlayer* animator : GetComponentsInChildren<AnimationPlayer>(Item())) {
        if (Clip* clip = animator->Find(state))
            animator->Play(clip);
    }
}

void LevelUpController::OnContinuePressed()
{
    Engine::Shielded([&] {
        // Outside debug mode the next screen is the statistics of the recorded game and round. In
        // debug mode this same screen is refilled for the next level, without the entry clips.
        if (!m_debugMode) {
            const GameResultData& record = *GameResultData::Instance();
            StatsController::Open(record.game, record.currentGameRound);
            return;
        }
        ++m_level;
        SetupFeatureInfo();
        PlayFeatureAnimations();
    });
}

void LevelUpController::PlayThumpSound()
{
    Engine::Shielded([&] { SoundPlayer::Get().PlayTileHitSound(); });
}

void LevelUpController::PlayLevelUpSound()
{
    Engine::Shielded([&] { SoundPlayer::Get().PlayLevelUpSound(); });
}

void LevelUpController::StarSpinAnimationFinished()
{
    Engine::Shielded([&] {
        if (m_animateDescription)
            Play("MoveScaleStar");
    });
}

} // namespace Vorlex
