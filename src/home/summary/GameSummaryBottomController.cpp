/*
 * Turns a game's state into the summary's buttons and the text by its totals. SetButtonStates
 * decides which buttons show and which can be tapped, asking the cached game lists whether a
 * rematch invite is already out. The free functions hold the rules that the summary screens share.
 */
#include "home/summary/GameSummaryBottomController.h"

#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/games/GameMethods.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using namespace Engine;
using namespace Framewell;
using namespace Vantorra;

namespace {
/// A state without a name that the server may send for a running game.
constexpr auto kAlsoRunning = GameState(3);
} // namespace

bool ShowsAsResigned(const Game& game)
{
    return game.IsFinished() && game.IsGameResigned();
}

bool IsRoundToPlay(const Game& game)
{
    // A game may have no current round, so the pointer is tested before MeDone is asked.
    const auto round = game.CurrentRound();
    return (game.state == GameState::RUNNING || game.state == kAlsoRunning) && round && !round->MeDone();
}

QString OpponentNameOf(const Game& game)
{
    return game.Opponent() ? game.Opponent()->usernameStripped().value_or(QString()) : QString();
}

void GameSummaryBottomController::SetButtonStates(const Game& game)
{
    const bool isRunning = game.state == GameState::RUNNING || game.state == kAlsoRunning;
    // A finished game offers a rematch only if it has an opponent who has no open invite yet; for
    // an unfinished one the button stays enabled.
    SetRematchButtonInteractable(!game.IsFinished() || (game.Opponent() && !IsInviteSentFor(game.Opponent()->userId)));
    // In a state that is neither running nor finished, the visibility and the play button stay as
    // they were.
    if (!isRunning && !game.IsFinished())
        return;

    SetActive(m_playButton, isRunning);
    SetActive(m_resignButton, isRunning);
    if (m_rematchButton)
        SetActive(m_rematchButton, !isRunning);

    const auto round = game.CurrentRound();
    const bool canPlay = round && !round->WaitingForOpponent();
    // While the opponent is to move, the button stays visible but disabled and reads as waiting.
    m_playButton->SetInteractable(canPlay);
    GetComponentInChildren<Label>(m_playButton)
        ->SetText(canPlay ? LocalizationManager::ToUpper(Localize("Play")) : Localize("WAITING"));
}

void GameSummaryBottomController::SetTotalText(const Game& game)
{
    QString text = Localize("TOTAL");
    if (ShowsAsResigned(game)) {
        // In a resigned game the side that gave up has 0: at 300 to 0 the text names the opponent
        // as the one who resigned, at 0 to 300 it is the player's own resignation.
        text = game.MyScore() != 0 ? Localize("GAME_SUMMARY_RESIGN_OPPONENT_FORMAT", OpponentNameOf(game))
                                   : Localize("REMATCH_ALERT_TITLE_LOST_RESIGN");
        text = LocalizationManager::ToUpper(text);
    }
    EmojiTextExtension::DoEmojiText(m_totalText, text);
}

void GameSummaryBottomController::SetRematchButtonInteractable(bool active)
{
    if (m_rematchButton)
        m_rematchButton->SetInteractable(active);
}

bool GameSummaryBottomController::IsInviteSentFor(qint64 opponentID)
{
    // Requests without an opponent are passed over.
    return std::ranges::any_of(GameMethods::GetAllGameListsFromCache().Requests, [opponentID](const auto& request) {
        return request->Opponent() && request->Opponent()->userId == opponentID;
    });
}

} // namespace Vorlex
