#pragma once

#include "gameserver/api/Methods.h"
#include "gameserver/model/games/GameList.h"
#include "gameserver/model/games/GameResponse.h"
#include "gameserver/model/statistics/RankingWrapper.h"

#include <QStringList>

namespace Vantorra {

using GameListsReceiver = RequestReceiver<GameLists>;

/// Games between two players. A change is made to the cached copies first and then sent; the answer replaces them, and
/// a failure undoes nothing.
class GameMethods : public Methods {
public:
    /// The preference that hides older finished games: a long, in the ticks of `CommonHelper::ToTicks`.
    static constexpr char kClearDateKey[] = "clear.completed.games.date";

    static void Init();
    static void InitOnLogin();

    /// Raised after every answer that changes games.
    [[nodiscard]] static Engine::Event<>& GameListRefreshedEvent();

    /// Without a session nothing is sent and the receiver is never called.
    static void GetAllGameLists(const GameListsReceiver& receiver = {});
    [[nodiscard]] static GameLists GetAllGameListsFromCache();
    [[nodiscard]] static std::vector<std::shared_ptr<Game>>
    GetGamesFromGameList(const std::shared_ptr<GameList>& gameList);

    /// Null when the game is not cached.
    [[nodiscard]] static std::shared_ptr<Game> GetGameFromCache(qint64 gameId);
    static void GetGame(qint64 gameId, const RequestReceiver<Game>& receiver);
    /// The same ahead of every other request, and tried once: a device that is offline hears of it at once.
    static void GetGameAtOnce(qint64 gameId, const RequestReceiver<Game>& receiver);

    /// Plays the game's current round. The receiver hears of success, and of a refusal because another device of the
    /// player's had sent that round first: by then the round's experience is taken back and the cached game is the
    /// server's.
    static void PlayRound(const std::shared_ptr<Game>& game, const GameRoundResult& result,
                          const RequestReceiver<GameResponse>& reciever = {});

    static void RequestRandomOpponent(int language);
    static void SendGameInvite(qint64 userId, int language);
    static void AutoCreateGame(const QStringList& facebookIds, int language);
    static void AcceptGameInvite(qint64 gameId, int language, int type);
    /// Also withdraws a request.
    static void DeclineGameInvite(qint64 gameId, int language);
    static void ResignGame(qint64 gameId);

    static void SendChatMessage(qint64 gameId, const QString& message);
    static void MarkChatRead(qint64 gameId);

    /// That of the language last fetched, or null.
    [[nodiscard]] static std::shared_ptr<RankingWrapper> GetCachedGlobalRanking();
    static void FetchGlobalRanking(int language, const RequestReceiver<RankingWrapper>& receiver);

    static void GetPracticeBoard(int language, const RequestReceiver<GameBoard>& receiver);

private:
    static void OnGameListRefreshed();
};

} // namespace Vantorra
