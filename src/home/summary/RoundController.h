/*
 * Declares a round row whose parts are bound from QML and filled through one public call, while
 * the row itself remembers only where its bar is heading.
 */
#pragma once

#include "gameserver/model/games/GameRound.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/controls/Bar.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vorlex {

/// One of a summary's three round rows. Left is the player, right the opponent.
class RoundController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* roundText MEMBER m_roundText)
    Q_PROPERTY(Engine::Bar* scoreBar MEMBER m_scoreBar)
    Q_PROPERTY(QQuickItem* notYetPlayed MEMBER m_notYetPlayed)
    Q_PROPERTY(Engine::Label* myTurnText MEMBER m_myTurnText)
    Q_PROPERTY(Engine::Label* opponentTurnText MEMBER m_opponentTurnText)
    Q_PROPERTY(QQuickItem* hideForResignGame MEMBER m_hideForResignGame)
    Q_PROPERTY(Engine::Label* leftScore MEMBER m_leftScore)
    Q_PROPERTY(Engine::Label* leftNumberOfWords MEMBER m_leftNumberOfWords)
    Q_PROPERTY(Engine::Label* rightScore MEMBER m_rightScore)
    Q_PROPERTY(Engine::Label* rightNumberOfWords MEMBER m_rightNumberOfWords)
    Q_PROPERTY(Engine::Label* waitingText MEMBER m_waitingText)

public:
    // currentRound is compared with gameRound.round, so both count from 0. Can be called again at
    // any time with newer data.
    void SetRoundsData(const Vantorra::GameRound& gameRound, int currentRound, bool gameIsResigned);

private:
    // For a round the player has done; while the opponent is still to play, the waiting text
    // replaces the right-hand numbers.
    void ShowNumbers(const Vantorra::GameRound& gameRound);
    void ShowWhoseTurn(int round, int currentRound);
    // Takes the player's share of the bar, from 0 to 1, and fills up to it from empty.
    void MoveBarTo(qreal value);

    Engine::Label* m_roundText = nullptr;
    Engine::Bar* m_scoreBar = nullptr;
    QQuickItem* m_notYetPlayed = nullptr;
    Engine::Label* m_myTurnText = nullptr;
    Engine::Label* m_opponentTurnText = nullptr;
    // Holds the scores and word counts; hidden for unplayed rounds too, not only for resigned
    // games.
    QQuickItem* m_hideForResignGame = nullptr;
    Engine::Label* m_leftScore = nullptr;
    Engine::Label* m_leftNumberOfWords = nullptr;
    Engine::Label* m_rightScore = nullptr;
    Engine::Label* m_rightNumberOfWords = nullptr;
    Engine::Label* m_waitingText = nullptr;

    // The target of the last animation, not the current fill. PlayersShare and the fixed shares
    // are all above 0, so the first call always animates.
    qreal m_barValue = 0;
    // Kept so that a new target can stop the animation still running.
    Engine::Tween m_barTween;
};

} // namespace Vorlex
