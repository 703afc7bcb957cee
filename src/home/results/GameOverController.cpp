/*
 * Runs the results screen from the shared GameResultData record. OnWillShow notes the starting
 * experience, completes the record, sends the round and fills the labels, in that order; OnShown
 * then starts the bars, marks the best word and begins the delay before the player may continue.
 * Close picks the next screen from m_isRefused and m_levelReached. The answer to a sent round may
 * come much later, and OnRoundAnswered changes those two fields if it refuses the round still on
 * show.
 */
#include "home/results/GameOverController.h"

#include "account/facebook/FacebookSharing.h"
#include "connector/messages/Utils.h"
#include "framework/core/Numbers.h"
#include "framework/core/SocialManager.h"
#include "framework/localization/LocalizationManager.h"
#include "game/record/GameResultData.h"
#include "game/round/AbstractGameController.h"
#include "game/round/KeptRound.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/tournaments/TournamentMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/levelup/LevelUpController.h"
#include "home/results/RoundResults.h"
#include "home/statistics/StatsController.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Stage.h"
#include "platform/native/Storage.h"

#include <ranges>

namespace Vorlex {

using namespace Engine;
using Framewell::Localize;
using Framewell::LocalizeCount;
using Vantorra::TournamentHelper;
using Vantorra::UserMethods;
using Mode = AbstractGameController;

namespace {

constexpr auto kScreenshotName = "vorlex.png";

GameResultData& Record()
{
    return *GameResultData::Instance();
}

// Takes the top half, so a window 1920 pixels high gives 960 rows, and drops the alpha channel.
// The path's suffix selects the image format. False means that the save failed.
bool SaveUpperHalfOfScreen(const QString& path)
{
    const QImage screen = Stage::Get().Window().grabWindow();
    return screen.copy(0, 0, screen.width(), screen.height() / 2).convertToFormat(QImage::Format_RGB888).save(path);
}

} // namespace

void GameOverController::OnWillShow()
{
    m_continueEnabled = false;
    // Must be read before SubmitRound: sending applies the result at once, and the experience bar
    // adds the round's gain to this value itself. Read later, the gain would count twice.
    Record().startXp = float(UserMethods::GetCurrentExperience());
    PrepareStatistics();
    SubmitRound();
    m_gameOverStats->ResetView();
    ShowRound();
}

void GameOverController::PrepareStatistics()
{
    // Without an opponent's game the record gets a made-up game and round here, which ShowRound
    // and Close use later.
    if (!Mode::isGameAgainstOpponent())
        RoundResults::MakeDummyGame(Record());
    if (!Mode::isTournamentMode())
        return;

    // Sending the result enters it in the leaderboard, so the climb is worked out first.
    m_state = TournamentHelper::ClimbingState::Unchanged;
    m_climbingWindow = TournamentHelper::GetPlacementWindow(m_state, Record().totalScore,
                                                            Vantorra::TournamentMethods::dailyLeaderboard());
}

void GameOverController::SubmitRound()
{
    m_levelReached.reset();
    m_isRefused = false;
    SetActive(m_clickToContinueText, false);
    SetActive(m_submittingText, !Mode::isPracticeMode());
    if (Mode::isPracticeMode())
        return;

    // Asked before the result is sent, while the player's experience is still without this round's
    // gain. The gain is cut to a whole number as in RoundResults::FromRecord, so 48.7 counts as 48
    // in both.
    if (UserMethods::WillLevelUp(Framewell::Numbers::TruncatedTo<int>(Record().GetXPGained())))
        m_levelReached = UserMethods::GetNextLevel().level;
    // Holds on to this very round, since the shared record may describe another one by the time
    // the answer arrives.
    const auto sent = Record().currentGameRound;
    RoundResults::Send(Record(),
                       {this, [this, sent](const auto&, const auto& error) { OnRoundAnswered(sent, error); }});
    // The result waits in the queue's own store now; kept as well, a restart would send it again.
    if (const auto player = UserMethods::Player(); player && !Mode::isTutorialMode())
        KeptRounds::Forget(player->userId);
}

void GameOverController::OnRoundAnswered(const std::shared_ptr<Vantorra::GameRound>& sent,
                                         const TessaroConnector::ErrorPtr& error)
{
    using TessaroConnector::ServerError;
    if (!TessaroConnector::Utils::IsServerError(error, ServerError::ROUND_ALREADY_PLAYED))
        return;
    // Refused after the player has gone on, the round shows as the server has it wherever its game shows.
    const bool isShowingIt =
        Record().currentGameRound == sent && Framewell::NavigationManager::Instance()->IsActiveView(View());
    Framewell::SingleButtonAlertData popup(Localize("ROUND_PLAYED_ON_ANOTHER_DEVICE"), {}, Localize("OK"));
    if (isShowingIt) {
        // Sends Close to the server's round and stops OnWillHide from storing personal bests.
        // Clearing the level also keeps the badge off the experience bar if the answer comes
        // before OnShown.
        m_isRefused = true;
        m_levelReached.reset();
        popup.OnConfirm = {this, &GameOverController::ShowServersRound};
    }
    View()->ShowPopup(popup);
}

// Prefers the cached game to the record's and uses the round's number as a zero-based index. With
// three rounds, number 1 opens the second; number 3, or a game missing from the cache, falls back
// to the record's own round.
void GameOverController::ShowServersRound()
{
    const auto& record = Record();
    const auto game = record.game ? Vantorra::GameMethods::GetGameFromCache(record.game->id) : nullptr;
    const auto index = record.currentGameRound ? std::size_t(record.currentGameRound->round) : 0;
    if (game && index < game->rounds.size())
        StatsController::Open(game, game->rounds[index]);
    else
        StatsController::Open(record.game, record.currentGameRound);
}

void GameOverController::ShowRound()
{
    const GameResultData& record = Record();
    m_titleText->SetText(Localize(StatsController::TitleOf(record.currentGameRound.get())));
    m_wordsFound->SetText(Framewell::LocalizationManager::Integer(record.numberOfRightWords));
    m_allWords->SetText("/" + Framewell::LocalizationManager::Integer(record.allWords.size()));
    m_boardController->ShowBoard(*record.board);

    const auto best = record.GetMoveWithMostPoints();
    // The no-break space keeps number and unit together, so "12 POINTS" isn't split over two
    // lines.
    m_bestWordText->SetText(best ? best->Word + " - "
                                    + LocalizeCount("X POINTS", best->TotalScore).replace(QChar::Space, QChar::Nbsp)
                                 : Localize("GAME_OVER_BEST_WORD_NO_WORDS"));
    m_twitterButton->SetInteractable(best.has_value());
}

void GameOverController::OnShown()
{
    // Set before the routine starts, because its first bar reads the flag.
    m_gameOverStats->didLevelUp = m_levelReached.has_value();
    if (IsActiveAndEnabled())
        StartRoutine(m_gameOverStats->BarAnimationController());
    SelectBestWord();
    StartRoutine(AllowContinueLater());
}

void GameOverController::SelectBestWord()
{
    const auto best = Record().GetMoveWithMostPoints();
    if (!best)
        return;

    const TileController* previous = nullptr;
    // Takes at most as many ids as the word has characters, even if the sequence is longer. For
    // "CAT" the second tile draws its line back to the first and the third to the second; the
    // first has none.
    for (const int id : best->Sequence | std::views::take(best->Word.size())) {
        TileController* tile = m_boardController->GetTileFromId(id);
        tile->SetSelected(true);
        tile->AnimateSelect();
        if (previous)
            tile->ShowSelectLine(previous->Position());
        previous = tile;
    }
}

Routine GameOverController::AllowContinueLater()
{
    // This is a plain delay, not a wait for the server: the submitting text gives way after it
    // even if no answer has come.
    co_await Seconds(m_continueDelayTime);
    m_continueEnabled = true;
    SetActive(m_submittingText, false);
    SetActive(m_clickToContinueText, true);
}

void GameOverController::Close()
{
    Engine::Shielded([&] {
        if (!m_continueEnabled)
            return;
        if (Mode::isTournamentMode())
            StatsController::SetTournamentStats(m_state, m_climbingWindow);
        // A refusal comes before a level-up, because the level was reckoned from a result that the
        // server turned down.
        if (m_isRefused)
            ShowServersRound();
        else if (m_levelReached)
            LevelUpController::Open(*m_levelReached, false);
        else
            StatsController::Open(Record().game, Record().currentGameRound);
    });
}

void GameOverController::PostOnFacebookWall()
{
    Engine::Shielded([&] {
        Vantorra::TessaroEvents::LogEvent(Vantorra::Event::GuiInteraction, "GameOverController",
                                          "ShareBestWordOnFBWall");
        const auto best = Record().GetMoveWithMostPoints();
        // Without a best word the post is still requested, with a single blank for the word;
        // ShareOnTwitter does nothing then.
        FacebookSharing::PostBestWordOnFBWall(best ? best->Word : " ", int(Record().listMoves.size()));
    });
}

void GameOverController::ShareOnTwitter()
{
    Engine::Shielded([&] {
        if (const auto best = Record().GetMoveWithMostPoints())
            StartRoutine(ShareWithScreenshot(best->Word));
    });
}

// The word is taken by value, as the routine outlives the caller's local best move. The grab waits
// for the end of the frame, so that it follows the drawing; if saving fails, the tweet goes
// without a picture.
Routine GameOverController::ShareWithScreenshot(QString bestWord)
{
    co_await EndOfFrame();
    const bool isSaved = SaveUpperHalfOfScreen(GetImagePath());
    co_await NextFrame();
    Framewell::SocialManager::Instance()->TwitterShare(Localize("X was my best word. Challenge me!", bestWord), {},
                                                       isSaved ? std::optional(GetImagePath()) : std::nullopt);
}

QString GameOverController::GetImagePath()
{
    return Platform::Storage::Get().InternalDirectory() + "/" + kScreenshotName;
}

} // namespace Vorlex
