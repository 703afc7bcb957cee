/*
 * Plays the second seat of a game on behalf of sample players, by way of tasks on the agenda.
 * NoticeGame and NoticeChat look at the game as it stands and book a task under its name with the
 * game's id. When the task falls due, InGame loads the game afresh and hands it to the action that
 * DefineTasks tied to that name. The actions make their moves through Referee.
 */
#include "backend/samples/SampleOpponents.h"

#include "backend/accounts/Users.h"
#include "backend/core/Agenda.h"
#include "backend/core/World.h"
#include "backend/games/Games.h"
#include "backend/games/Referee.h"
#include "backend/progress/Statistics.h"
#include "backend/samples/SampleRound.h"

namespace Backend::SampleOpponents {
namespace {

constexpr auto kJoin = "join game";
constexpr auto kAccept = "accept game";
constexpr auto kPlay = "play round";
constexpr auto kReply = "reply in game";

/// Sample players never ask for a game.
constexpr int kSeat = 1;
constexpr std::size_t kClosestRivals = 5;

/// One of those ranked closest to the player in this language; none if the player has blocked them all.
std::optional<UserId> ChooseRival(World& world, UserId player, int language)
{
    const int ranking = Statistics::RankingOf(world, player, language);
    const std::set<UserId> blocked = Users::Get(world, player).blocked;
    std::vector<std::pair<int, UserId>> byDistance;
    for (const SamplePlayer& sample : world.samples.All()) {
        if (std::ranges::count(sample.languages, language) > 0 && !blocked.contains(sample.id))
            byDistance.emplace_back(std::abs(Statistics::RankingOf(world, sample.id, language) - ranking), sample.id);
    }
    if (byDistance.empty())
        return std::nullopt;
    // Pairs sort by distance and then by id. For a player ranked 1500, samples ranked 1480, 1530
    // and 1900 stand at 20, 30 and 400. Only the five nearest stay in the draw, so the same rival
    // does not come up each time.
    std::ranges::sort(byDistance);
    byDistance.resize(std::min(byDistance.size(), kClosestRivals));
    return world.Pick(byDistance).second;
}

void Join(World& world, Game& game)
{
    // Somebody may have taken the seat during the delay.
    if (game.players[kSeat] != Game::kNobody)
        return;
    if (const auto rival = ChooseRival(world, game.players[0], game.language))
        Referee::Accept(world, game, *rival);
}

void Accept(World& world, Game& game)
{
    Referee::Accept(world, game, game.players[kSeat]);
}

void Play(World& world, Game& game)
{
    const SamplePlayer* sample = world.samples.Find(game.players[kSeat]);
    // The game may have moved on since the booking, so both the player and the state are looked at
    // again.
    if (!sample || game.state != GameState::Running)
        return;
    const auto boards = Games::BoardsOf(world, game.id);
    // The round is an index into the boards, so one equal to their number is already past the end.
    if (!boards || std::cmp_greater_equal(game.round, boards->size()))
        return;
    const auto words = world.boards.Solve(game.language, (*boards)[game.round]);
    Referee::Play(world, game, sample->id, game.round,
                  PlaySampleRound(words, sample->skill, PlayedRound::kLength, world.random));
}

void Reply(World& world, Game& game)
{
    const UserId sample = game.players[kSeat];
    if (Users::AreEstranged(world, sample, game.players[0]))
        return;
    // In turn, so that a line comes again only after all the others.
    const auto lines = world.samples.ChatLines(game.language);
    const auto said = std::ranges::count(game.chat, sample, &ChatMessage::sender);
    Referee::MarkChatRead(world, game, sample);
    Referee::Say(world, game, sample, lines[static_cast<std::size_t>(game.id + said) % lines.size()]);
}

/// A request may have been withdrawn by the time of its appointment.
Agenda::Task InGame(void (*act)(World&, Game&))
{
    return [act](World& world, GameId id) {
        if (auto game = Games::Find(world, id))
            act(world, *game);
    };
}

} // namespace

void DefineTasks(Agenda& agenda)
{
    agenda.Define(kJoin, InGame(Join));
    agenda.Define(kAccept, InGame(Accept));
    agenda.Define(kPlay, InGame(Play));
    agenda.Define(kReply, InGame(Reply));
}

void NoticeGame(World& world, const Game& game)
{
    if (game.players[kSeat] == Game::kNobody)
        Agenda::Book(world, kJoin, game.id, kJoinDelay);
    if (!world.samples.Find(game.players[kSeat]))
        return;
    // A running game books a move only while the sample player's turn in the current round is
    // open, so a notice after that turn books nothing.
    if (game.state == GameState::Request)
        Agenda::Book(world, kAccept, game.id, kAcceptDelay);
    else if (game.state == GameState::Running && !game.turns[game.round][kSeat].done)
        Agenda::Book(world, kPlay, game.id, kPlayDelay);
}

void NoticeChat(World& world, const Game& game)
{
    // The last message decides: its sender's opponent is the one spoken to. After a sample
    // player's own line that is the person, so a reply does not call forth another. The chat must
    // hold at least one message.
    if (world.samples.Find(game.OpponentOf(game.chat.back().sender)))
        Agenda::Book(world, kReply, game.id, kReplyDelay);
}

} // namespace Backend::SampleOpponents
