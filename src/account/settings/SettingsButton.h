/*
 * Declares a row that keeps no value of its own: it reads and writes the preference through Stored
 * and Store, and the QML properties supply the key and the values.
 */
#pragma once

#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Toggle.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// A settings row's button or switch, bound to one integer device preference.
class SettingsButton : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString settingKey MEMBER m_settingKey)
    Q_PROPERTY(int setValue MEMBER m_setValue)
    Q_PROPERTY(int unsetValue MEMBER m_unsetValue)
    Q_PROPERTY(QList<int> valueRotateList MEMBER m_valueRotateList)
    Q_PROPERTY(Engine::Label* valueText MEMBER m_valueText)

public:
    void OnButtonClicked();
    void OnToggleChanged(bool isOn);

protected:
    void Awake() override;
    void Start() override;

private:
    void UpdateText();
    [[nodiscard]] int Stored(int fallback) const;
    void Store(int value);

    QString m_settingKey;
    // Used by a toggle, and by a button whose rotate list is empty.
    int m_setValue = 1;
    int m_unsetValue = 0;
    // When not empty, a button steps through these values in order; a toggle ignores them.
    QList<int> m_valueRotateList;
    Engine::Label* m_valueText = nullptr;
    // Stays null when the row is a button, which is how Start tells the two apart.
    Engine::Toggle* m_toggle = nullptr;
};

} // namespace Vorlex
