#pragma once

#include "platform/engine/Callback.h"

#include <QString>

#include <memory>
#include <mutex>
#include <vector>

namespace QorCenterTool {

enum class QorCenterEventType : std::int32_t {
    QorCenterOpen = 0,
    QorCenterClose = 1,
    ToggleOn = 2,
    ToggleOff = 3,
    Interaction = 4
};

/// What the player did in the help center, named for analytics.
struct QorCenterEventArgs {
    static constexpr auto OpenValue = "open";
    static constexpr auto CloseValue = "close";

    QorCenterEventArgs(const QString& element, QorCenterEventType type);

    QString Screen;
    QString Element;
    QString Value;
    QorCenterEventType Type;

    [[nodiscard]] QString ToString() const;
};

/// The help center's interaction event. Handlers run in the order they subscribed, on the thread that raises it;
/// subscribing and unsubscribing are safe from any thread, and take effect as on the app's own events.
class QorCenterEvent {
public:
    using Handler = Engine::Callback<QObject*, const QorCenterEventArgs&>;

    void Subscribe(Handler handler);
    template <class Owner, class Function>
    void Subscribe(Owner* owner, Function function)
    {
        Subscribe(Handler(owner, std::move(function)));
    }
    void Unsubscribe(const QObject* owner);
    [[nodiscard]] bool HasHandlers() const;
    void Raise(QObject* sender, const QorCenterEventArgs& args) const;

private:
    // Recursive, so that a handler may subscribe or unsubscribe while the event is raised.
    mutable std::recursive_mutex m_lock;
    std::vector<std::shared_ptr<Handler>> m_handlers;
};

} // namespace QorCenterTool
