#pragma once

#include "platform/engine/controls/Button.h"

namespace Engine {

/// A button that is on or off, without a look of its own.
class Toggle : public Engine::Button {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleBase)
    Q_PROPERTY(bool isOn READ IsOn WRITE SetOn NOTIFY isOnChanged)
    Q_PROPERTY(QQuickItem* group MEMBER m_group)

public:
    [[nodiscard]] bool IsOn() const { return m_isOn; }

    /// Raises OnValueChanged when the value changes, as a tap does.
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

    /// Of the toggles below `group` that name it, one is on: switching one on switches the others off, and a tap on
    /// the one that is on changes nothing.
    void SetGroup(QQuickItem* group) { m_group = group; }

    Event<bool> OnValueChanged;

signals:
    void isOnChanged();

protected:
    void Click() override;

private:
    void SwitchOthersOff();

    bool m_isOn = false;
    QPointer<QQuickItem> m_group;
};

} // namespace Engine
