#pragma once

#include "game/board/TileTouchAreaController.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/controls/Label.h"

namespace Vorlex {

/// One letter tile of a board: its looks, the line to the tile before it, and its fall at the end of a round.
class TileController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* letterLabel MEMBER m_letterLabel)
    Q_PROPERTY(Engine::Label* scoreLabel MEMBER m_scoreLabel)
    Q_PROPERTY(Engine::Label* badgeLabel MEMBER m_badgeLabel)
    Q_PROPERTY(QQuickItem* body MEMBER m_body)
    Q_PROPERTY(QQuickItem* selectedImage MEMBER m_selectedImage)
    Q_PROPERTY(QQuickItem* connectionLine MEMBER connectionLine)
    Q_PROPERTY(Vorlex::TileTouchAreaController* touchController MEMBER touchController)
    Q_PROPERTY(QColor textColorSelected MEMBER m_textColorSelected)
    Q_PROPERTY(QColor blackColor MEMBER m_blackColor)
    Q_PROPERTY(int row READ Row NOTIFY placeChanged)
    Q_PROPERTY(int column READ Column NOTIFY placeChanged)
    Q_PROPERTY(Bonus bonus MEMBER m_bonus NOTIFY lookChanged)
    Q_PROPERTY(bool isTutorialTile MEMBER m_isTutorialTile NOTIFY lookChanged)

public:
    enum class SelectionState { Deselected, Selected, Hover };

    enum class Bonus { None, DoubleLetter, TripleLetter, DoubleWord, TripleWord };
    Q_ENUM(Bonus)

    /// Gives the tile its id, and with it its place on the board.
    void SetStartValueForTile(int id);
    void SetLabel(const QString& letter, const QString& score);

    /// Takes the look of a board's bonus code; any other code changes nothing.
    void SetSprites(char16_t bonusCode);
    void SetAsTutorialTile(bool isTutorialTile);

    [[nodiscard]] int Id() const { return m_id; }
    [[nodiscard]] int Row() const;
    [[nodiscard]] int Column() const;
    [[nodiscard]] QString Letter() const { return m_letterLabel->Text(); }

    /// Its centre in the world.
    [[nodiscard]] QPointF Position() const;

    /// Whether it is part of the current path.
    [[nodiscard]] bool IsSelected() const { return m_isSelected; }
    void SetSelected(bool selected);

    /// A look asked for while an animation runs follows when that ends; only the latest wish counts.
    void SetSelectionState(SelectionState state);
    void AnimateSelect() { SetSelectionState(SelectionState::Selected); }
    void AnimateHover() { SetSelectionState(SelectionState::Hover); }
    void AnimateDeselect() { SetSelectionState(SelectionState::Deselected); }

    /// Begins to look deselected at once, and hides the line.
    void DefaultAppearance();

    void ShowSelectLine(QPointF prevTilePosition);
    void ResetLine();
    void DisableTouchArea();
    void AnimateDrop();

    /// At rest it runs from its centre to the right.
    QQuickItem* connectionLine = nullptr;
    TileTouchAreaController* touchController = nullptr;

signals:
    void placeChanged();
    void lookChanged();

private:
    void TryAnimateToState();
    void AnimateTo(SelectionState state);

    Engine::Label* m_letterLabel = nullptr;
    Engine::Label* m_scoreLabel = nullptr;
    Engine::Label* m_badgeLabel = nullptr;
    QQuickItem* m_body = nullptr; ///< What grows; the touch area does not.
    QQuickItem* m_selectedImage = nullptr;
    QColor m_textColorSelected;
    QColor m_blackColor;

    int m_id = 0;
    Bonus m_bonus = Bonus::None;
    bool m_isTutorialTile = false;
    bool m_isSelected = false;
    bool m_rotateLeft = false;
    SelectionState m_currentState = SelectionState::Deselected;
    SelectionState m_animatedState = SelectionState::Deselected;
    bool m_isAnimating = false;
    Engine::Tween m_animation;
};

} // namespace Vorlex
