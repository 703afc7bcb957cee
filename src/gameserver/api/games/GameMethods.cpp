/*
 * Carries out the player's actions on games and keeps the cached lists in step with them. Playing
 * a round, declining and resigning change the cache at once and then send a request, while
 * inviting and accepting wait for the answer before they touch a list. Answered games pass through
 * CachedGames::Take, and the code goes on with the cached object, not with the answer. Whole lists
 * are refreshed together and are matched to their types by position in kLists. Init registers one
 * listener, which turns the answers to the requests named there into GameListRefreshedEvent.
 */
#include "gameserver/api/games/GameMethods.h"

#include "connector/messages/Utils.h"
#include "framework/core/Numbers.h"
#include "gameserver/achievements/AchievementHelper.h"
#include "gameserver/api/games/CachedGames.h"
#include "gameserver/api/games/GameRequests.h"
#include "gameserver/api/statistics/StatisticMethods.h"
#include "gameserver/api/statistics/StatisticRequests.h"
#include "gameserver/api/tournaments/TournamentMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "gameserver/model/games/GameHelper.h"

namespace Vantorra {

using namespace GameListType;
using namespace Framewell::Numbers;
using CachedGames::Caching;

namespace {

using GamePtr = std::shared_ptr<Game>;

/// What a player without statistics in a language is matched by.
constexpr int kDefaultRanking = 1500;
// Not being above 0, this id would be turned away by CachedGames::Take.
constexpr qint64 kAutoCreatedGameId = -1;
constexpr int kRankingApplicationId = 1;

/// The lists in the order in which a refresh asks for them and is answered.
constexpr struct {
    // Serves both as the key of the cached list and as the type that ProcessGames gives to an
    // answered one.
    const char* type;
    // The member of GameLists that receives the games, so that one loop can fill all four vectors.
    std::vector<GamePtr> GameLists::*games;
} kLists[] = {
    {REQUESTS, &GameLists::Requests},
    {INVITES, &GameLists::Invites},
    {GAMES, &GameLists::Games},
    {FINISHEDGAMES, &GameLists::FinishedGames},
};

struct GameEvents {
    Engine::Event<> GameListRefreshedEvent;
};

GamePtr GameWithId(qint64 id)
{
    auto game = std::make_shared<Game>();
    game->id = id;
    return game;
}

// The id stays 0 for a game that the server has yet to create.
GamePtr GameIn(int language, qint64 id = 0)
{
    GamePtr game = GameWithId(id);
    game->language = language;
    game->dictionaryVersion = GameHelper::GetDictionaryVersionForLanguage(language);
    return game;
}

GamePtr GameAgainst(qint64 userId, int language)
{
    GamePtr game = GameIn(language);
    game->player2User = VorlexUser::WithId(userId);
    return game;
}

template <class R>
R RequestAbout(GamePtr game)
{
    R request;
    request.game = std::move(game);
    return request;
}

/// Sends a request about a game, caches the game that is answered and goes on with the cached object.
template <class R>
void SendAndCache(GamePtr game, std::function<void(const GamePtr&)> then)
{
    // An answer without a valid game ends here: Take yields null and the follow-up is not run, so
    // lists are changed only for a game that is in the cache.
    Methods::Send(RequestAbout<R>(std::move(game)), [then = std::move(then)](const GamePtr& answer) {
        if (const GamePtr cached = CachedGames::Take(answer))
            then(cached);
    });
}

std::shared_ptr<GameLists> TakeLists(const CacheableGameLists& answer)
{
    auto lists = std::make_shared<GameLists>();
    // Lists are matched by position alone. An answer with two lists fills Requests and Invites and
    // leaves the other two vectors empty; lists beyond the fourth are ignored.
    for (std::size_t index = 0; index < std::min(std::size(kLists), answer.cacheableGameList.size()); ++index) {
        const auto& [type, games] = kLists[index];
        (*lists).*games = CachedGames::ProcessGames(answer.cacheableGameList[index], type, Caching::Store);
    }

    TournamentMethods::TakeTournament(answer.tournament);

    // Achievements are checked only when the answer brought a tournament, and after TakeTournament
    // has had it.
    if (answer.tournament && !lists->FinishedGames.empty())
        AchievementHelper::CheckAchievementForFinishedGames(lists->FinishedGames);
    return lists;
}

/// A game that is among the finished ones already keeps its place there.
void ListAsFinished(const GamePtr& game)
{
    if (!CachedGames::ReadList(FINISHEDGAMES)->Holds(game->id))
        CachedGames::PutFirst(FINISHEDGAMES, game);
}

/// Moves a game that the server has finished out of the running ones.
void ListIfFinished(const GamePtr& game)
{
    // The order of the conditions matters: Remove changes the list, so it may run only for a
    // finished game. It yields false when the game has left the running list already, as after
    // AdvanceRound, and then nothing is listed twice.
    if (game && game->IsFinished() && CachedGames::Remove(GAMES, game->id))
        ListAsFinished(game);
}

/// Caches the game that the server answers with and hands the cached object on.
RequestReceiver<Game> CachingFor(const RequestReceiver<Game>& receiver)
{
    // The receiver gets either a cached game or an error. An answer without a valid game counts as
    // an error, so the receiver need not check for a null game without one.
    const auto passOn = [receiver](const GamePtr& answer) {
        using namespace TessaroConnector;
        if (const GamePtr game = CachedGames::Take(answer))
            receiver(game, nullptr);
        else
            receiver(nullptr, ConnectorError::AnswerLacks("game"));
    };
    return Methods::Split(passOn, receiver);
}

/// The player's progress as a round found it and as it left it, so that a refused round can be taken back.
struct CountedExperience {
    UserProgress before;
    UserProgress after;
};

// Needs a logged-in player, which PlayRound checks beforehand. The progress is copied before the
// experience is added, because the addition changes the player's own object.
CountedExperience CountExperience(int experience)
{
    const auto player = UserMethods::Player();
    const UserProgress before = player->userProgress.value_or(UserProgress{});
    UserMethods::AddExperienceLocally(experience);
    return CountedExperience{before, player->userProgress.value_or(UserProgress{})};
}

/// Unless an answer of the server's has told the player's progress since, which has none of the round in it.
void TakeBackExperience(const CountedExperience& counted)
{
    const auto player = UserMethods::Player();
    // Progress is put back only if it is still what the round left. With 100 before and 130 after,
    // a present 130 returns to 100, while a 120 told by the server stays.
    if (!player || player->userProgress != counted.after)
        return;
    player->userProgress = counted.before;
    UserMethods::OnUpdateUserProgress();
}

// Rounds count from 0. If kRoundCount were 3, rounds 0 and 1 would lead on to the next, and round
// 2 would finish the game.
void AdvanceRound(const GamePtr& game)
{
    if (game->round + 1 < Game::kRoundCount) {
        ++game->round;
        return;
    }
    // The index stays on the last round, so that it remains valid in a finished game.
    game->round = Game::kRoundCount - 1;
    game->state = GameState::FINISHED;
    // A game that was not among the running ones is not put among the finished ones either.
    if (CachedGames::Remove(GAMES, game->id))
        CachedGames::PutFirst(FINISHEDGAMES, game);
}

// The caller does not know whether the game is an invitation received or a request sent, so both
// lists are tried. Where the game is absent, nothing is written.
void RemoveInvitation(qint64 gameId)
{
    CachedGames::Remove(INVITES, gameId);
    CachedGames::Remove(REQUESTS, gameId);
}

int RankingIn(int language)
{
    const auto statistic = StatisticMethods::GetPlayerStatsFromCache(language);
    // The ranking is limited to the range of int, not cut off, when it is too large for the
    // request's field.
    return statistic ? ClampedTo<int>(statistic->ranking) : kDefaultRanking;
}

} // namespace

void GameMethods::Init()
{
    // Without this guard a second call would add the listener again, and the event would be raised
    // twice for one answer.
    if (!IsFirstRegistration("GameMethods"))
        return;
    // Requests that are not named here, such as RequestMarkChatRead and RequestAutoCreateGame, do
    // not raise the event through this listener. A new request that changes lists has to be added.
    QueueExecutor()
        .ListenToRequests<RequestAcceptGame, RequestCreateGame, RequestDeclineGame, RequestPlayRound, RequestResignGame,
                          RequestReadGame, RequestRefreshCache, RequestSendChatMessage>(
            TessaroConnector::ResponseListener::Unowned(&OnGameListRefreshed));
}

void GameMethods::InitOnLogin()
{
    if (const auto player = UserMethods::Player())
        QueueExecutor().QueueRequest(RequestReadAllPlayerStats::For(player->userId));
}

Engine::Event<>& GameMethods::GameListRefreshedEvent()
{
    return State<GameEvents>().GameListRefreshedEvent;
}

void GameMethods::OnGameListRefreshed()
{
    GameListRefreshedEvent().Raise();
}

void GameMethods::GetAllGameLists(const GameListsReceiver& receiver)
{
    if (!UserMethods::IsLoggedIn())
        return;
    RequestRefreshCache request;
    request.includeTournaments = true;
    // The requests must follow the order of kLists, since TakeLists assigns the answered lists by
    // that order.
    for (const auto& list : kLists)
        request.requests.push_back(RequestGameList().InitWithGameList(*CachedGames::ReadList(list.type)));

    // On an error the receiver gets null and the error, and the cached lists stay as they were.
    const auto takeLists = [receiver](const std::shared_ptr<CacheableGameLists>& answer, const ErrorPtr& error) {
        receiver(error ? nullptr : TakeLists(*answer), error);
    };
    QueueExecutor().QueueRequest(std::move(request), RequestReceiver<CacheableGameLists>::Unowned(takeLists));
}

GameLists GameMethods::GetAllGameListsFromCache()
{
    GameLists lists;
    // The clear date still filters the finished games returned here, but ReadOnly leaves the
    // cached list unwritten.
    for (const auto& [type, games] : kLists)
        lists.*games = CachedGames::ProcessGames(CachedGames::ReadList(type), type, Caching::ReadOnly);
    return lists;
}

std::vector<GamePtr> GameMethods::GetGamesFromGameList(const std::shared_ptr<GameList>& gameList)
{
    return gameList ? gameList->games.Items() : std::vector<GamePtr>();
}

GamePtr GameMethods::GetGameFromCache(qint64 gameId)
{
    GamePtr game = Cache().GetCacheEntry<Game>(gameId);
    if (game)
        game->UpdateRounds();
    return game;
}

void GameMethods::GetGame(qint64 gameId, const RequestReceiver<Game>& receiver)
{
    QueueExecutor().QueueRequest(RequestAbout<RequestReadGame>(GameWithId(gameId)), CachingFor(receiver));
}

void GameMethods::GetGameAtOnce(qint64 gameId, const RequestReceiver<Game>& receiver)
{
    QueueExecutor().QueueRequest(RequestAbout<RequestReadGame>(GameWithId(gameId)), CachingFor(receiver), true, true,
                                 0);
}

// Applies the result to the cached game first and then sends it. The experience is counted before
// anything else is changed, and the progress before and after it is kept for the case of a
// refusal.
void GameMethods::PlayRound(const GamePtr& game, const GameRoundResult& result,
                            const RequestReceiver<GameResponse>& reciever)
{
    const auto round = game ? game->CurrentRound() : nullptr;
    if (!round || !UserMethods::Player())
        return;

    const auto counted = CountExperience(result.Experience);
    game->UpdateRounds();
    round->SetResult(result, game->IsPlayer1());
    // A reference, so that the sum below lands in the game itself. Only the player's own side
    // changes.
    qint64& score = game->IsPlayer1() ? game->player1Score : game->player2Score;
    // The sum stops at the limit of qint64 instead of overflowing.
    score = SaturatingSum(score, qint64{result.Score});
    // The game moves on only when the opponent has played this round too; until then it stays the
    // current one.
    if (round->OpponentDone())
        AdvanceRound(game);
    // The tutorial's game has no id, and would take the place of the placeholder for a random opponent.
    if (game->id != 0)
        Cache().DoCache(game);

    RequestPlayRound request;
    // The request shares the round with the game and is filled after SetResult, so that it carries
    // the new result.
    request.round = round;
    request.xpGained = round->xpGained;
    request.inkGained = round->inkGained;
    // The receiver hears of the answer before the lists change. Take may yield null, which
    // ListIfFinished accepts.
    const auto onAnswer = [reciever](const std::shared_ptr<GameResponse>& answer) {
        reciever(answer, nullptr);
        ListIfFinished(CachedGames::Take(answer->game));
    };
    // What this device made of the round is taken back for the server's; other failures change nothing.
    const auto onRefusal = [reciever, counted, gameId = game->id](const auto&, const ErrorPtr& error) {
        if (!TessaroConnector::Utils::IsServerError(error, TessaroConnector::ServerError::ROUND_ALREADY_PLAYED))
            return;
        TakeBackExperience(counted);
        // GetGame has put the server's copy into the cache by the time this runs. If the reading
        // fails, game is null and no list changes, but the receiver still gets the original
        // refusal, not the second error.
        GetGame(gameId, RequestReceiver<Game>::Unowned([reciever, error](const GamePtr& game, const ErrorPtr&) {
                    ListIfFinished(game);
                    reciever(nullptr, error);
                }));
    };
    Send(std::move(request), onAnswer, RequestReceiver<GameResponse>::Unowned(onRefusal));
}

void GameMethods::RequestRandomOpponent(int language)
{
    // The placeholder stays until a refresh replaces the list. All placeholders have the id 0, and each one counts.
    const auto requests = CachedGames::ReadList(REQUESTS);
    // Appended directly, without a look at ids: two requests in a row leave two placeholders.
    requests->games.push_back(GameAgainst(Game::kNoOpponentYet, language));
    CachedGames::WriteList(requests);

    // A separate object from the placeholder, so that the ranking set for the request does not end
    // up in the cached list.
    const GamePtr wanted = GameAgainst(Game::kNoOpponentYet, language);
    wanted->requestedRanking = RankingIn(language);
    Send(RequestAbout<RequestCreateGame>(wanted), [](const GamePtr& answer) {
        // An answer that still has no opponent is neither cached nor listed; the placeholder goes
        // on standing for it.
        const bool isMatched = answer->player2User && answer->player2User->userId != Game::kNoOpponentYet;
        if (const GamePtr game = isMatched ? CachedGames::Take(answer) : nullptr)
            CachedGames::PutLast(GAMES, game);
    });
}

void GameMethods::SendGameInvite(qint64 userId, int language)
{
    // Nothing is listed before the answer, because the game has no id of its own until then.
    SendAndCache<RequestCreateGame>(GameAgainst(userId, language),
                                    [](const GamePtr& game) { CachedGames::PutLast(REQUESTS, game); });
}

void GameMethods::AutoCreateGame(const QStringList& facebookIds, int language)
{
    auto request = RequestAbout<RequestAutoCreateGame>(GameIn(language, kAutoCreatedGameId));
    request.facebookIds = std::vector(facebookIds.begin(), facebookIds.end());
    QueueExecutor().QueueRequest(std::move(request));
}

void GameMethods::AcceptGameInvite(qint64 gameId, int language, int type)
{
    SendAndCache<RequestAcceptGame>(GameIn(language, gameId), [type](const GamePtr& game) {
        // The invitation stays listed until the server has answered. A team invitation is then
        // removed without the game joining the running ones.
        CachedGames::Remove(INVITES, game->id);
        if (type != Game::kTeamInviteType)
            CachedGames::PutFirst(GAMES, game);
    });
}

void GameMethods::DeclineGameInvite(qint64 gameId, int language)
{
    RemoveInvitation(gameId);
    // A refresh that was already on its way may bring the game back.
    Send(RequestAbout<RequestDeclineGame>(GameIn(language, gameId)), [gameId](const GamePtr& answer) {
        // Caching comes before the removal. The removal uses the captured id, so it also works
        // when the answer holds no game.
        CachedGames::Take(answer);
        RemoveInvitation(gameId);
    });
}

void GameMethods::ResignGame(qint64 gameId)
{
    const GamePtr game = GetGameFromCache(gameId);
    if (!game || !UserMethods::Player())
        return;

    game->state = GameState::FINISHED;
    // The resigning side gets 0 and the other side kResignScore: when player 1 resigns,
    // player2Score becomes kResignScore.
    game->player1Score = game->IsPlayer1() ? 0 : Game::kResignScore;
    game->player2Score = game->IsPlayer1() ? Game::kResignScore : 0;
    CachedGames::Remove(GAMES, gameId);
    // Writing the list caches its games too, which stores the new state and scores.
    CachedGames::PutFirst(FINISHEDGAMES, game);

    // Only the id is sent. The removal is repeated on the answer, as a refresh may have listed the
    // game as running in the meantime.
    SendAndCache<RequestResignGame>(GameWithId(gameId), [](const GamePtr& resigned) {
        CachedGames::Remove(GAMES, resigned->id);
        ListAsFinished(resigned);
    });
}

void GameMethods::SendChatMessage(qint64 gameId, const QString& message)
{
    const GamePtr line = GameWithId(gameId);
    line->chatMessage = message;
    SendAndCache<RequestSendChatMessage>(line, [](const GamePtr& game) {
        // A game that is no longer running is cached with its new message but must not return to
        // the running list.
        if (CachedGames::ReadList(GAMES)->Holds(game->id))
            CachedGames::PutLast(GAMES, game);
    });
}

void GameMethods::MarkChatRead(qint64 gameId)
{
    QueueExecutor().QueueRequest(RequestAbout<RequestMarkChatRead>(GameWithId(gameId)));
}

std::shared_ptr<RankingWrapper> GameMethods::GetCachedGlobalRanking()
{
    return Cache().GetCacheEntry<RankingWrapper>(RankingWrapper::kCacheIdentifier);
}

void GameMethods::FetchGlobalRanking(int language, const RequestReceiver<RankingWrapper>& receiver)
{
    // This game only carries the application and the language to the server; it is never cached.
    const GamePtr game = std::make_shared<Game>();
    game->applicationId = kRankingApplicationId;
    game->language = language;
    const auto passOn = [receiver](const std::shared_ptr<RankingWrapper>& answer) {
        Cache().DoCache(answer);
        receiver(answer, nullptr);
    };
    Send(RequestAbout<RequestGlobalRankings>(game), passOn, receiver);
}

void GameMethods::GetPracticeBoard(int language, const RequestReceiver<GameBoard>& receiver)
{
    QueueExecutor().QueueRequest(RequestAbout<RequestPracticeBoard>(GameIn(language)), receiver);
}

} // namespace Vantorra
