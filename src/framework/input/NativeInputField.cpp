/*
 * Connects an input field with the device's keyboard and filters its text. A tap or focus leads to
 * ShowKeyboard, and the keyboard's messages arrive in TextUpdated and Send. The field hides the
 * keyboard only while it is the active one.
 */
#include "framework/input/NativeInputField.h"

#include "framework/core/AppUtils.h"
#include "framework/input/NativeInputFieldValidationFeedback.h"
#include "framework/input/NativeKeyboardManager.h"
#include "platform/engine/Shielded.h"
#include "platform/native/Keyboard.h"

namespace Framewell {

QString CharacterFilter::Apply(const QString& text) const
{
    QString accepted;
    for (QChar character : text) {
        // Each check gets what the one before returned, so it may replace a character; a null ends
        // the chain.
        for (const Check& check : m_checks)
            character = character.isNull() ? character : check(character);
        if (!character.isNull())
            accepted += character;
    }
    return accepted;
}

QValidator::State CharacterFilter::validate(QString& text, int& cursor) const
{
    // Must come before the text is overwritten. If digits are refused, "a1b" with the cursor at 3
    // becomes "ab" with the cursor at 2.
    cursor = int(Apply(text.left(cursor)).size());
    text = Apply(text);
    return Acceptable;
}

bool NativeInputField::EditsInPlace()
{
    return AppUtils::Platform() != Platform::RuntimePlatform::Android || Platform::Keyboard::Get().isPhysical();
}

void NativeInputField::TextUpdated(const QString& newText)
{
    Engine::Shielded([&] {
        // Handlers get the text as typed, before the filter.
        OnTextUpdated.Raise(newText);
        SetText(m_filter.Apply(newText));
    });
}

void NativeInputField::Send()
{
    Engine::Shielded([&] {
        OnSend.Raise();
        Submit();
        // A handler that has sent the text and cleared it leaves the player ready for the next line.
        if (HasKeyboard() && Text().isEmpty())
            ShowKeyboard();
    });
}

void NativeInputField::OnPointerDown()
{
    Engine::Shielded([&] {
        // A focused field gets no change of focus from a tap, so the keyboard has to be reopened
        // here.
        if (IsFocused())
            ShowKeyboard();
        else
            Focus();
    });
}

void NativeInputField::OnFocusChanged()
{
    Engine::Shielded([&] {
        if (IsFocused())
            ShowKeyboard();
        else if (HasKeyboard())
            m_keyboard->HideKeyboard();
    });
}

void NativeInputField::SetAsValid(bool isValid)
{
    if (auto* feedback = Engine::GetComponent<NativeInputFieldValidationFeedback>(this))
        feedback->SetAsValid(isValid);
}

bool NativeInputField::HasKeyboard() const
{
    // Another field may have opened the keyboard since; losing focus here must not close it for
    // that one.
    return m_keyboard && m_keyboard->ActiveNativeInputField() == this;
}

void NativeInputField::ShowKeyboard()
{
    m_keyboard = NativeKeyboardManager::Instance();
    if (m_keyboard)
        m_keyboard->ShowKeyboard(this);
}

} // namespace Framewell
