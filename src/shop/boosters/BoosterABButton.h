#pragma once

#include "platform/engine/animation/AnimationPlayer.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/scene/Behaviour.h"

#include <QPointer>

namespace Vorlex {

class ActivateBoosterPopup;

/// The button of one booster for the next round. It opens the screen's booster popup, and shows the booster activated
/// from the purchase or the video until the next round start uses it.
class BoosterABButton : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The catalogue's product of the booster.
    Q_PROPERTY(QString boosterName MEMBER m_boosterName)
    Q_PROPERTY(Vorlex::ActivateBoosterPopup* popup MEMBER m_popup)
    Q_PROPERTY(Engine::Button* button MEMBER m_button)
    Q_PROPERTY(Engine::AnimationPlayer* buttonAnimator MEMBER m_buttonAnimator)
    /// Says that the booster is free with a video.
    Q_PROPERTY(QQuickItem* flairAnimator MEMBER m_flair)

public:
    /// The popup opens on this side of the button; `rotate` mirrors its panel for a button on the other side.
    Q_INVOKABLE void OpenPopup(bool rotate);

    void UpdateView();
    /// Shows the booster activated just now.
    void Activate();
    void SetActive();
    void SetInactive();
    /// Shows the flair exactly while a video can be shown and the booster is not activated yet.
    void UpdateFlairState();
    [[nodiscard]] bool IsFlairActive() const;

    [[nodiscard]] const QString& boosterName() const { return m_boosterName; }
    [[nodiscard]] Engine::Button* GetButton() const { return m_button; }

    /// How the booster was activated since the last round start; the screen clears them when the round starts.
    bool ActivatedWithInk = false;
    bool ActivatedWithAds = false;

private:
    void Fire(const QString& trigger) const;

    QString m_boosterName;
    QPointer<ActivateBoosterPopup> m_popup;
    Engine::Button* m_button = nullptr;
    Engine::AnimationPlayer* m_buttonAnimator = nullptr;
    QQuickItem* m_flair = nullptr;
};

} // namespace Vorlex
