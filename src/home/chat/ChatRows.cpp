/*
 * Turns messages into table rows, with a day separator wherever the date changes. Only neighbours
 * are compared, so the messages must come in order of time.
 */
#include "home/chat/ChatRows.h"

#include "gameserver/api/settings/CommonHelper.h"

namespace Vorlex {

using Vantorra::CommonHelper;
using CellKind = ChatCellDescription::CellKind;

namespace {

bool SentSameDay(qint64 timestamp, qint64 nextTimestamp)
{
    return CommonHelper::FromUnixTime(timestamp).date() == CommonHelper::FromUnixTime(nextTimestamp).date();
}

} // namespace

std::vector<ChatCellDescription> BuildChatRows(std::span<const Vantorra::GameChatMessage> messages, qint64 playerId,
                                               const std::function<QString(const Vantorra::GameChatMessage&)>& nameOf)
{
    std::vector<ChatCellDescription> rows;
    QString previousName;
    for (size_t index = 0; index < messages.size(); ++index) {
        const auto& message = messages[index];
        // The first message has no predecessor and always gets a separator, which carries just the
        // time.
        if (index == 0 || !SentSameDay(messages[index - 1].timeSent, message.timeSent))
            rows.push_back({.message = {.timeSent = message.timeSent}});

        const bool isOwn = message.sender == playerId;
        const QString name = isOwn ? QString() : nameOf(message);
        // With three messages in a row from one sender, the name is on the first and the avatar on
        // the last. An own message resets previousName, so the name returns after it.
        rows.push_back({
            .cellKind = isOwn ? CellKind::RightCell : CellKind::LeftCell,
            .message = message,
            .username = name == previousName ? QString() : name,
            .showAvatar = index + 1 == messages.size() || messages[index + 1].sender != message.sender,
        });
        previousName = name;
    }
    return rows;
}

} // namespace Vorlex
