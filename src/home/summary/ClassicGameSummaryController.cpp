/*
 * Shows a two-player game between its rounds and after its end, and starts, resigns or rematches
 * it. Open hands over the game, OnWillShow swaps it for the cached copy and fills the view, and
 * OnShown starts two feeds of changed copies, a repeating server read and the game-list event,
 * which both end in SwitchRounds. OnHidden stops both feeds. A tap on play asks the server first
 * and raises m_isAskingToPlay; the answer and a timer then race, the first to arrive lowers the
 * flag and goes on, and the other finds it lowered and does nothing.
 */
#include "home/summary/ClassicGameSummaryController.h"

#include "connector/messages/ServerError.h"
#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "gameserver/achievements/AchievementHelper.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/model/games/GameHelper.h"
#include "home/chat/ChatButtonController.h"
#include "home/header/HeaderController.h"
#include "platform/engine/Shielded.h"

namespace Vorlex {

using namespace Framewell;
using namespace Vantorra;

namespace {
// The first server read comes one second after the screen is shown; later ones follow at
// refreshFrequency.
constexpr Engine::Seconds kFirstRefresh{1};
/// How long a round waits for the server's word on its game: a queue that waits out a failed network, or a slow
/// server, must not keep a player from a round that may be played offline.
constexpr Engine::Seconds kPatienceBeforeRound{3};
} // namespace

void ClassicGameSummaryController::Open(const std::shared_ptr<Game>& game)
{
    // During a navigation action the call is dropped, not queued, and the stored game stays
    // untouched.
    if (NavigationManager::Instance()->IsRunningAction())
        return;
    // Stored before the push, because OnWillShow dereferences game.
    Get().game = game;
    Get().PushScreen();
}

void ClassicGameSummaryController::SwitchRounds(std::shared_ptr<Game> newGame)
{
    // The callers here check newGame for null, since the rest of the class dereferences game
    // unchecked. It is replaced first, so that the view and the won-or-lost check both work on the
    // new copy.
    game = std::move(newGame);
    SetViewData();
    CheckWonOrLostGames();
}

void ClassicGameSummaryController::OnWillShow()
{
    // The cache is read first, so that the shared result data, the title and the chat count below
    // all come from the same copy.
    ReadGameFromCache();
    GameResultData::Instance()->game = game;
    GameResultData::Instance()->currentGameRound = game->CurrentRound();
    if (const auto verdict = Verdict())
        View()->HeaderTitle = *verdict;
    SetViewData();

    Engine::GetComponent<ChatButtonController>(HeaderController::Instance()->GetButton(HeaderButtonOption::Chat))
        ->SetGameChatNotification(Vantorra::GameHelper::GetNumberOfUnreadChatMessages(game->chatConversation), game);
}

void ClassicGameSummaryController::ReadGameFromCache()
{
    // A game missing from the cache leaves the member as it was, so this never makes it null.
    if (auto cached = GameMethods::GetGameFromCache(game->id))
        game = std::move(cached);
}

std::optional<QString> ClassicGameSummaryController::Verdict() const
{
    // An empty title is still a value: it clears the header for a running game, whereas nullopt
    // leaves it alone.
    if (game->state == GameState::RUNNING)
        return QString();
    if (game->DidPlayerWin())
        return "YOU WON!";
    if (game->DidPlayerLose())
        return "YOU LOST!";
    if (game->IsGameDraw())
        return "IT'S A DRAW";
    return std::nullopt;
}

void ClassicGameSummaryController::OnShown()
{
    AchievementHelper::CheckAchivementsForGame(*game);
    if (!AchievementMethods::newlyCompletedAchievements().empty())
        AchievementHelper::ShowAchievementDetailPopup();

    // A show that overtakes a hide comes without OnHidden in between.
    CancelInvoke(&ClassicGameSummaryController::RefreshGameSummaryView);
    InvokeRepeating(&ClassicGameSummaryController::RefreshGameSummaryView, kFirstRefresh, refreshFrequency);
    // Between the reads, the game follows every answer that brings games, as home does.
    GameMethods::GameListRefreshedEvent().Unsubscribe(this);
    GameMethods::GameListRefreshedEvent().Subscribe(this, &ClassicGameSummaryController::TakeCachedGame);
    CheckWonOrLostGames();
}

// Runs on each game-list event. Comparing lastUpdated keeps an unchanged copy from refilling the
// view and repeating the won-or-lost check.
void ClassicGameSummaryController::TakeCachedGame()
{
    const auto cached = GameMethods::GetGameFromCache(game->id);
    if (cached && cached->lastUpdated != game->lastUpdated && NavigationManager::Instance()->IsActiveView(View()))
        SwitchRounds(cached);
}

void ClassicGameSummaryController::RefreshGameSummaryView()
{
    const auto takeIfChanged = [this](const std::shared_ptr<Game>& updatedGame, const auto&) {
        // A late answer must not open the rematch offer over another screen.
        const bool isInView = NavigationManager::Instance()->IsActiveView(View());
        // The shown game may have been replaced while the request was under way, so the id is
        // compared as well as the time.
        if (isInView && updatedGame && updatedGame->id == game->id && updatedGame->lastUpdated != game->lastUpdated)
            SwitchRounds(updatedGame);
    };
    GameMethods::GetGame(game->id, {this, takeIfChanged});
}

void ClassicGameSummaryController::OnHidden()
{
    CancelInvoke(&ClassicGameSummaryController::RefreshGameSummaryView);
    GameMethods::GameListRefreshedEvent().Unsubscribe(this);
    // A wait left running would start a round after the player has gone. With the flag lowered
    // too, a late server answer is dropped at the top of PlayIfStillToPlay.
    CancelInvoke(&ClassicGameSummaryController::PlayWithoutAnswer);
    m_isAskingToPlay = false;
}

void ClassicGameSummaryController::OnPlayClicked()
{
    Engine::Shielded([&] {
        // The exchange returns the old value: the first tap finds false and goes on, a second one
        // before the answer finds true and leaves, so only one request is under way.
        if (std::exchange(m_isAskingToPlay, true))
            return;
        gameSummaryBottomController->HoldPlayButton();
        GameMethods::GetGameAtOnce(game->id, {this, &ClassicGameSummaryController::PlayIfStillToPlay});
        Invoke(&ClassicGameSummaryController::PlayWithoutAnswer, kPatienceBeforeRound);
    });
}

void ClassicGameSummaryController::PlayIfStillToPlay(const std::shared_ptr<Game>& answer,
                                                     const TessaroConnector::ErrorPtr& error)
{
    // A lowered flag means that the wait ran out and the round was started, or that the screen was
    // hidden.
    if (!std::exchange(m_isAskingToPlay, false))
        return;
    CancelInvoke(&ClassicGameSummaryController::PlayWithoutAnswer);
    if (!answer || answer->id != game->id) {
        SetViewData();
        // The server refused to show the game; its round would be refused as well.
        if (std::dynamic_pointer_cast<const TessaroConnector::ServerError>(error))
            View()->ShowConnectionErrorPopup();
        else
            StartGame(AbstractGameController::GameMode::NormalGame);
        return;
    }

    // Taken from the old copy before SwitchRounds replaces it. Rounds count from 0: with
    // wanted->round at 1, the answer needs at least two rounds, and its second must be done by the
    // player while the device's own is not.
    const auto wanted = game->CurrentRound();
    const bool isPlayedElsewhere = wanted && std::size_t(wanted->round) < answer->rounds.size()
        && answer->rounds[wanted->round]->MeDone() && !wanted->MeDone();
    SwitchRounds(answer);
    // If neither branch applies, for instance because the opponent is to move, the refreshed view
    // is all the player gets.
    if (isPlayedElsewhere)
        View()->ShowPopup(SingleButtonAlertData(Localize("ROUND_PLAYED_ON_ANOTHER_DEVICE"), {}, Localize("OK")));
    else if (IsRoundToPlay(*game))
        StartGame(AbstractGameController::GameMode::NormalGame);
}

void ClassicGameSummaryController::PlayWithoutAnswer()
{
    // Lowering the flag here makes an answer that comes after the wait return at once, so the
    // round is not started twice.
    if (!std::exchange(m_isAskingToPlay, false))
        return;
    SetViewData();
    StartGame(AbstractGameController::GameMode::NormalGame);
}

void ClassicGameSummaryController::UpdateWonLostUI()
{
    if (game->DidPlayerWin())
        return;
    // An ordinary loss keeps this title. A draw is tested before a resignation, so it wins if both
    // should hold.
    QString title = Localize("REMATCH_ALERT_TITLE_LOST");
    if (game->IsGameDraw())
        title = Localize("MAIN_COMPLETED_GAME_DRAW");
    else if (game->DidOpponentResign())
        title = Localize("X resigned", OpponentNameOf(*game));
    Ask(title, {}, "Rematch", {this, &ClassicGameSummaryController::RematchConfirmButtonDelegate});
}

void ClassicGameSummaryController::OnResignClicked()
{
    Engine::Shielded([&] {
        Ask(Localize("Resign"), Localize("Are you sure you want to resign from this game?"), "Resign",
            {this, &ClassicGameSummaryController::ResignConfirmButtonCallback});
    });
}

void ClassicGameSummaryController::OnRematchClicked()
{
    Engine::Shielded([&] {
        Ask(Localize("Rematch"), Localize("Invite X to a game?", OpponentNameOf(*game)), "Rematch",
            {this, &ClassicGameSummaryController::RematchConfirmButtonDelegate});
    });
}

// The title and body come already localized, and the title is upper-cased here; confirmKey is
// still a key and is localized here.
void ClassicGameSummaryController::Ask(const QString& title, const QString& body, const QString& confirmKey,
                                       Engine::Callback<> onConfirm)
{
    MessageChoiceAlertData popup(LocalizationManager::ToUpper(title), body, Localize(confirmKey), Localize("Cancel"));
    popup.OnConfirm = std::move(onConfirm);
    View()->ShowPopup(popup);
}

void ClassicGameSummaryController::ResignConfirmButtonCallback()
{
    GameMethods::ResignGame(game->id);
    ReadGameFromCache();
    NavigationManager::Instance()->Pop();
}

void ClassicGameSummaryController::RematchConfirmButtonDelegate()
{
    if (const auto opponent = game->Opponent())
        GameMethods::SendGameInvite(opponent->userId, game->language);
    // Switched off at once, without waiting for the invite to appear among the cached requests
    // that IsInviteSentFor reads.
    gameSummaryBottomController->SetRematchButtonInteractable(false);
}

} // namespace Vorlex
