#include "game/round/GameController.h"

#include "framework/navigation/NavigationManager.h"
#include "game/record/GameResultData.h"
#include "game/round/KeptRound.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "gameserver/model/games/Game.h"
#include "gameserver/model/teams/TeamGame.h"
#include "teams/games/TeamHelpBooster.h"

#include <chrono>

// A round that sends a result is kept on the device from the moment its board shows: at every traced word, every
// second and the time-out. Killed, the app takes it up again at the next start, where it stood; a round whose time had
// run out ends at once, and is sent as any other. The results screen forgets it once it has sent it.

namespace Vorlex {

using namespace Engine;
using std::chrono::milliseconds;
using Vantorra::UserMethods;

namespace {

std::shared_ptr<KeptRound> PlayersKeptRound()
{
    const auto player = UserMethods::Player();
    return player ? KeptRounds::Of(player->userId) : nullptr;
}

/// The game that the round goes on in; null while it is not at hand.
std::shared_ptr<Vantorra::Game> GameOf(const KeptRound& kept)
{
    switch (AbstractGameController::GameMode(kept.mode)) {
    case AbstractGameController::GameMode::TournamentMode: {
        // As the tournament makes one for each round.
        auto game = std::make_shared<Vantorra::Game>();
        game->language = kept.language;
        game->rounds.push_back(std::make_shared<Vantorra::GameRound>());
        game->UpdateRounds();
        return game;
    }
    case AbstractGameController::GameMode::TeamPlayMode:
        return Vantorra::TeamplayMethods::TeamGame();
    default:
        return Vantorra::GameMethods::GetGameFromCache(kept.gameId);
    }
}

/// Whether the game still waits for this round: this device, or the server, may have had it already.
bool IsStillToPlay(const Vantorra::Game& game, const KeptRound& kept)
{
    const auto round = game.CurrentRound();
    return game.id == kept.gameId && game.round == kept.round && round && !round->MeDone();
}

Seconds SecondsOf(int ms)
{
    return milliseconds(ms);
}

int MillisecondsOf(Seconds time)
{
    return int(std::chrono::round<milliseconds>(time).count());
}

} // namespace

GameController::KeptRoundState GameController::CheckKeptRound(Lists lists)
{
    const auto kept = PlayersKeptRound();
    if (!kept)
        return KeptRoundState::None;
    const bool isLoggedIn = UserMethods::IsLoggedIn();
    if (isLoggedIn && lists == Lists::Awaited)
        return KeptRoundState::Waiting;

    const auto game = GameOf(*kept);
    if (game && IsStillToPlay(*game, *kept))
        return KeptRoundState::Ready;
    // Logged out, the game may still come with the lists of the next login; after a failed refresh, with those of
    // the next start, which home does not wait for now.
    if (!game && !isLoggedIn)
        return KeptRoundState::Waiting;
    if (!game && lists == Lists::Failed)
        return KeptRoundState::None;
    KeptRounds::Forget(kept->owner);
    return KeptRoundState::None;
}

void GameController::ResumeKeptRound()
{
    // A round on the screen, which may be the kept one opened from its game, is not covered by another.
    if (Framewell::NavigationManager::Instance()->IsRunningAction() || Get().m_kept)
        return;
    const auto kept = PlayersKeptRound();
    if (auto game = kept ? GameOf(*kept) : nullptr)
        (void)Get().TakeUpKeptRound(std::move(game), GameMode(kept->mode));
}

bool GameController::TakeUpKeptRound(std::shared_ptr<Vantorra::Game> game, GameMode mode)
{
    const auto kept = PlayersKeptRound();
    if (!kept || kept->mode != int(mode) || !IsStillToPlay(*game, *kept))
        return false;
    auto board = kept->MakeBoard();
    if (!board) {
        KeptRounds::Forget(kept->owner);
        return false;
    }

    // The boosters that the round had are in what it kept; those added for this opening would count twice.
    m_boosters.clear();
    if (kept->helpingTeammate) {
        auto help = std::make_shared<TeamHelpBooster>();
        help->selectedTeamMember = *kept->helpingTeammate;
        m_boosters.push_back(std::move(help));
    }
    this->board = std::move(board);
    m_game = std::move(game);
    m_resuming = kept;
    SetCurrentGameMode(mode);
    PushScreen();
    return true;
}

void GameController::StartKeeping()
{
    m_isResumed = m_resuming != nullptr;
    m_kept = std::exchange(m_resuming, nullptr);
    m_keptSecond = 0;
    if (m_isResumed) {
        RestoreKeptRound();
        return;
    }

    const auto player = UserMethods::Player();
    if (!player || isPracticeMode() || isTutorialMode())
        return;
    m_kept = std::make_shared<KeptRound>();
    m_kept->owner = player->userId;
    m_kept->mode = int(currentGameMode());
    m_kept->gameId = m_game->id;
    m_kept->round = m_game->round;
    m_kept->KeepBoard(*board);
    m_kept->length = MillisecondsOf(m_time);
    KeepRound();
}

void GameController::RestoreKeptRound()
{
    const KeptRound& kept = *m_kept;
    GameResultData& record = *GameResultData::Instance();
    for (const KeptMove& keptMove : kept.moves) {
        Vantorra::GameRoundMove move{.Sequence = keptMove.tiles,
                                     .TimeOffset = keptMove.time,
                                     .Word = QString::fromStdString(board->WordForSequence(keptMove.tiles)),
                                     .TotalScore = board->TotalScoreForSequence(keptMove.tiles)};
        record.AddFoundWord(move);
    }
    record.numberOfWrongWords = kept.wrongWords;
    record.floatSwipeDistance = float(kept.swipeDistance);
    record.xpGained.Set(kept.experience);
    record.inkGained = kept.ink;
    aggregatedXP = kept.waitingExperience;
    m_feats = RoundFeats({.slotTime = kept.slotTime,
                          .slotWords = kept.slotWords,
                          .usedTiles = kept.usedTiles,
                          .speedGoals = kept.speedGoals});

    m_time = std::chrono::duration_cast<std::chrono::seconds>(milliseconds(kept.length));
    m_ticksPassed = kept.ticks;
    m_keptSecond = int((SecondsOf(kept.length) - SecondsOf(kept.left)).count());
    timeController->SetTimerStartValue(SecondsOf(kept.left));
    m_inkGainedController->SetInkGained(record.GetInkGained());
}

void GameController::KeepRound()
{
    if (!m_kept)
        return;
    const GameResultData& record = *GameResultData::Instance();
    KeptRound& kept = *m_kept;
    kept.left = std::clamp(MillisecondsOf(TimeController::GetTime()), 0, kept.length);
    kept.ticks = m_ticksPassed;
    kept.moves.clear();
    for (const Vantorra::GameRoundMove& move : record.listMoves)
        kept.moves.push_back({.tiles = move.Sequence, .time = move.TimeOffset});
    kept.wrongWords = record.numberOfWrongWords;
    kept.swipeDistance = record.floatSwipeDistance;
    kept.experience = record.xpGained.Value();
    kept.ink = record.inkGained;
    kept.waitingExperience = aggregatedXP;

    const RoundFeats::Progress feats = m_feats.Kept();
    kept.slotTime = feats.slotTime;
    kept.slotWords = feats.slotWords;
    kept.usedTiles = feats.usedTiles;
    kept.speedGoals = feats.speedGoals;

    const auto teamHelp = FindTeamHelp();
    kept.helpingTeammate = teamHelp ? std::optional(teamHelp->selectedTeamMember) : std::nullopt;
    KeptRounds::Keep(m_kept);
}

} // namespace Vorlex
