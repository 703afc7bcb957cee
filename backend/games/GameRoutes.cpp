/*
 * Answers the app's requests about single games: creating, reading, playing, declining and
 * chatting. A handler takes the game's id from the request, fetches the game for the requesting
 * user, leaves the change to Referee and answers with a view of the game. The tutorial and the
 * practice board stand apart, as neither fetches a game through Games.
 */
#include "backend/Routes.h"

#include "backend/accounts/UserViews.h"
#include "backend/accounts/Users.h"
#include "backend/core/Deliveries.h"
#include "backend/core/World.h"
#include "backend/games/GameJson.h"
#include "backend/games/GameViews.h"
#include "backend/games/Games.h"
#include "backend/games/Referee.h"
#include "backend/wire/Router.h"

namespace Backend {
namespace {

// A played round with this `gameId` goes to the tutorial and is not looked up in Games.
constexpr GameId kTutorialGame = 0;

// The user's id goes along with the lookup, so that a handler gets the game as one of the
// requester's own.
Game NamedGame(World& world, const Request& request)
{
    return Games::GetOwn(world, request.body.Object("game").Number("id"), request.userId);
}

/// A handler that takes one step in the game that the request names, and answers with that game.
Router::Handler Step(std::function<void(World&, Game&, UserId)> step)
{
    // The step gets the local game by reference, and the view is made from that same object, so
    // the answer shows what the step changed in it.
    return [step = std::move(step)](World& world, const Request& request) {
        Game game = NamedGame(world, request);
        step(world, game, request.userId);
        return GameView(world, game);
    };
}

Json CreateGame(World& world, const Request& request)
{
    const Fields sent = request.body.Object("game");
    // An invited id of -1, `kNobody`, asks for a random opponent; another id invites that user.
    const UserId invited = sent.Object("player2User").Number("userId");
    const int language = sent.Language("language");
    return GameView(world,
                    invited == Game::kNobody ? Referee::SeekOpponent(world, request.userId, language)
                                             : Referee::Invite(world, request.userId, invited, language));
}

/// Invites those of the social-network friends who play already. The app ignores the answer.
Json InviteSocialFriends(World& world, const Request& request)
{
    const int language = request.body.Object("game").Language("language");
    Json answer = Json::object();
    for (const std::string& socialId : request.body.Texts("facebookIds")) {
        const auto user = Users::FindBySocialId(world, socialId);
        // Passes over ids without a user here, the player's own account and users estranged from
        // the player.
        if (user && user->id != request.userId && !Users::AreEstranged(world, request.userId, user->id))
            answer = GameView(world, Referee::Invite(world, request.userId, user->id, language));
    }
    // Holds the game of the last friend invited, or an empty object when nobody was.
    return answer;
}

Json ReadGame(World& world, const Request& request)
{
    return GameView(world, NamedGame(world, request));
}

Json DeclineGame(World& world, const Request& request)
{
    // The view is made before Decline runs, so the answer shows the game as it stood until then.
    const Game game = NamedGame(world, request);
    Json view = GameView(world, game);
    Referee::Decline(world, game, request.userId);
    return view;
}

Json SendChatMessage(World& world, const Request& request)
{
    Game game = NamedGame(world, request);
    Referee::Say(world, game, request.userId, request.body.Object("game").Text("chatMessage", ChatMessage::kMaxSize));
    return GameView(world, game);
}

/// The tutorial has no game of ours. It earns its rewards; a repeat is known by its moves and their times.
Json PlayTutorialRound(World& world, const Request& request)
{
    const auto played = PlayedRound::FromRequest(request.body, 0);
    // A game made up for the answer: its id stays 0, the player has seat 0 and nobody has seat 1.
    Game game{.state = GameState::Running, .players = {request.userId, Game::kNobody}, .scores = {played.score, 0}};
    const Turn& turn = game.turns[0][0] = played.AsTurn();
    // The key is the text of an array of a label, the user and the turn. The same moves, times and
    // score give the same key again, and the reward is passed over; the answer is made either way.
    if (Deliveries::IsFirst(world, request.userId, Json{"tutorial", request.userId, turn}.dump()))
        world.levels.Reward(world, request.userId, played);
    // GameView would look up stored boards by the game's id and throw when it got none.
    return GameViewWithoutBoards(world, game);
}

Json PlayGameRound(World& world, const Request& request)
{
    const Fields round = request.body.Object("round");
    // SeatOf answers 1 for whoever is not in seat 0, so it has a meaning only for a game in which
    // this user plays.
    Game game = Games::GetOwn(world, round.Number("gameId"), request.userId);
    Referee::Play(world, game, request.userId, round.Count("round"),
                  PlayedRound::FromRequest(request.body, game.SeatOf(request.userId)));
    return GameView(world, game);
}

Json PlayRound(World& world, const Request& request)
{
    const bool tutorial = request.body.Object("round").Number("gameId") == kTutorialGame;
    Json game = tutorial ? PlayTutorialRound(world, request) : PlayGameRound(world, request);
    // The user is read after the round has been played, so that the progress can include what the
    // round earned.
    return {{"game", std::move(game)}, {"userProgress", ProgressView(Users::Get(world, request.userId))}};
}

Json PracticeBoard(World& world, const Request& request)
{
    // Uses the bonus tiles of the last round, number 2 of 0 to 2. The board goes straight into the
    // answer, with no game made for it.
    return world.boards.Deal(request.body.Object("game").Language("language"), Game::kRounds - 1, world.deals);
}

} // namespace

// Accept, Resign and MarkChatRead share one signature and need nothing from the request but the
// game, so Step makes their handlers. A handler that reads more of the request is written out
// above.
void AddGameRoutes(Router& router)
{
    router.Add("game/tembit/createGame", CreateGame);
    router.Add("game/vorlex/autocreateGame", InviteSocialFriends);
    router.Add("game/tembit/readGame", ReadGame);
    router.Add("game/tembit/acceptGame", Step(Referee::Accept));
    router.Add("game/tembit/declineGame", DeclineGame);
    router.Add("game/vorlex/playRound", PlayRound);
    router.Add("game/tembit/resignGame", Step(Referee::Resign));
    router.Add("game/tembit/sendChatMessage", SendChatMessage);
    router.Add("game/tembit/markChatRead", Step(Referee::MarkChatRead));
    router.Add("game/tembit/practiceBoard", PracticeBoard);
}

} // namespace Backend
