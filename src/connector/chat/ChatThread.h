/*
 * Describes chat threads in two forms, a full one with messages and a stripped one for overviews.
 * The two cacheable classes each name their entry through a static GetCachedIdentifier, which
 * CacheIdentifier repeats for an existing object, so an entry can be looked up before any answer
 * is at hand.
 */
#pragma once

#include "connector/messages/CachedResponse.h"

namespace TessaroConnector {

struct ChatThreadMessage {
    OptionalText Message;
    qint64 SenderUserId = 0;
    qint64 Timestamp = 0;
    bool SeenByRequestingUser = false;

    TESSARO_FIELDS(Renamed("message", Message), Renamed("senderUserId", SenderUserId), Renamed("timestamp", Timestamp),
                   Renamed("seenByRequestingUser", SeenByRequestingUser))
};

/// A chat between any users, with its messages.
struct CacheableChatThread : CachedResponse {
    qint64 ChatThreadId = 0;
    List<qint64> MembersList;
    List<ChatThreadMessage> MessagesList;

    // Thread 7 gives "chatThread_7". CacheIdentifier must go through this function, or a stored
    // thread would not be found by its id.
    [[nodiscard]] static QString GetCachedIdentifier(qint64 chatThreadId)
    {
        return "chatThread_" + QString::number(chatThreadId);
    }
    [[nodiscard]] QString CacheIdentifier() const override { return GetCachedIdentifier(ChatThreadId); }

    TESSARO_RECORD(CacheableChatThread, CachedResponse, Renamed("chatThreadId", ChatThreadId),
                   Renamed("members", MembersList), Renamed("messages", SingleOrArray(MessagesList)))
};

/// A thread without its messages.
struct ChatThreadStripped {
    // The same id as in CacheableChatThread, so an overview row leads to the full thread.
    qint64 ChatThreadId = 0;
    List<qint64> ThreadMemberUserIdsList;
    qint64 LastUpdated = 0;

    TESSARO_FIELDS(Renamed("chatThreadId", ChatThreadId), Renamed("threadMemberUserIds", ThreadMemberUserIdsList),
                   Renamed("lastUpdated", LastUpdated))
};

/// The threads that the user belongs to.
struct CacheableChatThreadOverviewList : CachedResponse {
    List<ChatThreadStripped> ChatThreads;

    // The identifier is constant, so a store holds one overview at a time and a newer one replaces
    // it.
    [[nodiscard]] static QString GetCachedIdentifier() { return "myChatThreadsList"; }
    [[nodiscard]] QString CacheIdentifier() const override { return GetCachedIdentifier(); }

    TESSARO_RECORD(CacheableChatThreadOverviewList, CachedResponse,
                   Renamed("chatThreadsStripped", SingleOrArray(ChatThreads)))
};

} // namespace TessaroConnector
