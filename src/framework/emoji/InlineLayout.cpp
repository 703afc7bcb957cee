/*
 * Sets styled spans in lines with QTextLayout and keeps a square gap for each picture. Compose
 * fills the layout with text and formats, and BreakLines must follow it before any line can be
 * read. Measure and FitInto share the one layout, so Gaps, Baseline and Draw give the fitted
 * result only if FitInto ran last. A gap is a single character of the text, which lets shrinking
 * and cutting treat it like any other.
 */
#include "framework/emoji/InlineLayout.h"

#include <QFontMetricsF>

#include <cmath>

namespace Framewell {
namespace {

/// Unseen and widened, this holds a picture's place. Unlike a blank it counts at the end of a line.
constexpr QChar kPlaceholder = u'—';
constexpr QChar kEllipsis = u'…';
constexpr qreal kGapPerFontSize = 1.25;
// Shrinking stops here; a font that is already this small or smaller is cut at once.
constexpr int kMinimumPixelSize = 14;
// Fits forgives this much excess in width and height.
constexpr qreal kSlack = 1;

} // namespace

InlineLayout::InlineLayout(std::vector<Engine::TextSpan> spans, Options options)
    : m_spans(std::move(spans))
    , m_options(std::move(options))
{
    for (Engine::TextSpan& span : m_spans) {
        if (span.sprite)
            span.text = kPlaceholder;
        // QTextLayout breaks lines at the line separator, not at '\n'. Removing '\r' first makes
        // one break of "\r\n", and m_length counts what is left.
        span.text.remove('\r').replace('\n', QChar::LineSeparator);
        m_length += span.text.size();
    }
    // Qt aligns the lines horizontally; FitInto handles the vertical part through m_top.
    QTextOption option(m_options.alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(m_options.wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    m_layout.setTextOption(option);
    m_options.font.setHintingPreference(QFont::PreferNoHinting);
}

QSizeF InlineLayout::Measure(qreal width)
{
    Compose(m_options.font.pixelSize(), m_length);
    QSizeF size = BreakLines(width);
    if (m_layout.lineCount() > m_options.maximumLineCount)
        size.setHeight(m_layout.lineAt(m_options.maximumLineCount).y());
    return {std::ceil(size.width()), std::ceil(size.height())};
}

void InlineLayout::FitInto(QSizeF box)
{
    // Starts from the full size on each call, so text that was shrunk or cut grows back when the
    // box does.
    int pixelSize = m_options.font.pixelSize();
    Compose(pixelSize, m_length);
    while (m_options.shrinks && pixelSize > kMinimumPixelSize && !Fits(box))
        Compose(--pixelSize, m_length);
    if (!Fits(box))
        Elide(pixelSize, box);

    // The lines are broken once more because Elide ends with a fresh Compose. A box of 50 and text
    // of 30 leave 20: m_top is 0, 20 or, centred, 10. One line higher than the box gives a
    // negative spare and sticks out.
    const qreal spare = box.height() - BreakLines(box.width()).height();
    m_top = m_options.alignment & Qt::AlignTop ? 0 : m_options.alignment & Qt::AlignBottom ? spare : spare / 2;
}

std::vector<QRectF> InlineLayout::Gaps() const
{
    // The middle of a capital lies this share of a gap above the baseline.
    constexpr qreal kRise = 0.29;
    std::vector<QRectF> places;
    for (const auto& [position, side] : m_gaps) {
        const QTextLine line = m_layout.lineForTextPosition(position);
        // In right-to-left text the leading edge is the right one, so the smaller of the two edges
        // is the left.
        const qreal left = std::min(line.cursorToX(position), line.cursorToX(position, QTextLine::Trailing));
        // A gap of side 25 starts 19.75 above the baseline and ends 5.25 below it.
        places.emplace_back(left, m_top + line.y() + line.ascent() - (kRise + 0.5) * side, side, side);
    }
    return places;
}

void InlineLayout::Compose(int pixelSize, qsizetype length)
{
    QString text;
    QList<QTextLayout::FormatRange> ranges;
    m_gaps.clear();
    for (const Engine::TextSpan& span : m_spans) {
        // Never asks for a negative count, for which left() would return the whole span. Once the
        // length is used up, the remaining spans are empty and record no gap.
        QString part = span.text.left(length - text.size());
        if (part.isEmpty())
            continue;
        const QTextCharFormat format = FormatOf(span, pixelSize);
        if (span.sprite)
            m_gaps.push_back({int(text.size()), kGapPerFontSize * format.font().pixelSize()});
        ranges.append({int(text.size()), int(part.size()), format});
        text += part;
    }
    if (length < m_length) {
        // The cut may fall inside a surrogate pair, whose first half must not stay behind.
        text.chop(!text.isEmpty() && text.back().isHighSurrogate() ? 1 : 0);
        text += kEllipsis;
    }

    QFont font = m_options.font;
    font.setPixelSize(pixelSize);
    m_layout.setFont(font);
    m_layout.setText(text);
    m_layout.setFormats(ranges);
}

QTextCharFormat InlineLayout::FormatOf(const Engine::TextSpan& span, int pixelSize) const
{
    QFont font = m_options.font;
    // A span's own size shrinks along with the font: 30 in a font of 40 that is shrunk to 20
    // becomes 15. Multiplying first keeps the integer division from losing it, and 1 is the least.
    font.setPixelSize(span.size ? std::max(1, *span.size * pixelSize / m_options.font.pixelSize()) : pixelSize);
    if (span.isBold)
        font.setWeight(QFont::ExtraBold);

    QTextCharFormat format;
    if (span.sprite) {
        // The font's own spacing is cleared first, so that it doesn't count in the measured
        // advance. At 20 pixels a dash 18 wide then gets 7 more, which makes the gap 25.
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        const qreal missing = kGapPerFontSize * font.pixelSize() - QFontMetricsF(font).horizontalAdvance(kPlaceholder);
        font.setLetterSpacing(QFont::AbsoluteSpacing, missing);
        format.setForeground(Qt::transparent);
    } else if (span.color) {
        format.setForeground(*span.color);
    }
    format.setFont(font);
    return format;
}

QSizeF InlineLayout::BreakLines(qreal width)
{
    QSizeF size(0, 0);
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, size.height()});
        size = {std::max(size.width(), line.naturalTextWidth()), size.height() + line.height()};
    }
    m_layout.endLayout();
    return size;
}

bool InlineLayout::Fits(QSizeF box)
{
    const QSizeF size = BreakLines(box.width());
    // A single line is never too high, since cutting it short would not make it lower.
    const bool isTooHigh = m_layout.lineCount() > 1 && size.height() > box.height() + kSlack;
    return size.width() <= box.width() + kSlack && m_layout.lineCount() <= m_options.maximumLineCount && !isTooHigh;
}

void InlineLayout::Elide(int pixelSize, QSizeF box)
{
    // Halves the range between a length taken to fit and one known not to. If 6 of 10 characters
    // fit, it tries 5, 7 and 6, and stops with 6 and 7.
    qsizetype fitting = 0;
    qsizetype tooLong = m_length;
    while (tooLong - fitting > 1) {
        const qsizetype middle = (fitting + tooLong) / 2;
        Compose(pixelSize, middle);
        (Fits(box) ? fitting : tooLong) = middle;
    }
    // The last length tried may have been too long.
    Compose(pixelSize, fitting);
}

} // namespace Framewell
