/*
 * Strokes one thick arc with a conical gradient, so that the ring is solid at its head and has
 * faded out before its tail ends.
 */
#include "framework/effects/SpinnerArc.h"

#include <QPainter>

namespace Framewell {
namespace {
constexpr qreal kThicknessShare = 0.12;
constexpr int kHeadDegrees = 15; ///< Leaves room for the round cap before the gradient's seam.
constexpr int kSpanDegrees = 320;
constexpr int kStepsPerDegree = 16;
} // namespace

void SpinnerArc::paint(QPainter* painter)
{
    QColor clear = m_color;
    clear.setAlpha(0);
    QConicalGradient tail(boundingRect().center(), 0);
    // Stops run counterclockwise from three o'clock: full colour up to 72 degrees, clear from 324,
    // so the arc's end at 335 degrees does not show.
    tail.setStops({{0.2, m_color}, {0.9, clear}});

    const qreal thickness = width() * kThicknessShare;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(tail, thickness, Qt::SolidLine, Qt::RoundCap));
    // Half the stroke lies outside the path: at a width of 100 the stroke is 12, and the inset of
    // 12 leaves 6 free at the edge.
    painter->drawArc(boundingRect().adjusted(thickness, thickness, -thickness, -thickness),
                     kHeadDegrees * kStepsPerDegree, kSpanDegrees * kStepsPerDegree);
}

} // namespace Framewell
