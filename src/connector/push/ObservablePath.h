#pragma once

#include <QVariantList>

namespace TessaroConnector {

/// Names something on the backend that can change, from the general to the particular. Elements are texts or numbers.
struct ObservablePath {
    explicit ObservablePath(QVariantList elements);

    QVariantList Path;

    /// Compares elements as texts, so the number 42 equals a pushed "42".
    [[nodiscard]] bool BeginsWith(const ObservablePath& prefix) const;
    [[nodiscard]] static QString GetStringValue(const QVariant& element);
    [[nodiscard]] QString ToString() const;
};

struct ChatThreadObservablePath : ObservablePath {
    /// All chats.
    ChatThreadObservablePath();
    explicit ChatThreadObservablePath(qint64 chatThreadId);
};

struct FriendListObservablePath : ObservablePath {
    FriendListObservablePath();
};

struct FriendOnlineStatusObservablePath : ObservablePath {
    /// All friends.
    FriendOnlineStatusObservablePath();
    explicit FriendOnlineStatusObservablePath(qint64 friendId);
};

} // namespace TessaroConnector
