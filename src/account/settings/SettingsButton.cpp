/*
 * Binds one row to the integer kept under its setting key. Awake looks for a toggle first and for
 * a button only if there is none, and subscribes the matching handler. A toggle writes the set or
 * unset value, while a button steps through a list or flips between the two. Both handlers store
 * first and then refresh the text, which is read back from the preferences.
 */
#include "account/settings/SettingsButton.h"

#include "platform/engine/scene/Scene.h"
#include "platform/native/Preferences.h"

namespace Vorlex {

using namespace Engine;

void SettingsButton::Awake()
{
    m_toggle = GetComponent<Toggle>(Item());
    if (m_toggle)
        m_toggle->OnValueChanged.Subscribe(this, &SettingsButton::OnToggleChanged);
    else if (auto* button = GetComponent<Button>(Item()))
        button->OnClick.Subscribe(this, &SettingsButton::OnButtonClicked);
    UpdateText();
}

void SettingsButton::Start()
{
    // A key that was never stored reads as the set value, so the toggle starts on. Setting it
    // without notice keeps this from writing the preference.
    if (m_toggle && Stored(m_setValue) == m_setValue)
        m_toggle->SetOnWithoutNotify(true);
}

int SettingsButton::Stored(int fallback) const
{
    return Platform::Preferences::Get().GetInt(m_settingKey, fallback);
}

void SettingsButton::Store(int value)
{
    Platform::Preferences::Get().SetInt(m_settingKey, value);
}

void SettingsButton::OnButtonClicked()
{
    if (!m_valueRotateList.isEmpty()) {
        // With the list 1, 2, 3 a stored 3 is at index 2, and (2 + 1) % 3 gives index 0, so 1 is
        // stored. A missing key counts as the first entry and moves on to the second; a value not
        // in the list goes back to the first.
        const qsizetype at = m_valueRotateList.indexOf(Stored(m_valueRotateList.front()));
        Store(at < 0 ? m_valueRotateList.front() : m_valueRotateList.at((at + 1) % m_valueRotateList.size()));
    } else {
        // A missing key counts as set here too, so the first click stores the unset value.
        Store(Stored(m_setValue) == m_setValue ? m_unsetValue : m_setValue);
    }
    UpdateText();
}

void SettingsButton::OnToggleChanged(bool isOn)
{
    Store(isOn ? m_setValue : m_unsetValue);
    UpdateText();
}

void SettingsButton::UpdateText()
{
    if (m_valueText)
        m_valueText->SetText(QString::number(Stored(0)));
}

} // namespace Vorlex
