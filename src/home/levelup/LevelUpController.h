#pragma once

#include "framework/navigation/ScreenController.h"
#include "platform/engine/Role.h"
#include "platform/engine/controls/Label.h"

namespace Vorlex {

/// The screen that celebrates a new level and shows what it brings.
class LevelUpController : public Framewell::ScreenController, public Engine::Role<LevelUpController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* levelText MEMBER m_levelText)
    Q_PROPERTY(Engine::Label* levelDescriptionText MEMBER m_levelDescriptionText)
    Q_PROPERTY(QQuickItem* featureCards MEMBER m_featureCards)

public:
    /// In debug mode, continuing steps through the following levels and going back leaves the screen.
    static void Open(int level, bool debugMode);

    Q_INVOKABLE void OnContinuePressed();

    // For the animations.
    Q_INVOKABLE void PlayThumpSound();
    Q_INVOKABLE void PlayLevelUpSound();
    Q_INVOKABLE void StarSpinAnimationFinished();

protected:
    void OnWillShow() override;
    void OnShown() override { PlayFeatureAnimations(); }

private:
    void SetupFeatureInfo();
    void PlayFeatureAnimations();
    /// On whichever of the screen's animation players has the clip.
    void Play(const QString& state);

    Engine::Label* m_levelText = nullptr;
    Engine::Label* m_levelDescriptionText = nullptr;
    QQuickItem* m_featureCards = nullptr; ///< Holds the cards, in display order.
    int m_level = 0;
    std::size_t m_cardCount = 0;
    bool m_animateDescription = false;
    bool m_debugMode = false;
};

} // namespace Vorlex
