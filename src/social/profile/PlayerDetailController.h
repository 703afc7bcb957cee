/*
 * Declares a screen that shows one player at a time, held in m_user, together with the flags its
 * buttons are drawn from. Open is the way in, because it sets the user that nearly every method
 * reads. Labels, holders, sprites and colours are filled in from QML through the MEMBER properties
 * before the code uses them. A second, bare screen class follows at the end.
 */
#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "connector/users/User.h"
#include "framework/navigation/ScreenController.h"
#include "gameserver/model/users/VorlexSessionUser.h"
#include "gameserver/model/users/VorlexUser.h"
#include "platform/engine/controls/Label.h"
#include "social/profile/statistics/StatContentController.h"

namespace Vorlex {

/// Another player's profile: picture, level, ranking and statistics, and the game, friend and block actions.
class PlayerDetailController : public Framewell::ScreenController, public Engine::Role<PlayerDetailController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::ToggleUserImage* userImage MEMBER m_userImage)
    Q_PROPERTY(Engine::Label* username MEMBER m_username)
    Q_PROPERTY(Engine::Label* rank MEMBER m_rank)
    Q_PROPERTY(Engine::Label* level MEMBER m_level)
    Q_PROPERTY(Vorlex::StatContentController* statsContent MEMBER m_statsContent)
    // Each holder is a button with a `label` and, for the friend button, an `icon`.
    Q_PROPERTY(QQuickItem* playHolder MEMBER m_playHolder)
    Q_PROPERTY(QQuickItem* addHolder MEMBER m_addHolder)
    Q_PROPERTY(QQuickItem* blockHolder MEMBER m_blockHolder)
    Q_PROPERTY(QString addFriendSprite MEMBER m_addFriendSprite)
    Q_PROPERTY(QString removeFriendSprite MEMBER m_removeFriendSprite)
    Q_PROPERTY(QColor disabledTextColor MEMBER m_disabledTextColor)
    Q_PROPERTY(QColor activeTextColor MEMBER m_activeTextColor)
    Q_PROPERTY(QQuickItem* spinner MEMBER m_spinner)

public:
    // Replaces the user of the one shared instance, so the screen does not keep several profiles
    // side by side.
    static void Open(const std::shared_ptr<Vantorra::VorlexUser>& user);

    // QML calls these three by name, so renaming one compiles here but breaks the button that
    // calls it.
    Q_INVOKABLE void PlayClicked();
    Q_INVOKABLE void AddClicked();
    Q_INVOKABLE void BlockClicked();

    // Gives what the buttons show, which may be ahead of the server: it turns true on the click
    // that adds a friend and goes back to false if the request fails. IsBlocked behaves alike.
    [[nodiscard]] bool IsFriend() const { return m_friends; }
    [[nodiscard]] bool IsBlocked() const { return m_blocked; }

protected:
    void Awake() override;
    void OnWillShow() override;
    void OnHidden() override;

private:
    void SetPlayerData();
    void GetUserStatsCallBack(const std::shared_ptr<Vantorra::UserStatistics>& userStats);
    void SnapFinished(int activePage);
    void GotMyVorlexFriendsCallback(const std::shared_ptr<Vantorra::VorlexUserList>& userList,
                                    const TessaroConnector::ErrorPtr& error);
    // The blocked users come as the connector's UserList, whose entries are in `user`, while
    // friends come as a VorlexUserList with `users`.
    void GotBlockedUsersCallback(const std::shared_ptr<TessaroConnector::UserList>& userList,
                                 const TessaroConnector::ErrorPtr& error);
    // Searches m_userList and leaves m_friends alone. The two can differ after a click, which
    // changes the flag but not the list.
    [[nodiscard]] bool AlreadyFriends() const;
    [[nodiscard]] bool IsSelf() const;

    void UpdateButtonStates();
    void SetAddButtonState();
    void SetButtonEnabled(QQuickItem* holder, bool enabled);
    void SetLabel(QQuickItem* holder, const QString& key);

    void InvitePlayerToGame();
    void InviteConfirmDelegate();
    /// A refused change puts back what the buttons showed before it.
    void RestoreOnFailure(qint64 userId, bool Vorlex::PlayerDetailController::*state, bool before,
                          const TessaroConnector::ErrorPtr& error);

    // Plain pointers to objects that QML supplies; this class does not delete them, and its
    // methods use them without null checks.
    Vorlex::ToggleUserImage* m_userImage = nullptr;
    Engine::Label* m_username = nullptr;
    Engine::Label* m_rank = nullptr;
    Engine::Label* m_level = nullptr;
    StatContentController* m_statsContent = nullptr;
    QQuickItem* m_playHolder = nullptr;
    QQuickItem* m_addHolder = nullptr;
    QQuickItem* m_blockHolder = nullptr;
    QString m_addFriendSprite;
    QString m_removeFriendSprite;
    QColor m_disabledTextColor;
    QColor m_activeTextColor;
    QQuickItem* m_spinner = nullptr;

    // Must be set before the screen is shown. Sharing ownership keeps the user alive even if the
    // list it came from is dropped.
    std::shared_ptr<Vantorra::VorlexUser> m_user;
    bool m_friends = false;
    bool m_blocked = false;
    // Read once per showing from PeopleLists. While true, a click on play does nothing, though the
    // button's look does not change.
    bool m_invited = false;
    // True from OnWillShow until OnHidden; statistics that arrive outside that span are ignored.
    bool m_isShown = false;
    // Kept after the pages are built because SnapFinished looks up each page's ranking in it.
    std::shared_ptr<Vantorra::UserStatistics> m_userStats;
    // May be null; it is searched by user id to decide whether the player is a friend.
    std::shared_ptr<Vantorra::VorlexUserList> m_userList;
};

/// A screen without contents of its own, which nothing opens.
class PlayerStatsController : public Framewell::ScreenController, public Engine::Role<PlayerStatsController> {
    Q_OBJECT
    QML_ELEMENT

public:
    static void Open() { Get().PushScreen(); }
};

} // namespace Vorlex
