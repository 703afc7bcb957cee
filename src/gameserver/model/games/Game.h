#pragma once

#include "gameserver/model/games/GameChat.h"
#include "gameserver/model/games/GameRound.h"
#include "gameserver/model/users/VorlexUser.h"

namespace Vantorra {

enum class GameState { REQUEST, RUNNING, FINISHED };

/// A game between two players. What tells the player from the opponent throws while no player is logged in.
struct Game : CachedResponse, std::enable_shared_from_this<Game> {
    static constexpr int kRoundCount = 3;
    static constexpr int kOrdinaryType = 0;
    static constexpr int kTeamInviteType = 3;

    /// The total of the player whose opponent has resigned.
    static constexpr qint64 kResignScore = 300;

    /// The user id of player 2 while a random opponent is sought.
    static constexpr qint64 kNoOpponentYet = -1;

    std::shared_ptr<VorlexUser> player1User; ///< Whoever created the game.
    std::shared_ptr<VorlexUser> player2User;
    qint64 id = 0;
    int applicationId = 0;
    int language = 0;
    int dictionaryVersion = 0;
    int type = kOrdinaryType;
    GameState state = GameState::REQUEST;
    int round = 0;
    List<std::shared_ptr<GameRound>> rounds; ///< None is null. Call `UpdateRounds` after adding any.
    qint64 player1Score = 0;
    qint64 player2Score = 0;
    qint64 lastUpdated = 0;
    bool randomOpponent = false;
    std::optional<GameChatConversation> chatConversation;
    OptionalText chatMessage; ///< Only in the request that sends it.
    int requestedRanking = 0; ///< Only in the request for a random opponent.

    [[nodiscard]] QString CacheIdentifier() const override { return QString::number(id); }
    [[nodiscard]] GameState ParsedState() const { return state; }
    [[nodiscard]] bool IsFinished() const { return state == GameState::FINISHED; }

    /// Null when the game has no such round.
    [[nodiscard]] std::shared_ptr<GameRound> CurrentRound() const;

    [[nodiscard]] bool IsPlayer1() const;
    [[nodiscard]] std::shared_ptr<VorlexUser> Me() const;
    [[nodiscard]] std::shared_ptr<VorlexUser> Opponent() const;
    [[nodiscard]] qint64 MyScore() const { return IsPlayer1() ? player1Score : player2Score; }
    [[nodiscard]] qint64 OpponentScore() const { return IsPlayer1() ? player2Score : player1Score; }

    [[nodiscard]] bool DidPlayerWin() const { return IsFinished() && MyScore() > OpponentScore(); }
    [[nodiscard]] bool DidPlayerLose() const { return IsFinished() && MyScore() < OpponentScore(); }
    [[nodiscard]] bool IsGameDraw() const { return IsFinished() && player1Score == player2Score; }

    /// Goes by the totals alone, whatever the state.
    [[nodiscard]] bool IsGameResigned() const;
    [[nodiscard]] bool DidOpponentResign() const;

    /// Links every round back to this game.
    void UpdateRounds();
    void OnRead() override { UpdateRounds(); }

    TESSARO_RECORD(Game, CachedResponse, player1User, player2User, id, applicationId, language, dictionaryVersion, type,
                   state, round, rounds, player1Score, player2Score, lastUpdated, randomOpponent, chatConversation,
                   chatMessage, requestedRanking, Computed<&Game::IsGameResigned>("IsGameResigned"))
};

} // namespace Vantorra
