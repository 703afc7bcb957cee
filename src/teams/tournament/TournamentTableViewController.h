#pragma once

#include "gameserver/model/tournaments/Tournament.h"
#include "platform/engine/scene/Behaviour.h"

#include <QQmlComponent>

namespace Vorlex {

/// A strip of participant cards side by side, which scrolls by itself to the player until the player drags it.
class TournamentTableViewController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cardTemplate MEMBER m_cardTemplate)
    Q_PROPERTY(QQuickItem* contentParent MEMBER m_contentParent)
    Q_PROPERTY(QQuickItem* scrollView MEMBER m_scrollView)

public:
    /// Shown in leaderboard order, not owned.
    Vantorra::Leaderboard participants;
    /// Today's best of each, or else the week's total.
    bool dailyScore = true;
    bool userStartedScrolling = false;

    void CreateCells();
    void SetCellData(QQuickItem* cell, int row);
    void SetTableViewData(const Vantorra::Leaderboard& leaderboard, bool showDailyScore);

    void ResetToStart();
    void ResetTableView();

    Q_INVOKABLE void UserStaredScrolling() { userStartedScrolling = true; }

    /// Centres the card at that index, the leader's being 0.
    void AnimateToPlayer(int placement);
    void AnimateToEnd();

    /// Where the cards stand: 0 at the start, less as the strip scrolls on.
    [[nodiscard]] qreal ContentX() const;

private:
    void SetContentX(qreal x);
    void MoveBy(qreal distance, Engine::Seconds duration);
    [[nodiscard]] qreal CardWidth() const;

    QQmlComponent* m_cardTemplate = nullptr;
    QQuickItem* m_contentParent = nullptr;
    QQuickItem* m_scrollView = nullptr;
};

} // namespace Vorlex
