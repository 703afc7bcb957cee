#pragma once

#include "platform/engine/controls/InputField.h"

#include <QValidator>

#include <functional>
#include <vector>

namespace Framewell {

class NativeKeyboardManager;

/// Drops the characters that one of its checks refuses, from typed and pasted text alike.
class CharacterFilter : public QValidator {
public:
    /// Returns the character to take, or the null character to refuse it.
    using Check = std::function<QChar(QChar)>;

    void Add(Check check) { m_checks.push_back(std::move(check)); }
    [[nodiscard]] QString Apply(const QString& text) const;
    State validate(QString& text, int& cursor) const override;

private:
    std::vector<Check> m_checks;
};

/// An input field that is edited with the device's keyboard. The theme's Field is one.
class NativeInputField : public Engine::InputField {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ContentType contentType MEMBER contentType NOTIFY contentTypeChanged)
    Q_PROPERTY(int maximumLength MEMBER characterLimit NOTIFY maximumLengthChanged)
    Q_PROPERTY(bool editsInPlace READ EditsInPlace CONSTANT)
    Q_PROPERTY(QValidator* filter READ Filter CONSTANT)

public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };
    Q_ENUM(ContentType)

    /// Whether the field's own editor takes the keys. Android's on-screen keyboard holds the text itself.
    [[nodiscard]] static bool EditsInPlace();

    [[nodiscard]] CharacterFilter* Filter() { return &m_filter; }

    // What the keyboard reports.
    Q_INVOKABLE virtual void TextUpdated(const QString& newText);
    Q_INVOKABLE virtual void Send();

    // What the layout reports.
    Q_INVOKABLE void OnPointerDown();
    Q_INVOKABLE void OnFocusChanged();

    /// Shows the state through the NativeInputFieldValidationFeedback declared in the field, if there is one.
    void SetAsValid(bool isValid);

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0; ///< 0 is none.

    /// Raised by typing only, before the field takes the text.
    Engine::Event<const QString&> OnTextUpdated;
    Engine::Event<> OnSend;

signals:
    void contentTypeChanged();
    void maximumLengthChanged();

private:
    [[nodiscard]] bool HasKeyboard() const;
    void ShowKeyboard();

    CharacterFilter m_filter;
    QPointer<NativeKeyboardManager> m_keyboard;
};

} // namespace Framewell
