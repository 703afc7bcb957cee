#pragma once

#include "gameserver/model/ConnectorTypes.h"

namespace Vantorra {

/// One line of a chat.
struct GameChatMessage {
    qint64 timeSent = 0;
    qint64 sender = 0;
    bool read = false;
    OptionalText message;

    TESSARO_FIELDS(timeSent, sender, read, message)
};

/// The chat of a game or a team.
struct GameChatConversation {
    qint64 userId = 0;
    qint64 conversationId = 0;
    qint64 lastUpdated = 0;
    List<GameChatMessage> messages;

    TESSARO_FIELDS(userId, conversationId, lastUpdated, SingleOrArray(messages))
};

} // namespace Vantorra
