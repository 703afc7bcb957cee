#pragma once

#include "framework/core/Singleton.h"
#include "framework/input/NativeInputField.h"

namespace Framewell {

/// Opens the device's keyboard for one field at a time, and hands the keyboard's messages to that field.
class NativeKeyboardManager : public Engine::Behaviour, public Singleton<NativeKeyboardManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class AndroidKeyboardType { Text, Password, Email, Number, Phone, Person };
    Q_ENUM(AndroidKeyboardType)

    [[nodiscard]] static AndroidKeyboardType GetAndroidKeyboardType(NativeInputField::ContentType contentType);

    void ShowKeyboard(NativeInputField* field);
    void HideKeyboard();

    [[nodiscard]] NativeInputField* ActiveNativeInputField() const { return m_activeNativeInputField; }
    void RegisterActiveField(NativeInputField* field) { m_activeNativeInputField = field; }
    void UnregisterActiveField() { m_activeNativeInputField = nullptr; }

    // The keyboard's messages.
    Q_INVOKABLE void TextUpdated(const QString& newText);
    Q_INVOKABLE void Send(const QString& = {});

private:
    QPointer<NativeInputField> m_activeNativeInputField;
};

} // namespace Framewell
