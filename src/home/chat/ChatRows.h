#pragma once

#include "gameserver/model/games/GameChat.h"

#include <functional>
#include <span>
#include <vector>

namespace Vorlex {

/// One row of a chat: a message or a day separator.
struct ChatCellDescription {
    enum class CellKind { LeftCell, RightCell, DayStampCell };

    CellKind cellKind = CellKind::DayStampCell;

    /// Of a day separator, only the time.
    Vantorra::GameChatMessage message;

    /// Empty for the player, and where the row above has the same name.
    QString username;

    /// The row closes a run of one sender.
    bool showAvatar = false;
};

/// Lays the messages out in runs, with a separator before each local day. `nameOf` gives the name that a message of
/// another is shown under.
[[nodiscard]] std::vector<ChatCellDescription>
BuildChatRows(std::span<const Vantorra::GameChatMessage> messages, qint64 playerId,
              const std::function<QString(const Vantorra::GameChatMessage&)>& nameOf);

} // namespace Vorlex
