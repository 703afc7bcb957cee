/*
 * Declares the closing screen of a team league together with the podium places and member rows it
 * shows. A league enters through `Open` or `SetupWithTeamLeague`, and markup moves the screen on
 * through the invokable methods `ContinueFromTeamRanking`, `ClaimPressed` and `CloseDialog`. The
 * controls are raw pointers that start null and are assigned by markup through the MEMBER
 * properties, so they cannot be used before the QML object is built. `ScreenController` must stay
 * the first base of `TeamRewardPopup`, because Qt's moc expects the QObject base in that position.
 */
#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "framework/effects/ParticleBurst.h"
#include "framework/navigation/ScreenController.h"
#include "gameserver/model/teams/TeamLeague.h"
#include "platform/engine/animation/AnimationPlayer.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"
#include "teams/league/LeagueViewController.h"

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
    // Counterpart of `SetupWithTeam` for a place without a team. The cells are declared in markup,
    // so their number does not follow the number of teams in the league.
    void SetupEmpty();

private:
    Engine::Label* m_scoreText = nullptr;
    Engine::Label* m_teamName = nullptr;
    Engine::Picture* m_teamIcon = nullptr;
};

/// A member's row of a finished league: place, picture, name, points and coins. The player's own row pulses.
class TeamMemberCellController : public Vorlex::LeaguePulseRow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* position MEMBER m_position)
    Q_PROPERTY(Engine::Label* teamName MEMBER m_teamName)
    Q_PROPERTY(Engine::Label* score MEMBER m_score)
    Q_PROPERTY(Engine::Label* coinReward MEMBER m_coinReward)
    Q_PROPERTY(Vorlex::ToggleUserImage* avatar MEMBER m_avatar)

public:
    // Not invokable: a row gets its data from C++, while markup can only report a click through
    // `OnClick`.
    void SetCellData(int position, const Vantorra::TeamMember& member);
    Q_INVOKABLE void OnClick();

private:
    Engine::Label* m_position = nullptr;
    Engine::Label* m_teamName = nullptr;
    Engine::Label* m_score = nullptr;
    Engine::Label* m_coinReward = nullptr;
    ToggleUserImage* m_avatar = nullptr;
    // Empty until a member is stored, which lets a row without data be told from one that has a
    // member.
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
    Q_PROPERTY(QQuickItem* glowBackground MEMBER m_glowBackground)
    Q_PROPERTY(Engine::AnimationPlayer* transitionAnimation MEMBER m_transitionAnimation)
    Q_PROPERTY(Framewell::ParticleBurst* coinParticles MEMBER m_coinParticles)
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
    /// The clip that leads from the table of teams to the members and the claim.
    static inline const QString kTransitionClip = "TransitionToTeamClaim";

    static void Open(const std::shared_ptr<Vantorra::TeamLeague>& league);

    void SetupWithTeamLeague(const std::shared_ptr<Vantorra::TeamLeague>& archivedTeamLeague);
    [[nodiscard]] int CoinsGained() const { return m_coinsGained; }
    // Static and based on the league passed in, so the question can be asked without a popup being
    // open.
    [[nodiscard]] static bool IsClaimed(const Vantorra::TeamLeague& league);

    Q_INVOKABLE void ContinueFromTeamRanking();
    Q_INVOKABLE void ClaimPressed();
    Q_INVOKABLE void CloseDialog();

    // The list property works directly on `m_podiumCells`: QML appends the cells in the order
    // markup lists them, so index 0 is the first one declared there. It keeps the address of the
    // member, which must therefore live as long as the property is in use.
    [[nodiscard]] QQmlListProperty<TeamPodiumCell> PodiumCells() { return {this, &m_podiumCells}; }

protected:
    void OnWillShow() override;
    void OnShown() override;
    void OnHidden() override;

private:
    Engine::Routine SendBehindOnceTransitionEnds();
    [[nodiscard]] Engine::AnimationPlayer* TransitionPlayer() const;
    [[nodiscard]] Engine::Clip* TransitionClip() const;

    void DestroyCells();
    void AddCoinsLocally();
    void ClaimFinished();

    QQuickItem* m_leagueBackgroundGradient = nullptr;
    Engine::Picture* m_leagueLogoImage = nullptr;
    Engine::Picture* m_leagueTrophyImage = nullptr;
    QQuickItem* m_glowBackground = nullptr;
    Engine::AnimationPlayer* m_transitionAnimation = nullptr;
    Framewell::ParticleBurst* m_coinParticles = nullptr;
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
    // Holds the pointers without owning the cells; removing an entry does not delete the cell.
    QList<TeamPodiumCell*> m_podiumCells;
    Engine::Picture* m_teamIcon = nullptr;
    Engine::Label* m_teamNameText = nullptr;
    Engine::Label* m_teamPlacementText = nullptr;
    Engine::Label* m_teamCountText = nullptr;
    Engine::Label* m_teamChipCount = nullptr;

    // Raw pointers as well, so clearing the vector alone would free no item. The items have to be
    // destroyed explicitly.
    std::vector<QQuickItem*> m_cells;
    // Shared ownership keeps the league alive for as long as it is held here, even when the caller
    // has dropped its own pointer.
    std::shared_ptr<Vantorra::TeamLeague> m_league;
    // Starts at the default rather than at zero, so `CoinsGained` answers 50 until another amount
    // is assigned.
    int m_coinsGained = kDefaultCoins;
    // Belongs to this object and starts false. Unlike the record under `kClaimedKey`, it does not
    // outlast the popup.
    bool m_claiming = false;
};

} // namespace Vorlex
