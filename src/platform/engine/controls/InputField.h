#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Shielded.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// A line that the player types into, as game logic sees it. The theme's Field gives it its look and its editor.
class InputField : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(FieldBase)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QQuickItem* editor MEMBER m_editor)

public:
    [[nodiscard]] QString Text() const { return m_text; }
    void SetText(const QString& text);

    [[nodiscard]] bool IsFocused() const { return m_editor->hasActiveFocus(); }
    Q_INVOKABLE void Focus()
    {
        Shielded([&] { m_editor->forceActiveFocus(); });
    }
    void Unfocus() { m_editor->setFocus(false); }

    /// What the editor calls for the Enter key.
    Q_INVOKABLE void Submit();

    /// What the editor calls for the Tab key: the next field of the focus chain takes the focus when it lies below
    /// this one, so that Tab goes down a form and stops at its last field.
    Q_INVOKABLE void FocusFieldBelow();

    /// Raised by typing and by SetText alike.
    Event<const QString&> OnValueChanged;

    /// For code; layouts bind `onSubmitted`, which comes first.
    Event<const QString&> OnSubmit;

signals:
    void textChanged();
    void submitted();

private:
    QString m_text;
    QQuickItem* m_editor = nullptr;
};

} // namespace Engine
