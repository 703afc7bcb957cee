/*
 * Declares popups whose labels come from the QML layout and whose texts come from Init.
 * Confirming, cancelling and hiding are inherited from ChoiceAlertViewNew; only the multiple
 * choice popup adds an event, which tells which text was chosen.
 */
#pragma once

#include "framework/popups/AlertViewNew.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/controls/Label.h"

// The three everyday popups. Each takes its texts only from data of its own kind.

namespace Framewell {

// Init writes to all three labels when it gets SingleButtonAlertData, so the layout must have set
// them by then.
class SingleButtonAlertView : public Framewell::ChoiceAlertViewNew {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* titleText MEMBER m_titleText)
    Q_PROPERTY(Engine::Label* bodyText MEMBER m_bodyText)
    Q_PROPERTY(Engine::Label* confirmButtonText MEMBER m_confirmButtonText)

public:
    void Init(const AlertViewData& data) override;

private:
    Engine::Label* m_titleText = nullptr;
    Engine::Label* m_bodyText = nullptr;
    Engine::Label* m_confirmButtonText = nullptr;
};

// An empty title or body hides its label, whereas an empty button text leaves the button in place.
class MessageChoiceAlertView : public Framewell::ChoiceAlertViewNew {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* titleText MEMBER m_titleText)
    Q_PROPERTY(Engine::Label* bodyText MEMBER m_bodyText)
    Q_PROPERTY(Engine::Label* confirmButtonText MEMBER m_confirmButtonText)
    Q_PROPERTY(Engine::Label* cancelButtonText MEMBER m_cancelButtonText)

public:
    void Init(const AlertViewData& data) override;

private:
    Engine::Label* m_titleText = nullptr;
    Engine::Label* m_bodyText = nullptr;
    // These two may stay null; Init then skips them.
    Engine::Label* m_confirmButtonText = nullptr;
    Engine::Label* m_cancelButtonText = nullptr;
};

/// Up to three choices and a cancel button.
class MultipleChoiceAlertView : public Framewell::ChoiceAlertViewNew {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* titleText MEMBER m_titleText)
    Q_PROPERTY(Engine::Label* descriptionText MEMBER m_descriptionText)
    Q_PROPERTY(Engine::Label* choice1Text MEMBER m_choice1Text)
    Q_PROPERTY(Engine::Label* choice2Text MEMBER m_choice2Text)
    Q_PROPERTY(Engine::Label* choice3Text MEMBER m_choice3Text)
    Q_PROPERTY(Engine::Label* cancelButtonText MEMBER m_cancelButtonText)

public:
    void Init(const AlertViewData& data) override;

    // The layout calls one of these three for a tapped choice. Each passes on its label, whose
    // text at that moment is the answer.
    Q_INVOKABLE void ConfirmChoice1()
    {
        Engine::Shielded([&] { ConfirmChoice(m_choice1Text); });
    }
    Q_INVOKABLE void ConfirmChoice2()
    {
        Engine::Shielded([&] { ConfirmChoice(m_choice2Text); });
    }
    Q_INVOKABLE void ConfirmChoice3()
    {
        Engine::Shielded([&] { ConfirmChoice(m_choice3Text); });
    }

    /// Fills a label and shows the button that holds it; a choice without a text has no button.
    static void SetChoice(Engine::Label* choiceText, const QString& choiceString);

    // Raised only through the ConfirmChoice methods; a direct call of Confirm() raises OnConfirm
    // alone.
    Engine::Event<const QString&> OnConfirmChoice;

private:
    // Does nothing once the popup is hiding.
    void ConfirmChoice(const Engine::Label* choice);

    Engine::Label* m_titleText = nullptr;
    Engine::Label* m_descriptionText = nullptr;
    // Each choice label must sit in a Button, because SetChoice looks upward for one to show or
    // hide.
    Engine::Label* m_choice1Text = nullptr;
    Engine::Label* m_choice2Text = nullptr;
    Engine::Label* m_choice3Text = nullptr;
    Engine::Label* m_cancelButtonText = nullptr;
};

} // namespace Framewell
