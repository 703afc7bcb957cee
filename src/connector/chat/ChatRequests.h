/*
 * Declares the requests that list, fetch, start and extend chat threads. Each struct pairs its
 * address with its parameters, and the type argument of CacheableRequest names the class of the
 * answer. The three requests for a single thread share one answer class, so their answers have the
 * same cache identifier when they concern the same thread.
 */
#pragma once

#include "connector/chat/ChatThread.h"
#include "connector/messages/Request.h"

namespace TessaroConnector {

/// The backend's generic chat threads. Games and teams have chats of their own.
namespace ChatRequests {

// Takes no parameters; its answer is the overview, which has no messages.
struct RequestAllMyChatThreads : CacheableRequest<CacheableChatThreadOverviewList> {
    static constexpr APIAttribute kApi{
        .uri = "chatthread/getAllMyChatThreads",
        .description = "Fetch a cacheable list of all chat threads this user is member of",
    };

    TESSARO_REQUEST(RequestAllMyChatThreads)
};

struct RequestGetChatThread : CacheableRequest<CacheableChatThread> {
    static constexpr APIAttribute kApi{
        .uri = "chatthread/getChatThread",
        .description = "Fetch a cacheable copy of a chat thread",
    };
    qint64 ChatThreadId = 0;

    // The quoted text is the name on the wire. Renaming the member is harmless to the protocol,
    // but changing the text is not.
    TESSARO_REQUEST(RequestGetChatThread, Renamed("chatThreadId", ChatThreadId))
};

// The answer carries the id of the thread, which the caller needs for RequestSendMessageToThread.
struct RequestStartNewChatThread : CacheableRequest<CacheableChatThread> {
    static constexpr APIAttribute kApi{
        .uri = "chatthread/startNewChatThread",
        .description = "Fetch a cacheable copy of a chat thread",
    };
    OptionalText Message;
    List<qint64> RecipientList;
    // Goes out as "tryFindExistingThread", without the "Chat" of the member's name, and is off
    // unless the caller sets it.
    bool TryFindExistingChatThread = false;
    bool SendAsSystemMessage = false;

    TESSARO_REQUEST(RequestStartNewChatThread, Renamed("message", Message), Renamed("recipientUserIds", RecipientList),
                    Renamed("tryFindExistingThread", TryFindExistingChatThread), Renamed("system", SendAsSystemMessage))
};

// Names its thread by id where RequestStartNewChatThread names recipients. The answer is a thread
// with its messages rather than the sent message alone.
struct RequestSendMessageToThread : CacheableRequest<CacheableChatThread> {
    static constexpr APIAttribute kApi{
        .uri = "chatthread/sendMessageToThread",
        .description = "Send message to an existing thread",
    };
    qint64 ChatThreadId = 0;
    OptionalText Message;
    // Goes out as "system", as in RequestStartNewChatThread.
    bool SendAsSystemMessage = false;

    TESSARO_REQUEST(RequestSendMessageToThread, Renamed("chatThreadId", ChatThreadId), Renamed("message", Message),
                    Renamed("system", SendAsSystemMessage))
};

} // namespace ChatRequests

} // namespace TessaroConnector
