#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "framework/core/Util.h"
#include "gameserver/model/users/VorlexUser.h"
#include "platform/engine/Event.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/controls/InputField.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/table/TableCell.h"

namespace Vorlex {

/// What every row of a people list has: a picture, a name, a level, one action, and a place in its group.
class PersonCellBase : public Engine::TableCell {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Vorlex::ToggleUserImage* userImage MEMBER m_userImage)
    Q_PROPERTY(Engine::Label* playerName MEMBER m_playerName)
    Q_PROPERTY(Engine::Label* level MEMBER m_level)
    // A button with a `label` and `interactable`.
    Q_PROPERTY(QQuickItem* playButton MEMBER m_playButton)
    // The values of the row's `background` for its place in the group.
    Q_PROPERTY(QString topCellBG MEMBER m_topCellBG)
    Q_PROPERTY(QString normalCellBG MEMBER m_normalCellBG)
    Q_PROPERTY(QString bottomCellBG MEMBER m_bottomCellBG)
    Q_PROPERTY(QString singleCellBG MEMBER m_singleCellBG)

public:
    void SetAsTop() { SetBackground(m_topCellBG); }
    void SetAsNormal() { SetBackground(m_normalCellBG); }
    void SetAsBottom() { SetBackground(m_bottomCellBG); }
    void SetAsSingle() { SetBackground(m_singleCellBG); }

    /// Opens the person's profile; a row without a person does nothing.
    Q_INVOKABLE void CellClicked();

    [[nodiscard]] const std::shared_ptr<Vantorra::VorlexUser>& User() const { return m_user; }
    [[nodiscard]] QString Label() const;
    [[nodiscard]] bool IsButtonEnabled() const;

protected:
    void SetName(const TessaroConnector::User& user);
    void SetButton(const QString& key, bool enabled);
    void SetButtonText(const QString& text, bool enabled);
    void SetButtonLabel(const QString& key);
    void SetBackground(const QString& background);

    ToggleUserImage* m_userImage = nullptr;
    Engine::Label* m_playerName = nullptr;
    Engine::Label* m_level = nullptr;
    QQuickItem* m_playButton = nullptr;
    QString m_topCellBG;
    QString m_normalCellBG;
    QString m_bottomCellBG;
    QString m_singleCellBG;

    std::shared_ptr<Vantorra::VorlexUser> m_user;
};

/// The person row of the friends, social-network, blocked-users and team invitation lists.
class UserCellController : public Vorlex::PersonCellBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* realname MEMBER m_realname)
    Q_PROPERTY(QQuickItem* starImage MEMBER m_starImage)

public:
    void SetCellForVorlexFriend(const std::shared_ptr<Vantorra::VorlexUser>& user, int row, bool alreadyInvited,
                                bool addFriend);
    void SetCellForBlockedVorlexFriend(const TessaroConnector::User& user, int row, bool blocked);
    /// With `fromLevel`, the user cannot join a team before that level.
    void SetCellForVorlexTeamFriend(const std::shared_ptr<Vantorra::VorlexUser>& user, int row, bool alreadyInvited,
                                    bool alreadyInTeam, bool addFriend, std::optional<int> fromLevel = {});
    void SetCellForFacebookFriend(const Framewell::FacebookFriend& user, int row, bool alreadyInvited);
    void SetCellForFacebookFriend(const std::shared_ptr<Vantorra::VorlexUser>& user, const QString& realname, int row,
                                  bool alreadyInvited);
    void SetCellForFacebookTeamFriend(const Framewell::FacebookFriend& user, int row, bool alreadyInvited);

    Q_INVOKABLE void OnPlayClicked()
    {
        Engine::Shielded([&] { onUserCellClicked.Raise(m_row); });
    }

    /// With the row of the button that was pressed.
    Engine::Event<int> onUserCellClicked;

private:
    void SetCellForFacebook(int row, bool alreadyInvited, bool teamInvite);
    void SetVorlexUser(const std::shared_ptr<Vantorra::VorlexUser>& user, int row);

    Engine::Label* m_realname = nullptr;
    QQuickItem* m_starImage = nullptr;
    int m_row = 0;
};

/// The simpler person row of the previous opponents and the pending invitations.
class GenericUserCellController : public Vorlex::PersonCellBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* levelHolder MEMBER m_levelHolder)

public:
    void SetCellPreviousOpponent(const std::shared_ptr<Vantorra::VorlexUser>& user, bool invited);
    void SetCellPendingInvite(const std::shared_ptr<Vantorra::VorlexUser>& user);
    void SetGenericDataCell(const std::shared_ptr<const TessaroConnector::User>& user);

    Q_INVOKABLE void OnPlayClicked()
    {
        Engine::Shielded([&] { onPlayClicked.Raise(); });
    }

    /// The list that fills the row clears this and adds its own handler.
    Engine::Event<> onPlayClicked;

private:
    QQuickItem* m_levelHolder = nullptr;
};

/// The row in which the player types a name to look for.
class SearchFieldCellController : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::InputField* inputField MEMBER m_inputField)
    Q_PROPERTY(QString normalCellBG MEMBER m_normalCellBG)
    Q_PROPERTY(QString bottomCellBG MEMBER m_bottomCellBG)
    Q_PROPERTY(Engine::Label* placeHolderText MEMBER m_placeHolderText)

public:
    /// Hands on what was typed, also nothing, and empties the input.
    Q_INVOKABLE void OnFinishedTyping();
    /// Says in the emptied input that nobody goes by the name, until the next search.
    void ShowNotFound(const QString& name);
    void SetAsNormal() { Item()->setProperty("background", m_normalCellBG); }
    void SetAsBottom() { Item()->setProperty("background", m_bottomCellBG); }
    [[nodiscard]] Engine::InputField* InputField() const { return m_inputField; }

    Engine::Event<const QString&> onTextFieldFinishedClicked;

protected:
    void Start() override;

private:
    Engine::InputField* m_inputField = nullptr;
    QString m_normalCellBG;
    QString m_bottomCellBG;
    Engine::Label* m_placeHolderText = nullptr;
};

} // namespace Vorlex
