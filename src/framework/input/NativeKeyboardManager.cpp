/*
 * Ties the platform's keyboard to one active field. ShowKeyboard closes what was open, registers
 * the field and then opens the keyboard; TextUpdated and Send pass messages on to that field, and
 * drop them when there is none.
 */
#include "framework/input/NativeKeyboardManager.h"

#include "platform/native/Keyboard.h"

#include <QMetaEnum>

namespace Framewell {

NativeKeyboardManager::AndroidKeyboardType
NativeKeyboardManager::GetAndroidKeyboardType(NativeInputField::ContentType contentType)
{
    using enum NativeInputField::ContentType;
    switch (contentType) {
    case IntegerNumber:
    case DecimalNumber:
        return AndroidKeyboardType::Number;
    case EmailAddress:
        return AndroidKeyboardType::Email;
    case Password:
        return AndroidKeyboardType::Password;
    default:
        return AndroidKeyboardType::Text;
    }
}

void NativeKeyboardManager::ShowKeyboard(NativeInputField* field)
{
    HideKeyboard();
    RegisterActiveField(field);
    const AndroidKeyboardType type = GetAndroidKeyboardType(field->contentType);
    // The keyboard type, this object and the two methods are passed by name, so renaming one of
    // them changes what the keyboard is told without a compile error.
    Platform::Keyboard::Get().showKeyboard(QMetaEnum::fromType<AndroidKeyboardType>().valueToKey(int(type)),
                                           field->characterLimit, field->Text(), Item()->objectName(), "TextUpdated",
                                           "Send");
}

void NativeKeyboardManager::HideKeyboard()
{
    // Comes first, so that a message sent while the keyboard closes no longer reaches the field.
    UnregisterActiveField();
    Platform::Keyboard::Get().hideKeyboard();
}

void NativeKeyboardManager::TextUpdated(const QString& newText)
{
    if (m_activeNativeInputField)
        m_activeNativeInputField->TextUpdated(newText);
}

void NativeKeyboardManager::Send(const QString&)
{
    if (m_activeNativeInputField)
        m_activeNativeInputField->Send();
}

} // namespace Framewell
