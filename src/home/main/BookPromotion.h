#pragma once

#include <QDate>

#include <optional>

/// The promotion of the Swedish puzzle book. A Swedish device sees it at most once in each of its two periods.
namespace Vorlex::BookPromotion {

/// The period, 1 or 2, that is due on a device that last saw the promotion in `lastShown` (0 for never).
[[nodiscard]] std::optional<int> DuePeriod(int lastShown, QDate today);

void TryShow();

} // namespace Vorlex::BookPromotion
