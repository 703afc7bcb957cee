/*
 * Makes a Flickable come to rest on whole pages. Start measures the page size and count,
 * PointerDown records where and when a press began, and PointerUp decides between tap, swipe and
 * slow drag. ShowCurrentPage then moves the content, at once or through the Snap routine, and
 * raises PageChanged.
 */
#include "framework/paging/PagingScrollView.h"

#include "framework/core/Debug.h"
#include "platform/engine/scene/Transform.h"

#include <QLineF>

#include <cmath>

namespace Framewell {
namespace {

constexpr qreal kScrollClickDistance = 20;
constexpr qreal kSwipeVelocity = 200; // Pixels a second.
constexpr int kStopAtBounds = 0;      // Flickable.StopAtBounds

// Under the default rounding mode ties go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
int RoundHalfToEven(qreal value)
{
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

void PagingScrollView::Start()
{
    Item()->setProperty("boundsBehavior", kStopAtBounds);
    // Without its own flick, the Flickable does not coast on after release and work against the
    // snap.
    Item()->setProperty("maximumFlickVelocity", 0);
    m_horizontal = ScrollAxis(Item(), false).IsSwitchedOn();
    m_vertical = ScrollAxis(Item(), true).IsSwitchedOn();
    if (m_horizontal && m_vertical)
        Debug::LogWarning("ScrollRect has both horizontal and vertical scrolling enabled. Please pick one!");

    // The lengths read below are right only once the layout has been done.
    Engine::LayOutNow(Item());
    Axis().SetPosition(0);
    m_pageSize = !m_horizontal && m_pageHeight > 0 ? m_pageHeight : Axis().ViewLength();
    // Content of 1200 with pages of 400 makes 3 pages. A page size of zero gives 0 pages, which
    // also keeps PointerUp from dividing by it.
    m_pages = m_pageSize > 0 ? RoundHalfToEven(Axis().ContentLength() / m_pageSize) : 0;
}

void PagingScrollView::PointerDown(QPointF position)
{
    Debug::Log("Pointer down");
    m_startMouse = position;
    m_startTime = Engine::Clock::Time();
}

void PagingScrollView::PointerUp(QPointF position)
{
    const qreal distance = QLineF(m_startMouse, position).length();
    Debug::Log(QString("Pointer UP %1 page %2").arg(distance).arg(m_pages));
    // A release within 20 pixels of the press counts as a tap.
    if (distance < kScrollClickDistance) {
        NextPage();
        return;
    }

    if (m_pages > 0 && (m_horizontal || m_vertical)) {
        // Compares the average speed with the limit: 60 pixels in 0.2 seconds exceed 40 and make a
        // swipe, but in 0.5 seconds they fall short of 100 and make a drag. A swipe moves one page
        // from the current one, back for a positive share; a drag takes the nearest page, so
        // position 700 with pages of 400 gives page 2.
        const bool isSwipe = distance > kSwipeVelocity * (Engine::Clock::Time() - m_startTime).count();
        // A swipe across the pages, with no share along them, keeps the page.
        const qreal along = Axis().Along(position - m_startMouse);
        m_currentPage = isSwipe ? Clamped(m_currentPage - int(along > 0) + int(along < 0))
                                : RoundHalfToEven(Axis().Position() / m_pageSize);
    }
    ShowCurrentPage(true);
}

void PagingScrollView::GoToPage(int page, bool animated)
{
    // The exchange stores the new page and yields the old one, so asking for the page already
    // current moves nothing and raises no event.
    if (std::exchange(m_currentPage, Clamped(page)) != Clamped(page))
        ShowCurrentPage(animated);
}

void PagingScrollView::ShowCurrentPage(bool animated)
{
    const qreal target = m_horizontal || m_vertical ? m_currentPage * m_pageSize : 0;
    if (animated && m_snapDuration > 0)
        StartRoutine(Snap(target));
    else
        Axis().SetPosition(target);
    // Raised as soon as the snap has been started, not when it ends. PointerUp gets here even if
    // the page stayed the same.
    PageChanged.Raise(m_currentPage);
}

Engine::Routine PagingScrollView::Snap(qreal end)
{
    const qreal start = Axis().Position();
    for (qreal time = 0; time < m_snapDuration;) {
        time += Engine::Clock::DeltaTime().count();
        // Capped at 1 so that a long last frame lands exactly on the end. The curve below eases in
        // and out: a quarter of the time covers about 0.16 of the way, half of it 0.5.
        const qreal share = std::min(time / m_snapDuration, 1.0);
        Axis().SetPosition(std::lerp(start, end, share * share * (3 - 2 * share)));
        co_await Engine::NextFrame();
    }
}

} // namespace Framewell
