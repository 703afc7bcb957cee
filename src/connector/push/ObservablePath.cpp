#include "connector/push/ObservablePath.h"

#include <QStringList>

#include <algorithm>

namespace TessaroConnector {

ObservablePath::ObservablePath(QVariantList elements)
    : Path(std::move(elements))
{
}

bool ObservablePath::BeginsWith(const ObservablePath& prefix) const
{
    return std::ranges::mismatch(prefix.Path, Path, {}, GetStringValue, GetStringValue).in1 == prefix.Path.end();
}

QString ObservablePath::GetStringValue(const QVariant& element)
{
    return element.toString();
}

QString ObservablePath::ToString() const
{
    return QVariant(Path).toStringList().join('/');
}

ChatThreadObservablePath::ChatThreadObservablePath()
    : ObservablePath(QVariantList{"chats"})
{
}

ChatThreadObservablePath::ChatThreadObservablePath(qint64 chatThreadId)
    : ObservablePath(QVariantList{"chats", "chatThread", chatThreadId})
{
}

FriendListObservablePath::FriendListObservablePath()
    : ObservablePath(QVariantList{"friends", "friendList"})
{
}

FriendOnlineStatusObservablePath::FriendOnlineStatusObservablePath()
    : ObservablePath(QVariantList{"friends", "onlineStatus"})
{
}

FriendOnlineStatusObservablePath::FriendOnlineStatusObservablePath(qint64 friendId)
    : ObservablePath(QVariantList{"friends", "onlineStatus", friendId})
{
}

} // namespace TessaroConnector
