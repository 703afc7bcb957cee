#pragma once

#include <QDate>
#include <QString>

namespace Vorlex {

/// When to ask the player to rate the game by themselves, and the way to the store page.
class IncentivisedRateUsPopupController {
public:
    static constexpr auto kLastTimeRatedKey = "lastTimeRatedApp";
    static constexpr auto kDidShowForVersionKey = "didShowRateAppForThisVersion:";
    static constexpr int kDefaultDayInterval = 10;

    /// Opens the popup when it is due.
    static bool TryShowRateUs();
    /// Whether it is due; when it is, the offer is recorded first.
    [[nodiscard]] static bool ShouldShowRateUs();
    static void ShowRateUsPopup();
    static void OpenAppStorePage();

    /// The date as the count of 100-ns ticks since 1 January of year 1, at midnight.
    [[nodiscard]] static qint64 DateTicks(QDate date);
};

} // namespace Vorlex
