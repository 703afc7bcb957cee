/*
 * Runs the tutorial round: two given words, then free play against the clock. OnWillShow resets
 * the state and lays the board, and OnShown starts the first instruction. An instruction shows a
 * popup, then leads to a demonstration of the word or to the timer. TouchEnded judges a trace by
 * m_tutorialState, which goes from FirstWord to SecondWord to FreePlay. The steps are coroutines
 * that overlap, so a touch that interrupts them stops them all and then starts what should follow.
 * m_isOver marks a round ended by time or by a skip, until the screen is shown again.
 */
#include "game/tutorial/TutorialViewController.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/core/Debug.h"
#include "framework/localization/LocalizeRich.h"
#include "game/feedback/ScoreController.h"
#include "game/record/GameResultData.h"
#include "game/rules/FileReader.h"
#include "game/rules/Solver.h"
#include "game/sound/SoundPlayer.h"
#include "home/main/MainViewController.h"
#include "home/newgame/NewGameController.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Transform.h"

#include <algorithm>

namespace Vorlex {

using namespace Engine;
using namespace std::chrono_literals;
using Framewell::Debug;
using Framewell::LocalizeRich;

namespace {

constexpr Seconds kFirstPopupDelay = 2s;
// For the later steps; the first waits for m_firstInstructionDue instead.
constexpr Seconds kPopupDelay = 0.2s;
constexpr Seconds kPopupShown = 5s;
constexpr Seconds kPopupFade = 0.4s;
constexpr Seconds kPopupDismissFade = 0.04s;
// Counts from the start of the popup's fade-out. With kCursorDelay on top, the cursor appears 2 +
// 1 = 3 s after the fade begins.
constexpr Seconds kDemonstrationDelay = 2s;
constexpr Seconds kCursorDelay = 1s;
constexpr Seconds kDemonstrationRepeat = 7s;
constexpr Seconds kMainSceneDelay = 2.75s;

/// A finger that a button or a popup over the board took is not for the round.
bool TouchBegan()
{
    return std::ranges::any_of(Input::Touches(),
                               [](const Touch& touch) { return touch.phase == TouchPhase::Began && !touch.isTaken; });
}

} // namespace

void TutorialViewController::Awake()
{
    AbstractGameController::Awake();
    // The board destroys its tiles after a skip or before the next board; a late tap must not reach them.
    boardController->OnTilesRemoved.Subscribe(this, [this] { m_currentWordTiles.clear(); });
}

void TutorialViewController::OnWillShow()
{
    m_instructionText->SetText({});
    SetActive(m_cursor, false);
    SetPopupAlpha(0);
    m_isPopupVisible = false;
    m_isOver = false;
    m_isTracing = false;

    // A round played before would otherwise lend its words, score and ink to this one.
    GameResultData::Instance()->ResetGameResultData();
    CreateBoard();
    ScoreController::UpdateScoreLabel(0);
    timeController->SetTimerStartValue(kFreePlayTime);

    m_tutorialState = TutorialState::FirstWord;
    // A point in time and not a duration: if the screen takes 0.5 s to come in, ShowInstruction
    // waits only the remaining 1.5 s.
    m_firstInstructionDue = Clock::Time() + kFirstPopupDelay;
    // Stays closed until PopupFadeOut has run to its end, so no trace can begin before the first
    // instruction has gone.
    boardController->inputDisabled = true;
    SoundPlayer::Get().PlayStartSound();
}

void TutorialViewController::OnShown()
{
    // Routines run only on a screen that is in view; the first instruction's wait began as the screen came in.
    ShowStep("XClick and drag to create a wordX", "<size=45>", false);
}

void TutorialViewController::CreateBoard()
{
    // The board's letters and the dictionary follow the board language, which only a round has set so far.
    Board::language = FileReader::StoredLanguage();
    FileReader::ReadDictionary();

    // A new object for each showing, so a holder of the previous round's board does not see it
    // change.
    board = std::make_shared<Board>();
    std::ranges::copy(TutorialBoards::letters(), board->tiles.begin());
    std::ranges::copy(TutorialBoards::points(), board->points.begin());
    std::ranges::copy(TutorialBoards::bonuses(), board->bonus.begin());
    wordController->ResetWordLabel();
    boardController->ShowBoard(*board);
    ResetMove();
    GameResultData::Instance()->board = board;
}

void TutorialViewController::ShowStep(const QString& key, const char* headlineSize, bool startTimer)
{
    StartRoutine(
        ShowInstruction(LocalizeRich(key, RichText::Markup(headlineSize), RichText::Markup("</size>\n")), startTimer));
}

// Follows m_tutorialState, so its result changes as soon as the state does; free play has no given
// word and gets an empty path.
TilePath TutorialViewController::WordIDs() const
{
    if (m_tutorialState == TutorialState::FirstWord)
        return TutorialBoards::firstWordIDs();
    if (m_tutorialState == TutorialState::SecondWord)
        return TutorialBoards::secondWordIDs();
    return {};
}

Routine TutorialViewController::ShowInstruction(RichText instruction, bool startTimer)
{
    // Closed again for each step; PopupFadeOut is what reopens it.
    boardController->inputDisabled = true;
    co_await (m_tutorialState == TutorialState::FirstWord ? m_firstInstructionDue - Clock::Time() : kPopupDelay);

    m_instructionText->SetRichText(instruction);
    if (m_tutorialState != TutorialState::FreePlay) {
        m_currentWordTiles.clear();
        // Kept in tracing order, which AnimateTiles relies on to move the cursor and draw the
        // lines.
        for (const int id : WordIDs())
            m_currentWordTiles.push_back(boardController->GetTileFromId(id));
        boardController->SetTutorialTiles(WordIDs(), true);
    }
    // Runs beside the wait below, so of the 5 s about 0.4 s go to fading in. The flag is set at
    // once, so a tap can dismiss a popup that is still appearing.
    StartRoutine(PopupFadeIn());
    m_isPopupVisible = true;
    co_await kPopupShown;

    // Cleared before the fade, or a tap during it would make Update start the timer or the
    // demonstration a second time.
    m_isPopupVisible = false;
    StartRoutine(PopupFadeOut(kPopupFade));
    if (startTimer)
        StartTimer();
    if (m_tutorialState != TutorialState::FreePlay)
        StartRoutine(DemonstrateLater());
}

Routine TutorialViewController::DemonstrateLater()
{
    co_await kDemonstrationDelay;
    StartRoutine(AnimateTiles(false));
}

void TutorialViewController::SetPopupAlpha(qreal alpha)
{
    // Fades the text's parent item, and with it everything that the popup contains.
    m_instructionText->parentItem()->setOpacity(alpha);
}

Routine TutorialViewController::PopupFadeIn()
{
    for (Seconds passed{}; passed < kPopupFade; passed += Clock::DeltaTime()) {
        SetPopupAlpha(passed / kPopupFade);
        co_await NextFrame();
    }
    // The loop ends short of the full value: with frames of 0.016 s its last alpha is about 0.96.
    SetPopupAlpha(1);
}

Routine TutorialViewController::PopupFadeOut(Seconds duration)
{
    for (Seconds passed{}; passed < duration; passed += Clock::DeltaTime()) {
        SetPopupAlpha(1 - passed / duration);
        co_await NextFrame();
    }
    SetPopupAlpha(0);
    // Stopping this routine early would leave the board closed. After the round is over it stays
    // closed on purpose.
    boardController->inputDisabled = m_isOver;
    // Needed when a tap dismissed the popup, since Update leaves the flag set; ShowInstruction has
    // already cleared it.
    m_isPopupVisible = false;
}

// Plays the word once over m_currentWordTiles, then starts itself anew after a pause, until
// StopAllRoutines ends the cycle.
Routine TutorialViewController::AnimateTiles(bool oneShot)
{
    co_await kCursorDelay;
    SetActive(m_cursor, true);
    // The size is read at every step because OnTilesRemoved may empty the list while the routine
    // waits.
    for (std::size_t i = 0; i < m_currentWordTiles.size(); ++i) {
        TileController* tile = m_currentWordTiles[i];
        // The cursor's move takes as long as the wait below, so it reaches the next tile about
        // when that tile is selected. The last tile has no move: four tiles make three.
        if (i + 1 < m_currentWordTiles.size())
            StartRoutine(AnimateCursor(tile->Position(), m_currentWordTiles[i + 1]->Position()));
        tile->AnimateSelect();
        if (i > 0)
            tile->ShowSelectLine(m_currentWordTiles[i - 1]->Position());
        co_await Seconds(m_tileAimationDelay);
    }
    StopDemonstration();
    boardController->ResetSelectionLines();
    if (oneShot)
        co_return;
    co_await kDemonstrationRepeat;
    StartRoutine(AnimateTiles(false));
}

Routine TutorialViewController::AnimateCursor(QPointF begin, QPointF finish)
{
    const Seconds delay(m_tileAimationDelay);
    for (Seconds passed{}; passed < delay; passed += Clock::DeltaTime()) {
        const qreal t = passed / delay;
        // Linear: a quarter of the way through the delay, the cursor is a quarter of the way
        // along. It stops just short of the end, and the next move begins exactly on the tile.
        SetWorldPosition(m_cursor, begin + (finish - begin) * t);
        co_await NextFrame();
    }
}

// Only restores the looks. Callers that interrupt a demonstration must stop the routines first, or
// the running one would select tiles again.
void TutorialViewController::StopDemonstration()
{
    SetActive(m_cursor, false);
    // The finger's own path keeps its looks.
    for (TileController* tile : m_currentWordTiles) {
        if (!tile->IsSelected()) {
            tile->ResetLine();
            tile->AnimateDeselect();
        }
    }
}

void TutorialViewController::Update()
{
    const bool isGuided = m_tutorialState == TutorialState::FirstWord || m_tutorialState == TutorialState::SecondWord;
    // The exchange comes last, so the flag is set only by a guided trace that has tiles. It lets
    // the interruption happen once per trace and not in every frame; TouchEnded clears it.
    if (isGuided && !currentMove.Sequence.empty() && !std::exchange(m_isTracing, true)) {
        StopAllRoutines();
        StopDemonstration();
    }
    if (m_isPopupVisible && TouchBegan()) {
        // Ends the wait in ShowInstruction, which would otherwise fade the popup again and start
        // the timer or the demonstration twice.
        StopAllRoutines();
        StopDemonstration();
        StartRoutine(PopupFadeOut(kPopupDismissFade));
        // The instruction is gone, so a guided step that only the tap closed shows its word all the same.
        if (m_tutorialState == TutorialState::FreePlay)
            StartTimer();
        else
            StartRoutine(DemonstrateLater());
    }
}

void TutorialViewController::TouchEnded()
{
    // A tap while the board takes no tiles ends an empty trace, and must not cancel what will take them again.
    if (currentMove.Sequence.empty() || m_isOver)
        return;
    m_isTracing = false;
    StopAllRoutines();
    StopDemonstration();
    if (m_tutorialState == TutorialState::FirstWord)
        CheckGivenWord(TutorialBoards::firstWord(), TutorialState::SecondWord);
    else if (m_tutorialState == TutorialState::SecondWord)
        CheckGivenWord(TutorialBoards::secondWord(), TutorialState::FreePlay);
    else if (m_tutorialState == TutorialState::FreePlay)
        CheckFreeWord();
    // Must come last, as the checks read the word and its tiles from currentMove.
    ResetMove();
}

void TutorialViewController::CheckGivenWord(std::string_view word, TutorialState next)
{
    // Compares the text and not the tile ids. The given word is UTF-8 and has to be decoded first.
    if (currentMove.Word != QString::fromUtf8(word.data(), qsizetype(word.size()))) {
        SoundPlayer::Get().PlayErrorSound();
        AnimateFailFeedback();
        // TouchEnded has stopped the cycle, so a wrong word has to start it again.
        StartRoutine(AnimateTiles(false));
        return;
    }
    const bool isFirst = next == TutorialState::SecondWord;
    Debug::Log(isFirst ? "first word found" : "second word found");
    // Must precede the change of state: WordIDs would otherwise return the next word's tiles, and
    // these would stay marked.
    boardController->SetTutorialTiles(WordIDs(), false);
    // Set before ShowStep, whose routine takes its delay and its tiles from the state.
    m_tutorialState = next;
    if (isFirst) {
        ShowStep("XGreat!XYou can connect letters in any direction", "<size=60>", false);
        AddWord();
    } else {
        AddWord();
        ShowStep("XPerfect!XNow try to find as many words as you can before time runs out!", "<size=60>", true);
    }
    SoundPlayer::Get().PlayCorrectSound(isFirst ? 1 : 2);
}

void TutorialViewController::CheckFreeWord()
{
    // The dictionary comes first, so only a real word is checked for being a repeat; a repeat is
    // neither rejected nor scored here.
    if (!Solver::LookUpWordDawg(board->GetWordWithoutSpecialCharacters(currentMove.Sequence)))
        WordRejected();
    else if (!IsWordAlreadyFound())
        WordFound();
}

void TutorialViewController::AddWord()
{
    GameResultData& record = *GameResultData::Instance();
    // The score has to be in the move before the record receives it, and the label is updated from
    // the record's total afterwards.
    currentMove.TotalScore = board->TotalScoreForSequence(currentMove.Sequence);
    record.AddFoundWord(currentMove);
    ShowScore(record.totalScore);
}

void TutorialViewController::ShowScore(int totalScore)
{
    ScoreController::UpdateScoreLabel(totalScore);
}

void TutorialViewController::StartTimer()
{
    // Unsubscribing first keeps a single subscription, so that a repeated start cannot end the
    // round twice.
    timeController->TimeIsOut.Unsubscribe(this);
    timeController->TimeIsOut.Subscribe(this, &TutorialViewController::HandleTimeIsOut);
    timeController->StartCountDownTimer(kFreePlayTime);
    timeController->PlaySound();
}

void TutorialViewController::HandleTimeIsOut()
{
    // From here on TouchEnded ignores a trace that is still under the finger, and SkipTutorial
    // does nothing.
    m_isOver = true;
    timeController->StopSound();
    // Done with the tutorial, the player goes home from its results, not back to the pages it was started from.
    MainViewController::PutUnderTop();
    HandleGameOver();
}

void TutorialViewController::SkipTutorial()
{
    Engine::Shielded([&] {
        // A second tap on skip, or a skip after the time has run out, ends here.
        if (std::exchange(m_isOver, true))
            return;
        // A pending instruction or demonstration could otherwise still start the timer or select
        // tiles while they drop.
        StopAllRoutines();
        TessaroConnector::FilePersistantManager::SetTutorialPlayed();
        // Neither the clock nor a trace may open a screen of its own behind the one that follows.
        timeController->isTimeRunning = false;
        boardController->inputDisabled = true;
        boardController->AnimateDropTiles();
        SoundPlayer::Get().PlayEndSound();
        timeController->StopSound();
        SetActive(m_cursor, false);
        boardController->ResetSelectionLines();
        // The wait leaves the dropping tiles in view before the next screen opens.
        Invoke(&TutorialViewController::ShowMainScene, kMainSceneDelay);
    });
}

void TutorialViewController::ShowMainScene()
{
    timeController->StopSound();
    NewGameController::Open();
    // Skipped, the tutorial is over: back from New game leads home.
    MainViewController::PutUnderTop();
}

void TutorialViewController::OnWillHide()
{
    StopAllRoutines();
    timeController->isTimeRunning = false;
    timeController->StopSound();
    // Undoes the subscription of StartTimer, so that a time-out cannot open the results for a
    // screen that has gone.
    timeController->TimeIsOut.Unsubscribe(this);
}

} // namespace Vorlex
