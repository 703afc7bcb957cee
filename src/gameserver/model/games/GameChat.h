#pragma once

#include "gameserver/model/ConnectorTypes.h"
#include "gameserver/model/users/VorlexUser.h"

namespace Vantorra {

/// One line of a chat.
struct GameChatMessage {
    qint64 timeSent = 0;
    qint64 sender = 0;
    bool read = false;
    OptionalText message;
    /// In a team's chat, the sender as they were when they wrote it; only for one who is no longer a member.
    std::shared_ptr<VorlexUser> senderUser;

    TESSARO_FIELDS(timeSent, sender, read, message, senderUser)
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
