/*
 * Holds the text, tells layouts by signal and then code by event when it changes or is submitted,
 * and moves the focus.
 */
#include "platform/engine/controls/InputField.h"

#include "platform/engine/Shielded.h"

#include <utility>

namespace Engine {

void InputField::SetText(const QString& text)
{
    if (std::exchange(m_text, text) == text)
        return;
    emit textChanged();
    OnValueChanged.Raise(Text());
}

void InputField::Submit()
{
    emit submitted();
    OnSubmit.Raise(Text());
}

void InputField::FocusFieldBelow()
{
    Shielded([&] {
        QQuickItem* next = m_editor->nextItemInFocusChain(true);
        // The focus chain wraps round, so the field after the last one lies higher and is refused.
        if (next && next != m_editor && next->mapToScene({}).y() > m_editor->mapToScene({}).y())
            next->forceActiveFocus(Qt::TabFocusReason);
    });
}

} // namespace Engine
