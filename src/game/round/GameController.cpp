#include "game/round/GameController.h"

#include "account/pictures/AvatarFlagResources.h"
#include "connector/environment/Environment.h"
#include "framework/core/Numbers.h"
#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "game/round/KeptRound.h"
#include "game/round/RoundBoards.h"
#include "game/sound/SoundPlayer.h"
#include "gameserver/model/games/Game.h"
#include "home/results/GameOverController.h"
#include "platform/native/Device.h"
#include "platform/native/Preferences.h"
#include "teams/games/TeamHelpBooster.h"

namespace Vorlex {

using namespace Engine;
using Platform::Preferences;

namespace {
constexpr Seconds kDelayTimerStart{1};
}

void GameController::Open(std::shared_ptr<Vantorra::Game> game, GameMode mode)
{
    // The push would be refused, and a second tap must not swap the round that is sliding in.
    if (Framewell::NavigationManager::Instance()->IsRunningAction())
        return;

    GameController& self = Get();
    // Opened from its game while home still waits to take it up, the kept round goes on rather than being started anew
    // over what it kept.
    if (game && self.TakeUpKeptRound(game, mode))
        return;
    const bool isSeeded = mode == GameMode::PracticeMode || mode == GameMode::TournamentMode;
    auto newBoard = isSeeded ? RoundBoards::FromSeed() : RoundBoards::FromServer(*game, game->CurrentRound().get());
    if (!newBoard) {
        self.m_boosters.clear();
        self.View()->ShowConnectionErrorPopup();
        return;
    }
    self.board = std::move(newBoard);
    self.m_game = std::move(game);
    self.m_resuming = nullptr;
    SetCurrentGameMode(mode);
    self.PushScreen();
}

void GameController::AddBooster(std::shared_ptr<IBooster> booster)
{
    // The Open that follows would be refused, and the booster would land in another round.
    if (!Framewell::NavigationManager::Instance()->IsRunningAction())
        Get().m_boosters.push_back(std::move(booster));
}

QString GameController::RoundCountKey()
{
    return "userRoundsForThisVersion:" + QString::number(Platform::Device::Get().AppVersionCode());
}

void GameController::OnWillShow()
{
    m_boardScale->SetUp();
    timeController->OnPausedOnResume.Subscribe(this, &GameController::Pause);
    SetActive(GameOverController::Get().Item(), false);
    ResetGame();
    SoundPlayer::Get().PlayStartSound();
    SetStartTime();
    CreateBoard();
    StartKeeping();
    // The header takes the screen's title as it comes in, and whenever it is put back: a round taken up again shows
    // the score it kept from the start.
    View()->HeaderTitle = Framewell::LocalizationManager::Integer(GameResultData::Instance()->totalScore);
    ShowTeamSection();

    const auto opponent = m_game->player2User ? m_game->Opponent() : nullptr;
    SetActive(m_christmasLayer, opponent && AvatarFlagResources::Instance()->IsOverriddenUser(*opponent));
}

void GameController::ResetGame()
{
    GameResultData& record = *GameResultData::Instance();
    record.ResetGameResultData();
    record.game = m_game;
    record.board = board;
    record.currentGameRound = m_game->CurrentRound();

    timeController->StopSound();
    ResetMove();
    wordController->ResetWordLabel();
    m_feats = {};
    m_timesUp = false;
    m_inkGainedController->SetInkGained(0);
    SetActive(m_boardContainer, true);
    SetActive(m_pauseView, false);
}

void GameController::SetStartTime()
{
    const std::chrono::seconds developmentTime(Preferences::Get().GetInt("developmentGameTime"));
    const bool isOverridden = TessaroConnector::Environment::IsDevelopment() && developmentTime.count() != 0;
    m_time = isOverridden ? developmentTime : RoundLength();
    for (const auto& booster : m_boosters)
        booster->UpdateWithGameController(*this);

    m_ticksPassed = 0;
    timeController->SetTimerStartValue(m_time);
    timeController->TimeIsOut.Subscribe(this, &GameController::TimeIsOut);
    timeController->OnTick.Subscribe(this, &GameController::OnTick);
}

void GameController::CreateBoard()
{
    for (const auto& booster : m_boosters)
        booster->UpdateWithBoard(*board);
    boardController->ShowBoard(*board);
}

void GameController::ShowTeamSection()
{
    SetActive(m_teamSection->Item(), isTeamPlayMode());
    if (!isTeamPlayMode())
        return;
    m_teamSection->SetupWithGame(*m_game);
    if (const auto teamHelp = FindTeamHelp())
        m_teamSection->SetupBoosterWithTeamMember(teamHelp->selectedTeamMember);
}

std::shared_ptr<TeamHelpBooster> GameController::FindTeamHelp() const
{
    for (const auto& booster : m_boosters) {
        if (auto teamHelp = std::dynamic_pointer_cast<TeamHelpBooster>(booster))
            return teamHelp;
    }
    return nullptr;
}

void GameController::OnShown()
{
    // The board of a round taken up again has been seen, and gets no moment more to be looked at; its round counted
    // when it first showed. The header has taken the screen's title by now.
    if (m_isResumed) {
        ShowScore(GameResultData::Instance()->totalScore);
        m_widgetController->Resume(m_ticksPassed);
        timeController->ContinueCountDownTimer(m_time, TimeController::GetTime());
        timeController->PlaySound();
        return;
    }
    Invoke(&GameController::StartTimer, kDelayTimerStart);
    if (!isPracticeMode())
        Preferences::Get().SetInt(RoundCountKey(),
                                  Framewell::Numbers::SaturatingSum(Preferences::Get().GetInt(RoundCountKey()), 1));
}

void GameController::StartTimer()
{
    timeController->StartCountDownTimer(m_time);
    timeController->PlaySound();
}

void GameController::OnWillHide()
{
    // A round that another screen cuts short must not tick on behind it.
    CancelInvoke(&GameController::StartTimer);
    timeController->isTimeRunning = false;
    timeController->StopSound();
    timeController->TimeIsOut.Unsubscribe(this);
    timeController->OnTick.Unsubscribe(this);
    timeController->OnPausedOnResume.Unsubscribe(this);
    m_boosters.clear();
    // Left before its time is up, the round is given up, and not to be taken up again at home.
    if (m_kept && !m_timesUp)
        KeptRounds::Forget(m_kept->owner);
    m_kept = nullptr;
    GameOverController::Get().OnWillHide();
}

void GameController::OnHidden()
{
    GameOverController::Get().ResetView();
}

} // namespace Vorlex
