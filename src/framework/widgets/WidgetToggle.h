#pragma once

#include "framework/widgets/FeatureBehaviour.h"
#include "platform/engine/controls/Toggle.h"

namespace Framewell {

/// A settings row whose toggle puts its feature into one of the two widget slots, or takes it out.
class WidgetToggle : public Framewell::FeatureBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString background MEMBER m_background NOTIFY backgroundChanged)

public:
    /// Switches the toggle on exactly when a slot holds the feature. Call it on every row after any row's change.
    void UpdateState();

    /// The row's layout shows `background`.
    void SetBackground(const QString& sprite, bool isBottom);

    Engine::Event<> onToggleChanged;

signals:
    void backgroundChanged();

protected:
    void Awake() override;

private:
    void OnValueChanged(bool isOn);
    void TakeSlot();
    void LeaveSlots();

    Engine::Toggle* m_toggle = nullptr;
    bool m_prevSet = false;
    QString m_background;
};

} // namespace Framewell
