#pragma once

#include "framework/core/BehaviourBase.h"
#include "game/board/TileController.h"
#include "game/rules/Board.h"
#include "platform/engine/Event.h"

#include <QQmlComponent>

#include <span>
#include <vector>

Q_MOC_INCLUDE("game/feedback/WordController.h")
Q_MOC_INCLUDE("game/round/AbstractGameController.h")

namespace Vorlex {

class AbstractGameController;
class WordController;

/// The sixteen tiles on screen and the path that is traced over them. Its item holds the tiles and nothing else.
class BoardController : public Framewell::BehaviourBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* tileTemplate MEMBER m_tileTemplate)
    Q_PROPERTY(QQuickItem* lineHolder MEMBER m_lineHolder)
    Q_PROPERTY(Vorlex::AbstractGameController* gameController MEMBER m_gameController)
    Q_PROPERTY(Vorlex::WordController* wordController MEMBER m_wordController)

public:
    /// The three steps below in one.
    void ShowBoard(const Grid& board);

    /// Replaces the tiles by sixteen blank ones, and takes input again.
    void CreateBoard();
    void SetButtonData(std::span<const char16_t> letterList, std::span<const int> pointList);
    void SetTileAppearance(std::span<const char16_t> bonusList);

    /// Also ends the trace and whatever was still to happen to the tiles.
    void RemoveExistingTiles();

    /// By id; empty while there is no board.
    [[nodiscard]] std::span<TileController* const> Tiles() const { return m_tileArray; }

    /// Null for an id that is not on the board.
    [[nodiscard]] TileController* GetTileFromId(int id) const;

    /// Lights a path at once, and clears the board half a second later.
    void FlashSequence(TilePath sequence);

    /// Lights a path tile by tile, and then clears the board.
    void FlashSequenceAnimated(TilePath sequence);
    static constexpr Engine::Seconds kFlashStep{0.05};

    void UnselectAll();
    void UnselectAllDelayed(Engine::Seconds delay);
    void ResetSelectionLines();
    void SetTutorialTiles(TilePath tutorialWord, bool isSet);

    /// Lets the tiles fall off the screen, and then removes them.
    void AnimateDropTiles();

    /// No tile of this board can be hit any more.
    void DisableTileInput();

    // Tracing. A path steps only between neighbours, holds a tile once, and never gets shorter.
    [[nodiscard]] bool CanSelectTile(const TileController& tile) const;
    void TrySelect(TileController& tile);
    void ReleaseTouch();
    [[nodiscard]] bool IsTracing() const { return m_selectedTiles > 0; }

    /// While set, no tile joins a path.
    bool inputDisabled = false;

    Engine::Event<> OnTilesRemoved;

private:
    Engine::Routine FlashSequenceAnimatedRoutine(std::vector<int> sequence);
    void FlashTile(int id);
    void DeselectTiles();
    void DropTiles();
    void BeginWord(const TileController& firstTile);
    void SelectTile(TileController& tile);
    void UpdateTileTouchAreas();

    QQmlComponent* m_tileTemplate = nullptr;
    QQuickItem* m_lineHolder = nullptr;
    AbstractGameController* m_gameController = nullptr; ///< None on a board that is only looked at.
    WordController* m_wordController = nullptr;

    std::vector<TileController*> m_tileArray;
    TileController* m_lastSelectedTile = nullptr;
    int m_selectedTiles = 0;
};

} // namespace Vorlex
