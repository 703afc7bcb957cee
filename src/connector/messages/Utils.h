#pragma once

#include "connector/messages/KeyValue.h"
#include "connector/messages/ServerError.h"
#include "connector/messages/TrackVars.h"

#include <QDateTime>

#include <chrono>

namespace TessaroConnector {

/// Small helpers of the connector's users: errors, clocks and tracking variables.
namespace Utils {

/// Whether the server answered with exactly this message, one of the constants of `ServerError`.
[[nodiscard]] bool IsServerError(const ErrorPtr& error, const QString& message);

/// Milliseconds since 1970, UTC.
[[nodiscard]] qint64 GetEpochTimestamp();

/// Milliseconds since 1970 as the local wall clock counts them.
[[nodiscard]] qint64 GetLocalEpochTimestamp();

/// The offset of the device's time zone at that moment.
[[nodiscard]] std::chrono::seconds GetUtcOffset(const QDateTime& time);

[[nodiscard]] std::vector<KeyValue> ToKeyValueArray(const TextPairs& map);

} // namespace Utils

} // namespace TessaroConnector
