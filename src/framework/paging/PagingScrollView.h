#pragma once

#include "framework/paging/ScrollAxis.h"
#include "platform/engine/Event.h"
#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Turns its Flickable into pages that a tap, a swipe or a drag turns. The layout reports the pointer:
/// `PointHandler { onActiveChanged: active ? pager.PointerDown(point.scenePosition) : pager.PointerUp(...) }`.
class PagingScrollView : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal pageHeight MEMBER m_pageHeight) ///< For vertical pages; the view's own when 0.
    Q_PROPERTY(qreal snapDuration MEMBER m_snapDuration)

public:
    // Points of the window.
    Q_INVOKABLE void PointerDown(QPointF position);
    Q_INVOKABLE void PointerUp(QPointF position);

    Q_INVOKABLE void NextPage() { GoToPage(m_currentPage + 1, true); }
    void GoToPage(int page, bool animated);

    /// Loses its handlers when the pager is disabled.
    Engine::Event<int> PageChanged;

protected:
    void Start() override;
    void OnDisable() override { PageChanged.Clear(); }

private:
    [[nodiscard]] ScrollAxis Axis() const { return {Item(), !m_horizontal}; }
    [[nodiscard]] int Clamped(int page) const { return std::max(0, std::min(page, m_pages - 1)); }
    void ShowCurrentPage(bool animated);
    Engine::Routine Snap(qreal end);

    qreal m_pageHeight = 0;
    qreal m_snapDuration = 0.25;

    bool m_horizontal = false;
    bool m_vertical = false;
    qreal m_pageSize = 0;
    int m_pages = 0;
    int m_currentPage = 0;
    QPointF m_startMouse;
    Engine::Seconds m_startTime{};
};

} // namespace Framewell
