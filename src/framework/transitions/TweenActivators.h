#pragma once

#include "framework/transitions/CustomActivator.h"

namespace Framewell {

/// Drops in from above by its own height.
class DropInActivator : public Framewell::CustomActivator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal duration MEMBER m_duration)

public:
    void Show(Delay delay, Engine::Callback<> callback) override;
    void Hide(Delay delay, Engine::Callback<> callback) override;

private:
    qreal m_duration = 0.5;
};

/// Fades in from whatever opacity the item has.
class FadeInActivator : public Framewell::CustomActivator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal fadeDuration MEMBER m_fadeDuration)

public:
    void Show(Delay delay, Engine::Callback<> callback) override;
    void Hide(Delay delay, Engine::Callback<> callback) override;

private:
    qreal m_fadeDuration = 0.3;
};

/// Grows from nothing.
class ScaleInActivator : public Framewell::CustomActivator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal scaleDuration MEMBER m_scaleDuration)

public:
    void Show(Delay delay, Engine::Callback<> callback) override;
    void Hide(Delay delay, Engine::Callback<> callback) override;

protected:
    void Awake() override { Item()->setScale(0); }

private:
    qreal m_scaleDuration = 0.3;
};

/// Pops up and shrinks away without ever calling back: for objects whose transitions nobody waits for.
class AlertActivator : public Framewell::CustomActivator {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(Delay delay, Engine::Callback<> callback) override;
    void Hide(Delay delay, Engine::Callback<> callback) override;
};

} // namespace Framewell
