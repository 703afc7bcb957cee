#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "framework/navigation/ScreenController.h"
#include "gameserver/model/teams/TeamLeague.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"

#include <QQmlComponent>

namespace Vorlex {

/// One place of the podium of a finished league.
class TeamPodiumCell : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* scoreText MEMBER m_scoreText)
    Q_PROPERTY(Engine::Label* teamName MEMBER m_teamName)
    Q_PROPERTY(Engine::Picture* teamIcon MEMBER m_teamIcon)

public:
    void SetupWithTeam(const Vantorra::Team& team);
    void SetupEmpty();

private:
    Engine::Label* m_scoreText = nullptr;
    Engine::Label* m_teamName = nullptr;
    Engine::Picture* m_teamIcon = nullptr;
};

/// A member's row of a finished league: place, picture, name, points and coins.
class TeamMemberCellController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor colorBGLight MEMBER colorBGLight)
    Q_PROPERTY(QColor colorBGDark MEMBER colorBGDark)
    Q_PROPERTY(QColor colorBGPlayer MEMBER colorBGPlayer)
    Q_PROPERTY(Engine::Label* position MEMBER m_position)
    Q_PROPERTY(Engine::Label* teamName MEMBER m_teamName)
    Q_PROPERTY(Engine::Label* score MEMBER m_score)
    Q_PROPERTY(Engine::Label* coinReward MEMBER m_coinReward)
    Q_PROPERTY(Vorlex::ToggleUserImage* avatar MEMBER m_avatar)
    Q_PROPERTY(QQuickItem* background MEMBER m_background)

public:
    void SetCellData(int position, const Vantorra::TeamMember& member);
    Q_INVOKABLE void OnClick();

    QColor colorBGLight;
    QColor colorBGDark;
    /// The player's own row stands out.
    QColor colorBGPlayer;

private:
    Engine::Label* m_position = nullptr;
    Engine::Label* m_teamName = nullptr;
    Engine::Label* m_score = nullptr;
    Engine::Label* m_coinReward = nullptr;
    ToggleUserImage* m_avatar = nullptr;
    QQuickItem* m_background = nullptr;
    std::optional<Vantorra::TeamMember> teamMember;
};

/// The end of a league week: the final table and podium, then the members' coins and the player's claim. The coins
/// of a week are credited once on this device.
class TeamRewardPopup : public Framewell::ScreenController, public Engine::Role<TeamRewardPopup> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* leagueBackgroundGradient MEMBER m_leagueBackgroundGradient)
    Q_PROPERTY(Engine::Picture* leagueLogoImage MEMBER m_leagueLogoImage)
    Q_PROPERTY(Engine::Picture* leagueTrophyImage MEMBER m_leagueTrophyImage)
    Q_PROPERTY(QQuickItem* teamTable MEMBER m_teamTable)
    Q_PROPERTY(QQuickItem* memberTable MEMBER m_memberTable)
    Q_PROPERTY(QQuickItem* closeDialogButton MEMBER m_closeDialogButton)
    Q_PROPERTY(Engine::Label* earningAmount MEMBER m_earningAmount)
    Q_PROPERTY(Engine::Button* claimButton MEMBER m_claimButton)
    Q_PROPERTY(Engine::Label* claimButtonText MEMBER m_claimButtonText)
    Q_PROPERTY(QQmlComponent* teamRowTemplate MEMBER m_teamRowTemplate)
    Q_PROPERTY(QQmlComponent* memberRowTemplate MEMBER m_memberRowTemplate)
    Q_PROPERTY(QQmlComponent* separatorTemplate MEMBER m_separatorTemplate)
    Q_PROPERTY(QQuickItem* scrollContent MEMBER m_scrollContent)
    Q_PROPERTY(QQuickItem* memberScrollContent MEMBER m_memberScrollContent)
    Q_PROPERTY(QQmlListProperty<Vorlex::TeamPodiumCell> podiumCells READ PodiumCells)
    Q_PROPERTY(Engine::Picture* teamIcon MEMBER m_teamIcon)
    Q_PROPERTY(Engine::Label* teamNameText MEMBER m_teamNameText)
    Q_PROPERTY(Engine::Label* teamPlacementText MEMBER m_teamPlacementText)
    Q_PROPERTY(Engine::Label* teamCountText MEMBER m_teamCountText)
    Q_PROPERTY(Engine::Label* teamChipCount MEMBER m_teamChipCount)

public:
    /// What a member is paid whose entry names no reward.
    static constexpr int kDefaultCoins = 50;
    /// Where the device remembers the league weeks whose coins were credited.
    static inline const QString kClaimedKey = "teamLeagueRewardClaimed";

    static void Open(const std::shared_ptr<Vantorra::TeamLeague>& league);

    void SetupWithTeamLeague(const std::shared_ptr<Vantorra::TeamLeague>& archivedTeamLeague);
    [[nodiscard]] int CoinsGained() const { return m_coinsGained; }
    [[nodiscard]] static bool IsClaimed(const Vantorra::TeamLeague& league);

    Q_INVOKABLE void ContinueFromTeamRanking();
    Q_INVOKABLE void ClaimPressed();
    Q_INVOKABLE void CloseDialog();

    [[nodiscard]] QQmlListProperty<TeamPodiumCell> PodiumCells() { return {this, &m_podiumCells}; }

protected:
    void OnWillShow() override;
    void OnShown() override;

private:
    void DestroyCells();
    void AddCoinsLocally();
    void ClaimFinished();

    QQuickItem* m_leagueBackgroundGradient = nullptr;
    Engine::Picture* m_leagueLogoImage = nullptr;
    Engine::Picture* m_leagueTrophyImage = nullptr;
    QQuickItem* m_teamTable = nullptr;
    QQuickItem* m_memberTable = nullptr;
    QQuickItem* m_closeDialogButton = nullptr;
    Engine::Label* m_earningAmount = nullptr;
    Engine::Button* m_claimButton = nullptr;
    Engine::Label* m_claimButtonText = nullptr;
    QQmlComponent* m_teamRowTemplate = nullptr;
    QQmlComponent* m_memberRowTemplate = nullptr;
    QQmlComponent* m_separatorTemplate = nullptr;
    QQuickItem* m_scrollContent = nullptr;
    QQuickItem* m_memberScrollContent = nullptr;
    QList<TeamPodiumCell*> m_podiumCells;
    Engine::Picture* m_teamIcon = nullptr;
    Engine::Label* m_teamNameText = nullptr;
    Engine::Label* m_teamPlacementText = nullptr;
    Engine::Label* m_teamCountText = nullptr;
    Engine::Label* m_teamChipCount = nullptr;

    std::vector<QQuickItem*> m_cells;
    std::shared_ptr<Vantorra::TeamLeague> m_league;
    int m_coinsGained = kDefaultCoins;
    bool m_claiming = false;
};

} // namespace Vorlex
