/*
 * Paints teams onto controls that QML hands in: one behaviour for a single member slot, one for
 * the whole panel that holds a list of such slots, and one for two teams side by side. The
 * controls come in through MEMBER properties, so the pointers are null until the QML object has
 * been set up. A screen drives the panel from outside: it resets it, sets the team and its
 * players, and passes on the league figures once they have been read. A slot keeps its own state
 * and member, which callers can query.
 */
#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "gameserver/model/teams/TeamLeague.h"
#include "platform/engine/controls/Button.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"

namespace Vorlex {

/// One member slot of the team panel: a member, an Invite button for the captain, or a vacant place.
class TeamPlayerAvatarController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::ToggleUserImage* avatarImage MEMBER m_avatarImage)
    Q_PROPERTY(Engine::Label* chips MEMBER m_chips)
    Q_PROPERTY(Engine::Label* username MEMBER m_username)
    Q_PROPERTY(QQuickItem* profile MEMBER m_profile)
    Q_PROPERTY(QQuickItem* invite MEMBER m_invite)
    Q_PROPERTY(Engine::Label* inviteText MEMBER m_inviteText)
    Q_PROPERTY(QQuickItem* inviteButton MEMBER m_inviteButton)
    Q_PROPERTY(QQuickItem* background MEMBER m_background)
    Q_PROPERTY(Engine::Button* button MEMBER m_button)
    Q_PROPERTY(QColor playerColor MEMBER m_playerColor)
    Q_PROPERTY(QString inviteSprite MEMBER m_inviteSprite)
    Q_PROPERTY(QString vacantSprite MEMBER m_vacantSprite)

public:
    /// The tint of the Invite and vacant faces.
    static inline const QColor kInviteTint = QColor(112, 174, 216);

    // Which face the slot shows, as GetState() reports it; a new slot starts as Vacant.
    enum class State { Member, Invite, Vacant };

    void SetUserData(const Vantorra::TeamMember& teamMember, int score);
    void SetInvitePlayer();
    void SetVacantPlayer();

    /// None when the slot shows no member.
    [[nodiscard]] std::optional<QString> Username() const;
    [[nodiscard]] State GetState() const { return m_state; }
    [[nodiscard]] const std::optional<Vantorra::TeamMember>& Member() const { return teamMember; }
    [[nodiscard]] bool HidesCaptainActions() const { return hidePromoteActionsMemberDetails; }

    Q_INVOKABLE void OnClick();

    // Member() returns a reference to this field, so a caller that needs the value after the slot
    // changes must copy it.
    std::optional<Vantorra::TeamMember> teamMember;
    // Starts true, so HidesCaptainActions() answers yes until something clears it.
    bool hidePromoteActionsMemberDetails = true;
    bool invitePlayer = false;
    bool vacantPlayer = false;

private:
    // Sprite, text key and interactability are parameters, so one routine can draw both faces
    // tinted with kInviteTint.
    void ShowInviteFace(const QString& sprite, const QString& key, bool interactable);
    void SetBackground(const QColor& color);

    // Set from QML and null before that. The properties have no NOTIFY signal, so a QML binding
    // that reads one does not follow later writes from C++.
    ToggleUserImage* m_avatarImage = nullptr;
    Engine::Label* m_chips = nullptr;
    Engine::Label* m_username = nullptr;
    QQuickItem* m_profile = nullptr;
    QQuickItem* m_invite = nullptr;
    Engine::Label* m_inviteText = nullptr;
    QQuickItem* m_inviteButton = nullptr;
    QQuickItem* m_background = nullptr;
    Engine::Button* m_button = nullptr;
    QColor m_playerColor = Qt::white;
    QString m_inviteSprite = "person_add";
    QString m_vacantSprite = "person_outline";
    State m_state = State::Vacant;
};

/// The team panel: the shirt, name and description of a team, its league standing and its six member slots.
class TeamInfoController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* teamName MEMBER m_teamName)
    Q_PROPERTY(Engine::Label* teamDescription MEMBER m_teamDescription)
    Q_PROPERTY(Engine::Label* teamWinsLosses MEMBER m_teamWinsLosses)
    Q_PROPERTY(QQuickItem* placeTextObject MEMBER m_placeTextObject)
    Q_PROPERTY(Engine::Label* currentPlace MEMBER m_currentPlace)
    Q_PROPERTY(Engine::Label* totalPlace MEMBER m_totalPlace)
    Q_PROPERTY(Engine::Label* day MEMBER m_day)
    Q_PROPERTY(Engine::Label* teamChips MEMBER m_teamChips)
    Q_PROPERTY(Engine::Picture* teamAvatar MEMBER m_teamAvatar)
    Q_PROPERTY(QQuickItem* divisionBackgroundGradient MEMBER m_divisionBackgroundGradient)
    Q_PROPERTY(bool teamInfoPopup MEMBER m_teamInfoPopup)
    Q_PROPERTY(QQmlListProperty<Vorlex::TeamPlayerAvatarController> members READ Members)
    Q_PROPERTY(QQuickItem* spinningLoader MEMBER m_spinningLoader)

public:
    // The popup calls this first at every showing, since the same panel goes on to show another
    // team.
    void ResetTeamData();
    void SetTeamData(const Vantorra::Team& team);
    // Comes later than the team itself: the popup calls it only when the league read succeeds, so
    // the panel has to stand without these figures.
    void SetLeagueData(const Vantorra::TeamLeague& teamLeague);
    void SetPlayerDataTeamView();
    void SetPlayerDataTeamPopup(const Vantorra::Team& team);
    /// Members beyond the last slot are not shown.
    void SetPlayerData(int startIndex, const std::vector<Vantorra::TeamMember>& membersInTeam, bool isMyTeam);
    // The popup passes the league's own entry for the team, found by id, after the slots have been
    // filled from the team it was opened with.
    void UpdatePlayerScores(const Vantorra::Team& team);
    // Called by the popup on the two paths that do not reach SetLeagueData: a team without a
    // league, and a failed read.
    void StopSpinner();

    [[nodiscard]] const QList<TeamPlayerAvatarController*>& Slots() const { return m_members; }
    // The list property works directly on m_members, so the slots that QML declares land there in
    // the order of declaration, which is the order Slots() returns.
    [[nodiscard]] QQmlListProperty<TeamPlayerAvatarController> Members() { return {this, &m_members}; }

private:
    Engine::Label* m_teamName = nullptr;
    Engine::Label* m_teamDescription = nullptr;
    Engine::Label* m_teamWinsLosses = nullptr;
    QQuickItem* m_placeTextObject = nullptr;
    Engine::Label* m_currentPlace = nullptr;
    Engine::Label* m_totalPlace = nullptr;
    Engine::Label* m_day = nullptr;
    Engine::Label* m_teamChips = nullptr;
    Engine::Picture* m_teamAvatar = nullptr;
    QQuickItem* m_divisionBackgroundGradient = nullptr;
    bool m_teamInfoPopup = false;
    QList<TeamPlayerAvatarController*> m_members;
    QQuickItem* m_spinningLoader = nullptr;
};

/// The names and shirts of two teams side by side.
class TeamDataController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* teamName1 MEMBER m_teamName1)
    Q_PROPERTY(Engine::Label* teamName2 MEMBER m_teamName2)
    Q_PROPERTY(Engine::Picture* teamShirt1 MEMBER m_teamShirt1)
    Q_PROPERTY(Engine::Picture* teamShirt2 MEMBER m_teamShirt2)

public:
    /// An absent side keeps what it showed.
    void RefreshTeamInfo(const std::optional<Vantorra::TeamDetails>& teamOne,
                         const std::optional<Vantorra::TeamDetails>& teamTwo);

protected:
    void Awake() override;

private:
    Engine::Label* m_teamName1 = nullptr;
    Engine::Label* m_teamName2 = nullptr;
    Engine::Picture* m_teamShirt1 = nullptr;
    Engine::Picture* m_teamShirt2 = nullptr;
};

} // namespace Vorlex
