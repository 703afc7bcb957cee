#include "platform/engine/controls/Label.h"

#include <utility>

namespace Engine {

void Label::SetText(const QString& text)
{
    if (std::exchange(m_text, text) != text)
        emit textChanged();
}

void Label::SetColor(const QColor& color)
{
    if (std::exchange(m_color, color) != color)
        emit colorChanged();
}

} // namespace Engine
