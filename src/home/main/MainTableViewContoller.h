#pragma once

#include "framework/navigation/VorlexViewController.h"
#include "gameserver/model/home/CellKind.h"
#include "platform/engine/Role.h"

#include <QQmlComponent>

namespace Vantorra {
struct Game;
}

namespace Vorlex {

/// Builds the home screen's sections and cards from the cached game lists, and acts on a tap on a card.
class MainTableViewContoller : public Engine::Behaviour, public Engine::Role<MainTableViewContoller> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* headerTemplate MEMBER m_headerTemplate)
    Q_PROPERTY(QQmlComponent* cardTemplate MEMBER m_cardTemplate)
    Q_PROPERTY(QQmlComponent* footerTemplate MEMBER m_footerTemplate)
    Q_PROPERTY(QQuickItem* parentContent MEMBER m_parentContent)

public:
    using CellKind = Vantorra::CellKind;
    using GamePtr = std::shared_ptr<Vantorra::Game>;
    using Games = std::vector<GamePtr>;

    struct MainViewCellDescription {
        QQuickItem* cell = nullptr;
        CellKind cellKind = CellKind::Header;
    };

    /// Destroys all rows and builds them again.
    void SetupCellData();
    void ResetCellData();

    /// The invitations that the player has sent and that are still open, as of the last rebuild.
    [[nodiscard]] static Games GetPendingInvites() { return Get().m_pendingInvites; }

    /// In the order of display.
    [[nodiscard]] const std::vector<MainViewCellDescription>& Cells() const { return m_cells; }

    /// Every rebuild derives it anew from the cached requests.
    bool waitingForRandomOpponent = false;

private:
    void SortGames(const Games& running, const Games& requests);
    void CreatePlayableSection();
    void CreateWaitingSection();
    void CreateCompletedSection(const Games& finished);
    QQuickItem* CreateRow(QQmlComponent* rowTemplate, CellKind cellKind);
    void CreateHeaderCell(const QString& title, bool hasClearButton);
    void CreateCard(CellKind cellKind, const GamePtr& game = nullptr);
    void SetCellBackgrounds();

    void OnCellClick(CellKind cellKind, const GamePtr& game);
    Engine::Routine ChallengeRandomOpponent();
    void OnClearAllGamesClicked();
    void ClearGamesConfirmDelegate();

    QQmlComponent* m_headerTemplate = nullptr;
    QQmlComponent* m_cardTemplate = nullptr;
    QQmlComponent* m_footerTemplate = nullptr;
    QQuickItem* m_parentContent = nullptr;

    std::vector<MainViewCellDescription> m_cells;
    Games m_yourTurnGames;
    Games m_waitingGames;
    Games m_pendingInvites;
};

} // namespace Vorlex
