/*
 * Keeps an on/off state and, within a group, switches the others off before announcing its own
 * change.
 */
#include "platform/engine/controls/Toggle.h"

#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"

#include <utility>

namespace Engine {

void Toggle::SetOn(bool isOn)
{
    Shielded([&] {
        if (isOn == m_isOn)
            return;
        SetOnWithoutNotify(isOn);
        OnValueChanged.Raise(isOn);
    });
}

void Toggle::SetOnWithoutNotify(bool isOn)
{
    if (std::exchange(m_isOn, isOn) == isOn)
        return;
    if (isOn && m_group)
        SwitchOthersOff();
    emit isOnChanged();
}

void Toggle::Click()
{
    // In a group a tap can only switch on; alone it flips the state.
    SetOn(m_group || !m_isOn);
    Button::Click();
}

void Toggle::SwitchOthersOff()
{
    for (Toggle* other : GetComponentsInChildren<Toggle>(m_group)) {
        // SetOn raises the others' events even when this toggle changed without notifying.
        if (other != this && other->m_group == m_group)
            other->SetOn(false);
    }
}

} // namespace Engine
