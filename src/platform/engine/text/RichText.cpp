/*
 * Holds styled text as one markup string and takes it apart only when spans are asked for. The
 * builders wrap or join such strings, while literal text has its less-than signs masked first so
 * that it cannot form a tag. Spans walks through the known tags, keeps the open ones in Styles and
 * gives each stretch between them the innermost style.
 */
#include "platform/engine/text/RichText.h"

#include <QRegularExpression>

namespace Engine {
namespace {

/// Stands for a "<" that opens no tag.
constexpr auto kLessThan = "<lt>";

/// The tags that are open. A closing tag without its opening one does nothing.
class Styles {
public:
    void Apply(const QRegularExpressionMatch& tag)
    {
        // A size of 0 is raised to 1.
        if (tag.hasCaptured("size"))
            m_sizes.push_back(std::max(1, tag.captured("size").toInt()));
        else if (tag.hasCaptured("color"))
            m_colors.push_back(ToColor(tag.captured("color")));
        else if (tag.captured() == "<b>")
            ++m_boldDepth;
        else if (tag.captured() == "</size>" && !m_sizes.empty())
            m_sizes.pop_back();
        else if (tag.captured() == "</color>" && !m_colors.empty())
            m_colors.pop_back();
        else if (tag.captured() == "</b>" && m_boldDepth > 0)
            --m_boldDepth;
    }

    [[nodiscard]] TextSpan Span(const QString& text, const std::optional<QString>& sprite = {}) const
    {
        return {text, sprite, Innermost(m_sizes), Innermost(m_colors), m_boldDepth > 0};
    }

private:
    /// A tag gives the alpha last, where Qt wants it first.
    static QColor ToColor(const QString& digits) { return {'#' + digits.mid(6) + digits.left(6)}; }

    template <class T>
    static std::optional<T> Innermost(const std::vector<T>& open)
    {
        return open.empty() ? std::nullopt : std::optional(open.back());
    }

    std::vector<int> m_sizes;
    std::vector<QColor> m_colors;
    // A count rather than a flag, so that nested bold lasts until the outermost closing tag.
    int m_boldDepth = 0;
};

} // namespace

// The placeholder is no known tag, so it passes through the parser as text, and Spans turns it
// back into the sign.
RichText::RichText(QString literal)
    : m_markup(literal.replace('<', kLessThan))
{
}

RichText::RichText(const char* literal)
    : RichText(QString(literal))
{
}

RichText RichText::Markup(const QString& markup)
{
    RichText text;
    text.m_markup = markup;
    return text;
}

RichText RichText::Sprite(const QString& name)
{
    // Currency codes come from the server.
    static const QRegularExpression foreign("[^\\w-]");
    // Only word characters and hyphens remain, which is what the pattern in Spans accepts, so a
    // quote in the name cannot end the attribute early. The copy is there because remove changes
    // its string.
    return Markup("<sprite=\"inline_spritesheet\" name=\"" + QString(name).remove(foreign) + "\">");
}

// Sizes already set inside this text win over the new one. Spans reads one to three digits as a
// size.
RichText RichText::Sized(int size) const
{
    return Markup("<size=" + QString::number(size) + '>' + m_markup + "</size>");
}

RichText RichText::Colored(const QColor& color) const
{
    // The second name has the alpha in front, and mid(1, 2) picks it out: F5A623 at alpha 80
    // becomes F5A62380.
    return Markup("<color=" + color.name() + color.name(QColor::HexArgb).mid(1, 2) + '>' + m_markup + "</color>");
}

RichText RichText::Bold() const
{
    return Markup("<b>" + m_markup + "</b>");
}

QString RichText::ToPlainText() const
{
    QString text;
    // Sprites have empty text and so leave no trace here.
    for (const TextSpan& span : Spans())
        text += span.text;
    return text;
}

std::vector<TextSpan> RichText::Spans() const
{
    static const QRegularExpression tags(
        R"re(<(?:size=(?<size>\d{1,3})|color=#(?<color>[[:xdigit:]]{6}(?:[[:xdigit:]]{2})?))re"
        R"re(|b|/size|/color|/b|sprite="inline_spritesheet" name="(?<sprite>[\w-]*)")>)re");
    std::vector<TextSpan> spans;
    Styles styles;
    // The end of the last tag, as a position in m_markup. The Latin-1 copy searched below has one
    // character for each UTF-16 unit, so match positions hold for both strings.
    qsizetype consumed = 0;
    const auto addTextUpTo = [&](qsizetype end) {
        if (end > consumed)
            spans.push_back(styles.Span(m_markup.mid(consumed, end - consumed).replace(kLessThan, "<")));
    };

    // A pattern does not match at all in a text with half a surrogate pair; the tags are plain ASCII.
    for (const QRegularExpressionMatch& tag : tags.globalMatch(QString::fromLatin1(m_markup.toLatin1()))) {
        // The text before a tag is added first, while the styles are still those that apply to it.
        addTextUpTo(tag.capturedStart());
        consumed = tag.capturedEnd();
        if (tag.hasCaptured("sprite"))
            spans.push_back(styles.Span({}, tag.captured("sprite")));
        else
            styles.Apply(tag);
    }
    // The text after the last tag; tags left open apply up to the end.
    addTextUpTo(m_markup.size());
    return spans;
}

} // namespace Engine
