/*
 * Declares the home card that the table's owner fills and the QML layout draws. The layout
 * supplies the labels and pictures through the MEMBER properties, and they must be in place before
 * SetCell, which uses them without a null check. What the layout may do with the card follows from
 * the cell kind alone, while background and height are set separately by the SetAs methods.
 */
#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "gameserver/model/home/CellKind.h"
#include "platform/engine/Callback.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"
#include "platform/engine/table/TableCell.h"

namespace Vantorra {
// Enough for the shared_ptr and the references below; code that reads a game's fields needs the
// full type.
struct Game;
}

namespace Vorlex {

/// One card of the home screen: a game, or the state of a request, the team or the tournament. The layout hides a
/// badge that has nothing to show.
class GameCardCellController : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::ToggleUserImage* avatarImage MEMBER m_avatarImage)
    Q_PROPERTY(Engine::Label* mainText MEMBER m_mainText)
    Q_PROPERTY(Engine::Label* secondaryText MEMBER m_secondaryText)
    Q_PROPERTY(Engine::Picture* flag MEMBER m_flag)
    Q_PROPERTY(Engine::Label* levelText MEMBER m_levelText)
    Q_PROPERTY(Engine::Label* chatNotification MEMBER m_chatNotification)
    Q_PROPERTY(Engine::Label* lastUpdated MEMBER m_lastUpdated)
    Q_PROPERTY(QQuickItem* spinningLoader MEMBER m_spinningLoader)
    Q_PROPERTY(bool isTappable READ IsTappable NOTIFY cellKindChanged)
    Q_PROPERTY(bool callsToPlay READ CallsToPlay NOTIFY cellKindChanged)

public:
    using CellKind = Vantorra::CellKind;
    using GamePtr = std::shared_ptr<Vantorra::Game>;
    enum class CellBackground { Normal, Bottom, Top, Single };

    // The taller height goes with Single and Bottom, the shorter one with Top and Normal.
    static constexpr int biggerHeaderHeight = 140;
    static constexpr int normalHeaderHeight = 125;

    /// Only the three kinds of game card have a game.
    void SetCell(GamePtr game, CellKind cellKind);

    void SetAsSingle() { SetBackground(CellBackground::Single, biggerHeaderHeight); }
    void SetAsTop() { SetBackground(CellBackground::Top, normalHeaderHeight); }
    void SetAsBottom() { SetBackground(CellBackground::Bottom, biggerHeaderHeight); }
    void SetAsNormal() { SetBackground(CellBackground::Normal, normalHeaderHeight); }
    [[nodiscard]] CellBackground Background() const { return m_cellBackground; }

    // Also true for a cell that has not been filled yet, as its kind is then Header.
    [[nodiscard]] bool IsTappable() const { return m_cellKind != CellKind::WaitingRandomOpponent; }

    /// Whether a round or a reward waits for the player.
    [[nodiscard]] bool CallsToPlay() const;

    Q_INVOKABLE void OnClick();

    // Static, so the result text can be had for a game without a card.
    [[nodiscard]] static QString GetFinishedGameStateString(const Vantorra::Game& game);

    // Set by whoever owns the cards; receives the kind and game of the tapped one.
    Engine::Callback<CellKind, GamePtr> onCellClicked;

signals:
    void cellKindChanged();

private:
    void SetCellData();
    void SetRunningGame(const QString& roundKey);
    void SetFinishedGame();
    void SetPendingInvitations();
    void SetTournament();
    void SetOwnTeam();
    void SetTeamGame();

    void SetTexts(const QString& main, const QString& secondary);
    // Leaving out the second text blanks that line, so no text from an earlier filling remains.
    void SetStatus(const QString& picture, const QString& main, const QString& secondary = {});
    void SetOpponent();
    void SetLastUpdatedTimeLabel(qint64 lastUpdated);
    void SetChatNotification(int unread);
    void SetBackground(CellBackground background, int height);

    ToggleUserImage* m_avatarImage = nullptr;
    Engine::Label* m_mainText = nullptr;
    Engine::Label* m_secondaryText = nullptr;
    Engine::Picture* m_flag = nullptr;
    Engine::Label* m_levelText = nullptr;
    Engine::Label* m_chatNotification = nullptr;
    Engine::Label* m_lastUpdated = nullptr;
    QQuickItem* m_spinningLoader = nullptr;

    // Shared ownership keeps the game alive for as long as the card may still report it on a tap.
    GamePtr m_game;
    CellKind m_cellKind = CellKind::Header;
    CellBackground m_cellBackground = CellBackground::Normal;
};

} // namespace Vorlex
