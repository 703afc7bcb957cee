#include "connector/messages/Utils.h"

#include "platform/engine/time/Clock.h"

namespace TessaroConnector {

bool Utils::IsServerError(const ErrorPtr& error, const QString& message)
{
    const auto* serverError = dynamic_cast<const ServerError*>(error.get());
    return serverError && serverError->ServerMessage == message;
}

qint64 Utils::GetEpochTimestamp()
{
    return Engine::Clock::Now().toMSecsSinceEpoch();
}

qint64 Utils::GetLocalEpochTimestamp()
{
    const qint64 now = GetEpochTimestamp();
    const std::chrono::milliseconds offset = GetUtcOffset(QDateTime::fromMSecsSinceEpoch(now, Qt::UTC));
    return now + offset.count();
}

std::chrono::seconds Utils::GetUtcOffset(const QDateTime& time)
{
    return std::chrono::seconds(time.toLocalTime().offsetFromUtc());
}

std::vector<KeyValue> Utils::ToKeyValueArray(const TextPairs& map)
{
    std::vector<KeyValue> list;
    for (const auto& [key, value] : map)
        list.push_back({key, value});
    return list;
}

} // namespace TessaroConnector
