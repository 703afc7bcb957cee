/*
 * Replays a round by walking both players' moves along one countdown. OnWillShow sorts the moves
 * and resets the scores; OnShown starts the clock if the replay feature is owned, and otherwise
 * shows the offer and leaves the start to OnProductPurchased. Each tick turns the tick count into
 * milliseconds, plays the moves of both sides that are due by then and refreshes the score bar.
 * When time runs out the screen pops itself, and OnWillHide stops the clock and drops the
 * subscriptions.
 */
#include "game/replay/ReplayController.h"

#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "game/round/AbstractGameController.h"
#include "game/sound/SoundPlayer.h"
#include "gameserver/api/users/UserMethods.h"
#include "gameserver/model/games/Game.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/animation/Tweens.h"
#include "shop/purchases/FeaturePurchase.h"

#include <algorithm>

namespace Vorlex {

using namespace Engine;
using namespace std::chrono_literals;
using Framewell::Localize;
using Framewell::LocalizeCount;
using Vantorra::GameFeature;
using Vantorra::UserMethods;

namespace {
constexpr Seconds kSliderTime = 0.5s;
}

void ReplayController::Open(const std::shared_ptr<Vantorra::GameRound>& gameRound)
{
    if (!gameRound || Framewell::NavigationManager::Instance()->IsRunningAction())
        return;
    // The round is set before the screen is pushed, because OnWillShow reads it without a null
    // check.
    Get().m_round = gameRound;
    Get().PushScreen();
}

void ReplayController::OnWillShow()
{
    using Mode = AbstractGameController;
    m_time = Mode::isTournamentMode() || Mode::isTeamPlayMode() ? 60s : 120s;
    m_timeController->SetTimerStartValue(m_time);
    // Unsubscribing first keeps a repeated show from registering the handlers twice, which would
    // count each tick double.
    m_timeController->TimeIsOut.Unsubscribe(this);
    m_timeController->OnTick.Unsubscribe(this);
    m_timeController->TimeIsOut.Subscribe(this, &ReplayController::TimeIsOut);
    m_timeController->OnTick.Subscribe(this, &ReplayController::OnTick);

    const auto game = m_round->Game();
    GetComponent<PlayerDataController>(m_playerPortrait)->SetPlayerData(UserMethods::Player(), true);
    GetComponent<PlayerDataController>(m_opponentPortrait)->SetPlayerData(game ? game->Opponent() : nullptr, true);
    ResetGame();
    SoundPlayer::Get().PlayStartSound();
    m_ticksPassed = 0;
}

void ReplayController::ResetGame()
{
    m_board = GameResultData::Instance()->board;
    ResetSide(m_player, m_round->MyMoves());
    ResetSide(m_opponent, m_round->OpponentMoves());
    // The value lies outside the range of shares from 0 to 1, so the first refresh starts a tween
    // whatever the share is.
    m_sliderTarget = -1;
    UpdateScoreSlider();
}

void ReplayController::ResetSide(Side& side, std::vector<Vantorra::GameRoundMove> moves)
{
    // PlaySide stops at the first move that is not yet due, so the moves must be in time order;
    // those with the same offset keep the order they came in.
    std::ranges::stable_sort(moves, {}, &Vantorra::GameRoundMove::TimeOffset);
    side = {.moves = std::move(moves)};
    // A side without moves counts as finished from the start, which keeps PlaySide from indexing
    // an empty list.
    side.lastMoveReached = side.moves.empty();
}

void ReplayController::Awake()
{
    ScreenController::Awake();
    // The offer's own buy button buys the feature; the replay starts as soon as it is bought.
    m_shopCellController->buyButton()->productPurchased.Subscribe(this, [this] { OnProductPurchased(true); });
}

void ReplayController::OnShown()
{
    m_isShown = true;
    const bool isOwned = UserMethods::HasInventory(GameFeature::Replay);
    SetActive(m_shopCellController->Item(), !isOwned);
    if (!isOwned)
        m_shopCellController->SetCell(GameFeature::Replay);
    if (m_board) {
        m_playerBoardController->ShowBoard(*m_board);
        m_opponentBoardController->ShowBoard(*m_board);
    }
    if (isOwned)
        StartTimer();
}

void ReplayController::StartTimer()
{
    m_timeController->StartCountDownTimer(m_time);
    m_timeController->PlaySound();
}

void ReplayController::OnTick(Seconds /*elapsed*/)
{
    ++m_ticksPassed;
    const int threshold = TimeController::MillisecondsAt(m_ticksPassed);
    PlaySide(m_player, *m_playerBoardController, threshold);
    PlaySide(m_opponent, *m_opponentBoardController, threshold);
    UpdateScoreSlider();
}

void ReplayController::PlaySide(Side& side, BoardController& boardView, int threshold) const
{
    // Several moves may fall due in one tick. With offsets 900, 950 and 1400, a threshold of 1000
    // plays the first two and leaves `next` at 2; the third waits for a threshold of at least
    // 1400, after which `next` equals the size and the flag ends the loop.
    while (!side.lastMoveReached && side.moves[side.next].TimeOffset <= threshold) {
        const Vantorra::GameRoundMove& move = side.moves[side.next];
        side.score += m_board ? m_board->TotalScoreForSequence(move.Sequence) : 0;
        ++side.wordCount;
        boardView.FlashSequence(move.Sequence);
        side.lastMoveReached = ++side.next == side.moves.size();
    }
}

void ReplayController::UpdateScoreSlider()
{
    m_playerScoreText->SetText(Framewell::LocalizationManager::Integer(m_player.score));
    m_opponentScoreText->SetText(Framewell::LocalizationManager::Integer(m_opponent.score));
    m_playerWordCountText->SetText(LocalizeCount("X WORDS", m_player.wordCount));
    m_opponentWordCountText->SetText(LocalizeCount("X WORDS", m_opponent.wordCount));

    const int sum = m_player.score + m_opponent.score;
    // Scores of 30 and 10 put the bar at 0.75; while neither side has scored it stands in the
    // middle, which also avoids dividing by zero.
    const qreal share = sum < 1 ? 0.5 : qreal(m_player.score) / sum;
    // Refreshed every tick, the bar would never arrive if each refresh began the tween again.
    if (std::exchange(m_sliderTarget, share) == share)
        return;
    // The old tween is dropped so that two do not pull at the bar, and the new one begins at the
    // present fill so that the bar does not jump.
    m_sliderTween.Kill();
    m_sliderTween = Tweens::Value(m_scoreSlider, m_scoreSlider->FillAmount(), share, kSliderTime,
                                  [slider = m_scoreSlider](qreal value) { slider->SetFillAmount(value); });
}

void ReplayController::TimeIsOut()
{
    // The tick sounds run on timers of their own, which would go on into the next round.
    StopTimer();
    Framewell::NavigationManager::Instance()->Pop();
}

void ReplayController::StopTimer()
{
    m_timeController->isTimeRunning = false;
    m_timeController->StopSound();
}

void ReplayController::OnWillHide()
{
    m_isShown = false;
    StopTimer();
    m_timeController->TimeIsOut.Unsubscribe(this);
    m_timeController->OnTick.Unsubscribe(this);
}

void ReplayController::BuyProduct()
{
    Engine::Shielded([&] { FeaturePurchase::Buy(GameFeature::Replay, {this, &ReplayController::OnProductPurchased}); });
}

void ReplayController::OnProductPurchased(bool success)
{
    // A purchase that is answered after the player has left must not start a replay out of view.
    if (!success || !m_isShown)
        return;
    SetActive(m_shopCellController->Item(), false);
    StartTimer();
}

} // namespace Vorlex
