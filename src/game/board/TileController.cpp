/*
 * Shows one tile: its labels, bonus, selection look, connection line and fall. m_currentState is
 * the look that is wanted, and m_animatedState the one last animated to. While m_isAnimating is
 * set, a new state only waits, and the end of the animation picks it up. Deselecting does not wait
 * but replaces whatever runs.
 */
#include "game/board/TileController.h"

#include "framework/localization/LocalizationManager.h"
#include "game/rules/BoardConstants.h"
#include "platform/engine/Dice.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <utility>

namespace Vorlex {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

// What a selection state looks like, and how long the change to it takes.
struct Look {
    qreal overlayOpacity;
    qreal scale;
    Seconds duration;
};

/// By SelectionState.
constexpr std::array kLooks{Look{0, 1, 0.2s}, Look{1, 1.05, 0.1s}, Look{1, 1.15, 0.1s}};

// Ties a bonus code of the board data to the tile's bonus and to the localization key of its
// badge.
struct BonusLook {
    char16_t code;
    TileController::Bonus bonus;
    const char* badgeKey;
};

constexpr std::array kBonusLooks{
    BonusLook{BoardConstants::kDoubleLetter, TileController::Bonus::DoubleLetter, "TILE_DOUBLE_LETTER"},
    BonusLook{BoardConstants::kTripleLetter, TileController::Bonus::TripleLetter, "TILE_TRIPLE_LETTER"},
    BonusLook{BoardConstants::kDoubleWord, TileController::Bonus::DoubleWord, "TILE_DOUBLE_WORD"},
    BonusLook{BoardConstants::kTripleWord, TileController::Bonus::TripleWord, "TILE_TRIPLE_WORD"},
};

constexpr Seconds kShortestFall = 0.8s;
constexpr Seconds kLongestFall = 1s;
constexpr Seconds kTurnDuration = 1.5s;
constexpr int kLeastTurn = 15;
constexpr int kMostTurn = 39;

} // namespace

void TileController::SetStartValueForTile(int id)
{
    m_id = id;
    emit placeChanged();
    // The line stays hidden until ShowSelectLine() gives it a direction.
    SetActive(connectionLine, false);
    m_rotateLeft = Engine::Dice::Get().bounded(2) == 0;
}

int TileController::Row() const
{
    // Ids run row by row, so the quotient is the row and the remainder the column.
    return m_id / BoardConstants::columns;
}

int TileController::Column() const
{
    return m_id % BoardConstants::columns;
}

QPointF TileController::Position() const
{
    return WorldPosition(Item());
}

void TileController::SetLabel(const QString& letter, const QString& score)
{
    m_letterLabel->SetText(letter);
    m_scoreLabel->SetText(score);
}

void TileController::SetSprites(char16_t bonusCode)
{
    const auto look = std::ranges::find(kBonusLooks, bonusCode, &BonusLook::code);
    // A code without an entry leaves the tile as it is.
    if (look == kBonusLooks.end())
        return;
    m_bonus = look->bonus;
    m_badgeLabel->SetText(Framewell::Localize(look->badgeKey));
    emit lookChanged();
}

void TileController::SetAsTutorialTile(bool isTutorialTile)
{
    m_isTutorialTile = isTutorialTile;
    emit lookChanged();
}

void TileController::SetSelected(bool selected)
{
    // Repeating the same value does nothing, so deselecting the whole board does not restart
    // animations on tiles that were never selected.
    if (std::exchange(m_isSelected, selected) == selected)
        return;
    if (!selected) {
        DefaultAppearance();
        return;
    }
    // A tile that still fades from the last word must not keep the finger waiting.
    if (m_animatedState == SelectionState::Deselected)
        m_isAnimating = false;
    AnimateHover();
}

void TileController::SetSelectionState(SelectionState state)
{
    m_currentState = state;
    TryAnimateToState();
}

void TileController::DefaultAppearance()
{
    m_currentState = SelectionState::Deselected;
    // Called directly rather than through TryAnimateToState(), which would wait for a running
    // select animation to finish.
    AnimateTo(m_currentState);
    ResetLine();
}

void TileController::TryAnimateToState()
{
    // Of several states set during one animation, only the last is shown afterwards.
    if (m_currentState != m_animatedState && !m_isAnimating)
        AnimateTo(m_currentState);
}

void TileController::AnimateTo(SelectionState state)
{
    // The order of kLooks has to match the enumerators of SelectionState.
    const Look& look = kLooks.at(std::size_t(state));
    const QColor& textColor = state == SelectionState::Deselected ? m_blackColor : m_textColorSelected;
    m_animatedState = state;
    m_isAnimating = true;
    // Two sequences at once would both drive the same scale, opacity and colours.
    m_animation.Kill();
    m_animation = Sequence(this)
                      .Append(Tweens::Scale(m_body, look.scale, look.duration))
                      .Join(Tweens::Fade(m_selectedImage, look.overlayOpacity, look.duration))
                      .Join(Tweens::Tint(m_letterLabel, textColor, look.duration))
                      .Join(Tweens::Tint(m_scoreLabel, textColor, look.duration));
    // A state that was set in the meantime starts here; if there is none, the tile rests.
    m_animation.OnComplete({this, [this] {
                                m_isAnimating = false;
                                TryAnimateToState();
                            }});
}

void TileController::ShowSelectLine(QPointF prevTilePosition)
{
    // Points from this tile back to the previous one: a previous tile straight to the right gives
    // 0 degrees, one to the left 180.
    const QPointF direction = prevTilePosition - Position();
    SetActive(connectionLine, true);
    SetLocalRotation(connectionLine, qRadiansToDegrees(std::atan2(direction.y(), direction.x())));
    SetWorldPosition(connectionLine, Position());
}

void TileController::ResetLine()
{
    SetLocalRotation(connectionLine, 0);
    SetActive(connectionLine, false);
}

void TileController::DisableTouchArea()
{
    SetActive(touchController->Item(), false);
}

void TileController::AnimateDrop()
{
    QRandomGenerator& random = Engine::Dice::Get();
    // Each tile draws its own time, so they do not fall as one block; a draw of 0.5 gives 0.9 s.
    const Seconds duration = kShortestFall + (kLongestFall - kShortestFall) * random.generateDouble();
    // This moves the item itself, while the selection look scales m_body, so the two can run
    // together.
    Tweens::Move(Item(), {Position().x(), -Scene::Root()->height()}, duration).SetEase(Ease::InCubic);

    // bounded() excludes its upper end, so the 1 is added to let kMostTurn occur.
    const int turn = random.bounded(kLeastTurn, kMostTurn + 1);
    // The turn outlasts the longest fall, so a tile keeps turning all the way down.
    Tweens::Rotate(Item(), m_rotateLeft ? turn : -turn, kTurnDuration);
}

} // namespace Vorlex
