/*
 * Fills the labels of the three popups from the caller's data. Each Init lets the base class
 * connect the callbacks first, so these work even when the data is of another kind and the texts
 * are skipped.
 */
#include "framework/popups/AlertViews.h"

#include "platform/engine/controls/Button.h"
#include "platform/engine/scene/Scene.h"

namespace Framewell {

using namespace Engine;

namespace {

// Hides a label without text instead of showing it blank.
void ShowUnlessEmpty(Label* label, const QString& text)
{
    SetActive(label, !text.isEmpty());
    label->SetText(text);
}

} // namespace

void SingleButtonAlertView::Init(const AlertViewData& data)
{
    ChoiceAlertViewNew::Init(data);
    const auto* texts = dynamic_cast<const SingleButtonAlertData*>(&data);
    if (!texts)
        return;
    m_titleText->SetText(texts->m_titleText);
    m_bodyText->SetText(texts->m_bodyText);
    m_confirmButtonText->SetText(texts->m_confirmButtonText);
}

void MessageChoiceAlertView::Init(const AlertViewData& data)
{
    ChoiceAlertViewNew::Init(data);
    const auto* texts = dynamic_cast<const MessageChoiceAlertData*>(&data);
    if (!texts)
        return;
    ShowUnlessEmpty(m_titleText, texts->titleText);
    ShowUnlessEmpty(m_bodyText, texts->bodyText);
    // A layout may leave out either button label.
    if (m_confirmButtonText)
        m_confirmButtonText->SetText(texts->confirmButtonText);
    if (m_cancelButtonText)
        m_cancelButtonText->SetText(texts->cancelButtonText);
}

void MultipleChoiceAlertView::Init(const AlertViewData& data)
{
    ChoiceAlertViewNew::Init(data);
    const auto* choices = dynamic_cast<const MultipleChoiceAlertData*>(&data);
    if (!choices)
        return;
    OnConfirmChoice.Subscribe(choices->OnConfirmChoice);
    m_titleText->SetText(choices->titleText);
    m_descriptionText->SetText(choices->descriptionText);
    SetChoice(m_choice1Text, choices->choice1Text);
    SetChoice(m_choice2Text, choices->choice2Text);
    SetChoice(m_choice3Text, choices->choice3Text);
    // The cancel button follows the same rule as the choices and goes when its text is empty.
    SetChoice(m_cancelButtonText, choices->cancelButtonText);
}

void MultipleChoiceAlertView::SetChoice(Label* choiceText, const QString& choiceString)
{
    choiceText->SetText(choiceString);
    SetActive(GetComponentInParent<Button>(choiceText), !choiceString.isEmpty());
}

void MultipleChoiceAlertView::ConfirmChoice(const Label* choice)
{
    // Confirm makes this check too, but OnConfirmChoice is raised before it and needs its own.
    if (IsHiding())
        return;
    // The choice is known by its displayed text alone, so two choices with equal texts cannot be
    // told apart.
    OnConfirmChoice.Raise(choice->Text());
    Confirm();
}

} // namespace Framewell
