#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <QColor>
#include <QQmlComponent>

namespace Vantorra {
struct GameRoundMove;
}

namespace Vorlex {

class TileMiniController;

/// A read-only board that shows the letters of the round's record and lights the tiles of one move.
class BoardMiniController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* tileTemplate MEMBER m_tileTemplate)
    Q_PROPERTY(QQuickItem* parentContent MEMBER m_parentContent)
    Q_PROPERTY(QColor unlitLetterColor MEMBER m_unlitLetterColor)
    Q_PROPERTY(QColor litLetterColor MEMBER m_litLetterColor)

public:
    /// Replaces the tiles by sixteen blank ones.
    void CreateBoard();
    void SetTinyBoardButtonData();

    /// Lights one tile of the move's path for each character of its word, and no other.
    void UpdateMiniBoard(const Vantorra::GameRoundMove& move);
    /// On an inactive board only the letters change.
    void UnselectAll();
    void SetDefaultTextColorMiniBoard();
    void UnselectAllTiles();

    /// Null for an id that is not on the board.
    [[nodiscard]] TileMiniController* GetTileFromId(int id) const;

private:
    QQmlComponent* m_tileTemplate = nullptr;
    QQuickItem* m_parentContent = nullptr;
    QColor m_unlitLetterColor;
    QColor m_litLetterColor;
    std::vector<TileMiniController*> m_tileArray;
};

} // namespace Vorlex
