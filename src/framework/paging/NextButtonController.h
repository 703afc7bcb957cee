#pragma once

#include "framework/localization/LocalizationManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/controls/Label.h"

namespace Framewell {

/// The button under a row of pages, which reads "Next" until it is told that the last page shows.
class NextButtonController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* text MEMBER m_text)

public:
    void SetNext() { m_text->SetText(Localize("Next")); }
    void SetClose() { m_text->SetText(Localize("TUTORIAL_BUTTON_CLOSE")); }
    Q_INVOKABLE void OnNextClicked()
    {
        Engine::Shielded([&] { OnNext.Raise(); });
    }

    Engine::Event<> OnNext;

protected:
    void OnEnable() override { SetNext(); }

private:
    Engine::Label* m_text = nullptr;
};

} // namespace Framewell
