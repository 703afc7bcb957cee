#pragma once

#include "framework/lists/PullToRefreshCell.h"
#include "platform/engine/Event.h"

namespace Framewell {

/// Asks for a refresh when a drag of its Flickable ends far enough beyond the top.
class PullToRefreshController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Framewell::PullToRefreshCell* pullToRefreshCell MEMBER pullToRefreshCell)

public:
    /// The spinner turns until this is called.
    void ResetRefresh();

    /// Also while a refresh is running.
    Engine::Event<> pullToRefreshActivated;

    PullToRefreshCell* pullToRefreshCell = nullptr;

protected:
    void Awake() override;

private slots:
    void OnEndDrag();
};

} // namespace Framewell
