#pragma once

#include "gameserver/model/games/GameChat.h"
#include "gameserver/model/games/GameRoundResult.h"
#include "gameserver/model/users/VorlexSessionUser.h"

#include <span>

namespace Vantorra {

/// The two texts that carry a player's moves, and other small rules of the game records.
class GameHelper {
public:
    /// For each move one hexadecimal digit for its length less one, then one for each tile.
    [[nodiscard]] static QString EncodeMoves(std::span<const GameRoundMove> moves);

    /// Milliseconds, separated by commas.
    [[nodiscard]] static QString EncodeMoveTimes(std::span<const GameRoundMove> moves);

    /// Malformed texts, which another player's device may have written, give no moves. The times stay 0 unless there is
    /// one for each move.
    [[nodiscard]] static std::vector<GameRoundMove> DecodeMoves(const OptionalText& encodedMoves,
                                                                const OptionalText& encodedMoveTimes);

    [[nodiscard]] static int GetDictionaryVersionForLanguage(int language);

    /// The unread lines of others.
    [[nodiscard]] static int GetNumberOfUnreadChatMessages(const std::optional<GameChatConversation>& chatConversation);

    /// Throws `std::logic_error` when there is no player.
    [[nodiscard]] static std::shared_ptr<VorlexSessionUser> GetLoggedInUserWithError();
};

} // namespace Vantorra
