/*
 * Scales a popup to 1 once the screen is shown and back to 0 when either button is pressed. Both
 * buttons take the same route through ScalePopup and differ only in the callback they hand it,
 * which leads to StartTutorial or SkipTutorial.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/controls/Label.h"

namespace Vorlex {

/// The welcome popup that offers the guided round.
class TutorialIntroViewController : public Framewell::ScreenController,
                                    public Engine::Role<TutorialIntroViewController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* popup MEMBER m_popup)
    Q_PROPERTY(Engine::Label* welcomeText MEMBER m_welcomeText)
    Q_PROPERTY(Engine::Label* popupText MEMBER m_popupText)
    Q_PROPERTY(Engine::Label* skipTutorial MEMBER m_skipTutorial)

public:
    static void Open() { Get().PushScreen(); }

    Q_INVOKABLE void OnPlayPressed()
    {
        Engine::Shielded([&] { ScalePopup(0, {this, [] { StartTutorial(); }}); });
    }
    Q_INVOKABLE void OnSkipPressed()
    {
        Engine::Shielded([&] { ScalePopup(0, {this, [] { SkipTutorial(); }}); });
    }

protected:
    void OnWillShow() override;
    // The empty callback means that nothing follows the opening scale, unlike the two button
    // handlers, which scale to 0 and pass on a next step.
    void OnShown() override { ScalePopup(1, {}); }

private:
    void ScalePopup(qreal to, Engine::Callback<> then);
    static void StartTutorial();
    static void SkipTutorial();

    QQuickItem* m_popup = nullptr;
    Engine::Label* m_welcomeText = nullptr;
    Engine::Label* m_popupText = nullptr;
    Engine::Label* m_skipTutorial = nullptr;
    Engine::Tween m_scaling;
};

} // namespace Vorlex
