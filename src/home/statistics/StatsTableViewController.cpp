/*
 * Feeds the word list and keeps the mini board and the score panel on the word in its middle.
 * GenerateMoves builds the lists from the shared record, SwapActiveContent picks the found or the
 * full one and reloads the table, and the table calls back for row heights and cells. Scrolling
 * and swapping both lead to ShowMove. Row 0 is a spacer, so rows run one ahead of moves: 5 moves
 * make 7 rows, and row 1 shows move 0.
 */
#include "home/statistics/StatsTableViewController.h"

#include "framework/lists/TableCells.h"
#include "game/record/GameResultData.h"
#include "game/round/AbstractGameController.h"
#include "gameserver/achievements/AchievementHelper.h"
#include "gameserver/achievements/ActionRules.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/statistics/StatsScrollViewCell.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"
#include "shop/purchases/FeaturePurchase.h"

#include <algorithm>

namespace Vorlex {

using namespace Engine;
using Vantorra::GameFeature;
using Vantorra::GameRoundMove;
using Moves = StatsTableViewController::Moves;

namespace {

// The spacers center the first and last word only while this is half the height of a word row.
constexpr int kHalfRowHeight = 25;

/// Decoded moves come without word and score, and the solver's words are in dictionary form.
Moves AsOnTheTiles(Moves moves)
{
    // The record's board must be set. The moves came in by value, so the caller's list keeps its
    // own words and scores.
    const Board& board = *GameResultData::Instance()->board;
    for (GameRoundMove& move : moves) {
        move.Word = QString::fromStdString(board.WordForSequence(move.Sequence));
        move.TotalScore = board.TotalScoreForSequence(move.Sequence);
    }
    return moves;
}

void SortBestFirst(Moves& moves)
{
    // Words with equal scores keep their order: scores of 9, 14 and 9 become 14, 9, 9, with the
    // two nines as they were.
    std::ranges::stable_sort(moves, std::greater(), &GameRoundMove::TotalScore);
}

// An empty result means that the word is not in the list, which differs from a word that scored 0.
std::optional<int> ScoreOf(const QString& word, const Moves& moves)
{
    const auto found = std::ranges::find(moves, word, &GameRoundMove::Word);
    return found == moves.end() ? std::nullopt : std::optional(found->TotalScore);
}

} // namespace

void StatsTableViewController::Awake()
{
    tableView->SetDataSource(this);
    tableView->OnScrolled.Subscribe(this, [this] { UpdateMiniBoard(); });
    // The row's own buy button buys the feature; what it bought shows at once.
    m_shopCellController->buyButton()->productPurchased.Subscribe(this, [this] { OnProductPurchased(true); });
}

Routine StatsTableViewController::FitSpacersOnceLaidOut()
{
    // The table's height is final only after layout, so this waits a frame and forces the layout
    // before measuring.
    co_await NextFrame();
    LayOutNow(Item());
    // In a table 200 high the spacer is 200 / 2 - 25 = 75, so a first row 50 high has its center
    // at 100, the middle of the table.
    m_emptyCellHeight = int(tableView->height() / 2 - kHalfRowHeight);
    tableView->ReloadData();
    // The list keeps its first word in place when the spacer above it grows.
    tableView->SetScrollY(0);
}

void StatsTableViewController::GenerateData()
{
    GenerateMoves();
    CheckBestWordAchievement();
}

void StatsTableViewController::GenerateMoves()
{
    GameResultData& record = *GameResultData::Instance();
    // Only a game against an opponent fills this list, and not always, so words from an earlier
    // round would otherwise remain.
    m_opponentMoves.clear();
    if (AbstractGameController::isGameAgainstOpponent())
        GenerateFoundWordsGameMode();
    else
        m_allFoundMoves = m_myMoves = record.listMoves;
    SortBestFirst(m_myMoves);
    SortBestFirst(m_allFoundMoves);

    // Sorts the record's own list, so its other readers get this order too; the tile words go into
    // a copy.
    SortBestFirst(record.listAllMoves);
    m_allMoves = AsOnTheTiles(record.listAllMoves);
}

void StatsTableViewController::GenerateFoundWordsGameMode()
{
    const Vantorra::GameRound& round = *GameResultData::Instance()->currentGameRound;
    m_myMoves = AsOnTheTiles(round.MyMoves());
    // In a normal game the opponent's words stay out until that side is done, while a team game
    // shows them at once.
    if (round.OpponentDone() || AbstractGameController::isTeamPlayMode())
        m_opponentMoves = AsOnTheTiles(round.OpponentMoves());

    m_allFoundMoves.clear();
    // Merges both sides without repeating a word. The player's moves go first, so a shared word
    // keeps the player's path: CAT, DOG and then DOG, SUN give CAT, DOG, SUN.
    for (const Moves* side : {&m_myMoves, &m_opponentMoves}) {
        for (const GameRoundMove& move : *side) {
            if (!ScoreOf(move.Word, m_allFoundMoves))
                m_allFoundMoves.push_back(move);
        }
    }
}

void StatsTableViewController::CheckBestWordAchievement() const
{
    // Both lists are sorted best first, so their fronts are the best words. Words are compared,
    // not scores, so another word with the same top score does not count. The empty checks must
    // come first, as front() needs an element.
    if (m_myMoves.empty() || m_allMoves.empty() || m_myMoves.front().Word != m_allMoves.front().Word)
        return;
    Vantorra::Ultimate::UpdateUltimateAchievement();
    if (!Vantorra::AchievementMethods::newlyCompletedAchievements().empty())
        Vantorra::AchievementHelper::ShowAchievementDetailPopup({});
}

void StatsTableViewController::SwapActiveContent(bool showAllWords)
{
    // Set before the reload, since ActiveMoves, and through it the row count and the cells,
    // depends on it.
    m_showAllWords = showAllWords;
    // Without the feature, the full list is covered by the shop row and cannot be scrolled, though
    // its first move still goes to the mini board and the score panel.
    const bool isLocked = showAllWords && !Vantorra::UserMethods::HasInventory(GameFeature::AllWords);
    SetActive(m_shopCellController->Item(), isLocked);
    if (isLocked)
        m_shopCellController->SetCell(GameFeature::AllWords);
    tableView->SetScrollEnabled(!isLocked);
    tableView->ReloadData();
    tableView->ScrollToRow(0);

    if (ActiveMoves().empty()) {
        m_boardMiniController->UnselectAll();
        m_summaryController->EmptySummary();
    } else {
        ShowMove(0);
    }
}

void StatsTableViewController::OnWillShow()
{
    SetActive(m_shopCellController->Item(), false);
}

qreal StatsTableViewController::GetHeightForRowInTableView(Table& table, int row)
{
    return IsSpacer(row) ? m_emptyCellHeight : table.HeightOf(m_cellTemplate);
}

TableCell* StatsTableViewController::GetCellForRowInTableView(Table& table, int row)
{
    // An empty list has two rows, both spacers, as row 1 is already past its end. Only the top one
    // carries text; the other is blanked because it may be a reused cell.
    if (IsSpacer(row)) {
        auto* spacer = table.Dequeue<Framewell::EmptyCellController>(m_emptyCellTemplate);
        const auto* hint = ActiveMoves().empty() ? "GAME_OVER_BEST_WORD_NO_WORDS" : "ROUND_STATS_SCROLL_HINT";
        spacer->SetText(row == 0 ? hint : "");
        return spacer;
    }

    const GameRoundMove& move = ActiveMoves()[row - 1];
    const auto mine = ScoreOf(move.Word, m_myMoves);
    // In the full list the right side counts as found with the word's full score. A word worth 12
    // that only the opponent found reads 0 and 12 among the found words, but 12 and 12 in the full
    // list, with the left side in the missed color both times.
    const auto other = m_showAllWords ? move.TotalScore : ScoreOf(move.Word, m_opponentMoves);
    auto* cell = table.Dequeue<StatsScrollViewCell>(m_cellTemplate);
    cell->SetCellData(move.Word, mine.value_or(m_showAllWords ? move.TotalScore : 0), other.value_or(0),
                      mine.has_value(), other.has_value());
    return cell;
}

void StatsTableViewController::UpdateMiniBoard()
{
    // A board that is not active keeps what is lit, so it would collect paths.
    if (ActiveMoves().empty() || !IsActiveAndEnabled())
        return;
    const int row = tableView->RowAt(tableView->ScrollY() + tableView->height() / 2);
    // Over a spacer the nearest word is taken: with 5 moves, rows 0 and 6 clamp to 1 and 5, which
    // are moves 0 and 4. The empty list has to return earlier, because clamp needs an upper bound
    // of at least 1 here.
    ShowMove(std::clamp(row, 1, int(ActiveMoves().size())) - 1);
}

void StatsTableViewController::ShowMove(int index)
{
    m_boardMiniController->UpdateMiniBoard(ActiveMoves()[index]);
    m_summaryController->UpdateSummary(ActiveMoves()[index]);
}

void StatsTableViewController::BuyProduct()
{
    Engine::Shielded([&] {
        FeaturePurchase::Buy(GameFeature::AllWords, {this, &StatsTableViewController::OnProductPurchased});
    });
}

// Reached from the shop row's button and from BuyProduct. Swapping again reads the inventory anew,
// which lifts the lock; on the found words nothing is needed, as the next swap checks it.
void StatsTableViewController::OnProductPurchased(bool success)
{
    // The player may have gone back to the found words while the purchase ran.
    if (success && m_showAllWords)
        SwapActiveContent(true);
}

} // namespace Vorlex
