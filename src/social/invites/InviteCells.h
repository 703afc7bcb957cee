#pragma once

#include "framework/offers/CellScript.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"

namespace Vorlex {

/// A cell of an offer popup that invites friends: an icon, two lines, and a button that calls Invite.
class InviteFriendsCellScript : public Framewell::CellScript {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Picture* icon MEMBER m_icon)
    Q_PROPERTY(Engine::Label* description1 MEMBER m_description1)
    Q_PROPERTY(Engine::Label* description2 MEMBER m_description2)

public:
    void Initialize(const Framewell::CellConfig& aConfig) override;
    Q_INVOKABLE virtual void Invite() { }

private:
    Engine::Picture* m_icon = nullptr;
    Engine::Label* m_description1 = nullptr;
    Engine::Label* m_description2 = nullptr;
};

/// Opens the team's invitation list of the game's friends.
class VorlexInviteFriendsCellScript : public Vorlex::InviteFriendsCellScript {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Framewell::CellConfig& aConfig) override { InviteFriendsCellScript::Initialize(aConfig); }
    void Invite() override;
};

/// Opens the team's invitation list of the social network's friends.
class FacebookInviteFriendsCellScript : public Vorlex::InviteFriendsCellScript {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Framewell::CellConfig& aConfig) override { InviteFriendsCellScript::Initialize(aConfig); }
    void Invite() override;
};

/// Hands an invitation into the player's team to whatever app the player picks.
class InviteFriendToVorlexCellScript : public Vorlex::InviteFriendsCellScript {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const Framewell::CellConfig& aConfig) override { InviteFriendsCellScript::Initialize(aConfig); }
    void Invite() override;

    /// Also the team hub's way to share the invitation.
    static void ShareTeamInvitation();
    [[nodiscard]] static QString TeamInvitationText();
};

/// A search box in an offer popup. It searches nothing itself.
class SearchFriendsCellScript : public Framewell::CellScript {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* placeholder MEMBER m_placeholder)

protected:
    void Start() override;

private:
    Engine::Label* m_placeholder = nullptr;
};

/// A cell that asks one friend on the social network to play. Nothing creates it: a layout that places one gives it
/// the friend's id.
class InviteFriendsCell : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString bottomBackground MEMBER m_bottomBackground)

public:
    Q_INVOKABLE void InviteFriend();
    /// Sets the item's `background`.
    void SetAsBottom() { Item()->setProperty("background", m_bottomBackground); }

    QString id;

private:
    QString m_bottomBackground;
};

} // namespace Vorlex
