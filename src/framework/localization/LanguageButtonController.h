#pragma once

#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Shows the board language on a button, and opens the picker for it.
class LanguageButtonController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* languageText MEMBER m_languageText)
    Q_PROPERTY(int languageIndex MEMBER m_languageIndex NOTIFY languageIndexChanged)

public:
    Q_INVOKABLE void OpenPicker();
    void UpdateLanguage(bool callbackEnabled);

signals:
    /// After a choice in the picker.
    void languageUpdated(int languageIndex);
    void languageIndexChanged();

protected:
    void OnEnable() override { UpdateLanguage(false); }

private:
    Engine::Label* m_languageText = nullptr;
    int m_languageIndex = 0;
};

} // namespace Framewell
