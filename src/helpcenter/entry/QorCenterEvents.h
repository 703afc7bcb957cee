#pragma once

#include <QString>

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

} // namespace QorCenterTool
