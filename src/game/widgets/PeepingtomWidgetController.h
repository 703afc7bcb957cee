/*
 * Holds the state of a race against the opponent's recorded moves: a sorted list, the place
 * reached in it and the score summed so far. Tick moves all three on, and Reset puts them back for
 * a new round. The base class's Resume is enough here, since the next tick catches up with every
 * move due by then.
 */
#pragma once

#include "game/widgets/BaseWidgetController.h"
#include "gameserver/model/games/GameRound.h"
#include "platform/engine/controls/Label.h"

#include <QColor>

#include <vector>

namespace Vorlex {

/// The ghost score: the opponent's score in this same round as it stood at this moment of their play.
class PeepingtomWidgetController : public Vorlex::BaseWidgetController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* wordcountText MEMBER m_wordcountText)
    Q_PROPERTY(QQuickItem* canvasGroup MEMBER m_canvasGroup)
    Q_PROPERTY(QColor leadingColor MEMBER m_leadingColor)
    Q_PROPERTY(QColor losingColor MEMBER m_losingColor)

public:
    void Tick() override;
    // The player's own score is read from the round's record on each tick, so there is nothing to
    // do here.
    void WordFound(const QString& /*word*/, int /*wordScore*/) override { }
    [[nodiscard]] Vantorra::GameFeature GetFeature() const override { return Vantorra::GameFeature::WidgetGhostScore; }

    [[nodiscard]] int OpponentScore() const { return m_opponentScore; }

protected:
    void Reset() override;

private:
    void CheckForOpponentMoves();
    void ProcessMoves();

    Engine::Label* m_wordcountText = nullptr;
    QQuickItem* m_canvasGroup = nullptr;
    QColor m_leadingColor;
    QColor m_losingColor;

    bool m_checkedForOpponentMove = false;
    bool m_opponentMovesHasTimestamps = false;
    // Set once the list is used up, which spares later ticks the search.
    bool m_lastMoveProcessed = false;
    std::vector<Vantorra::GameRoundMove> m_opponentMoves; ///< In time order.
    // Index of the next move to add, so the moves before it are already in m_opponentScore.
    std::size_t m_lastProcessed = 0;
    int m_opponentScore = 0;
};

} // namespace Vorlex
