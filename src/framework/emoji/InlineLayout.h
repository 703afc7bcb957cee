#pragma once

#include "platform/engine/text/RichText.h"

#include <QFont>
#include <QTextLayout>

#include <limits>

namespace Framewell {

/// Styled text with gaps for pictures, set in lines by Qt's text layout.
class InlineLayout {
public:
    struct Options {
        QFont font;
        Qt::Alignment alignment;
        bool wraps = false;
        bool shrinks = false;
        int maximumLineCount = std::numeric_limits<int>::max();
    };

    /// Each span with a `sprite` becomes a gap.
    InlineLayout(std::vector<Engine::TextSpan> spans, Options options);

    /// The room that the whole text takes at its full size when a line may be this long.
    [[nodiscard]] QSizeF Measure(qreal width = kEndless);

    /// Sets the text into a box, shrunk where that is allowed, and else cut short with an ellipsis.
    void FitInto(QSizeF box);

    /// The gaps that are left after FitInto, in order.
    [[nodiscard]] std::vector<QRectF> Gaps() const;
    [[nodiscard]] qreal Baseline() const { return m_top + m_layout.lineAt(0).ascent(); }
    void Draw(QPainter& painter) const { m_layout.draw(&painter, {0, m_top}); }

private:
    static constexpr qreal kEndless = 100'000;

    struct Gap {
        int position = 0;
        qreal side = 0;
    };

    /// Takes the first `length` characters, and an ellipsis when there are more.
    void Compose(int pixelSize, qsizetype length);
    [[nodiscard]] QTextCharFormat FormatOf(const Engine::TextSpan& span, int pixelSize) const;
    QSizeF BreakLines(qreal width);
    [[nodiscard]] bool Fits(QSizeF box);
    void Elide(int pixelSize, QSizeF box);

    std::vector<Engine::TextSpan> m_spans;
    Options m_options;
    qsizetype m_length = 0;
    QTextLayout m_layout;
    std::vector<Gap> m_gaps;
    qreal m_top = 0;
};

} // namespace Framewell
