#pragma once

#include "framework/paging/PageIndicatorController.h"

namespace Framewell {

/// The framework's own row of dots: the layout says how many there are, and the first is marked whenever it shows.
/// The game's screens, whose pages vary, use Vorlex::PageIndicatorController.
class PageIndicatorController : public Vorlex::PageIndicatorController {
    Q_OBJECT
    QML_NAMED_ELEMENT(FixedPageIndicator)
    Q_PROPERTY(int pageCount MEMBER m_pageCount)

public:
    PageIndicatorController() { m_pageCount = kDefaultPageCount; }

protected:
    void Awake() override { Init(m_pageCount); }
    void OnEnable() override { SetActivePage(0); }

private:
    static constexpr int kDefaultPageCount = 5;
};

} // namespace Framewell
