/*
 * Holds a text and decides whether it needs the rich item to draw it. Both text setters store the
 * plain text, and ChooseLook then builds the item at the first need, keeps it, and announces when
 * it comes into or goes out of use.
 */
#include "platform/engine/controls/Label.h"

#include "platform/engine/scene/Scene.h"

#include <QQmlEngine>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// A quick and generous guess. The letters and the punctuation of the game's languages all lie below.
bool MayBeEmoji(QChar character)
{
    constexpr char16_t kFirstEmoji = u'‼';
    // Emoji beyond 16 bits arrive as surrogates, which lie above the limit too; so does the euro
    // sign, hence the currency test.
    return character.unicode() >= kFirstEmoji && character.category() != QChar::Symbol_Currency;
}

} // namespace

void Label::SetText(const QString& text)
{
    if (text == m_text && !m_richText)
        return;
    m_text = text;
    m_richText.reset();
    ChooseLook();
    emit textChanged();
}

void Label::SetRichText(const RichText& text)
{
    if (m_richText && m_richText->ToMarkup() == text.ToMarkup())
        return;
    m_text = text.ToPlainText();
    m_richText = text;
    ChooseLook();
    emit textChanged();
}

void Label::SetColor(const QColor& color)
{
    if (std::exchange(m_color, color) != color)
        emit colorChanged();
}

void Label::componentComplete()
{
    QQuickItem::componentComplete();
    ChooseLook();
}

void Label::ChooseLook()
{
    // Properties may be set in any order while a layout loads; componentComplete calls again.
    if (!isComponentComplete() || m_richLook.isEmpty())
        return;
    const bool isRich = m_richText || std::ranges::any_of(std::as_const(m_text), MayBeEmoji);
    if (isRich && !m_richItem) {
        QQmlComponent look(qmlEngine(this), QUrl(m_richLook));
        m_richItem = Instantiate(&look, this);
    }
    if (std::exchange(m_isRich, isRich) != isRich)
        emit richItemChanged();
}

} // namespace Engine
