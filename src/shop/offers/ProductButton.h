#pragma once

#include "platform/engine/controls/Button.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// A choice of a product popup or cell, which can be offered or held back.
class ProductButton : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Button* button MEMBER m_button)
    Q_PROPERTY(QQuickItem* canvas MEMBER m_canvas)

public:
    /// Full opacity, and it can be tapped.
    virtual void SetActive();
    /// Half opacity, and it cannot.
    virtual void SetInactive();

protected:
    Engine::Button* m_button = nullptr;
    QQuickItem* m_canvas = nullptr;
};

/// The pay choice of a product popup.
class BuyProductButton : public Vorlex::ProductButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetActive() override { ProductButton::SetActive(); }
    void SetInactive() override { ProductButton::SetInactive(); }
};

/// The watch-a-video choice of the booster popup.
class RewardedVideoButton : public Vorlex::ProductButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetActive() override { ProductButton::SetActive(); }
    void SetInactive() override { ProductButton::SetInactive(); }
};

} // namespace Vorlex
