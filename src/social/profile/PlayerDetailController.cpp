/*
 * Fills the profile of the player given to Open and runs the play, friend and block buttons. Open
 * stores the user and pushes the screen; OnWillShow then resets the flags, draws what is known and
 * asks for statistics, blocked users and friends. The answers set m_friends and m_blocked, and
 * UpdateButtonStates turns those flags into labels, icon and enabled states. Friend and block
 * clicks change their flag at once, and RestoreOnFailure takes the change back if the request
 * fails.
 */
#include "social/profile/PlayerDetailController.h"

#include "connector/environment/FilePersistantManager.h"
#include "framework/core/Debug.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/statistics/StatisticMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "social/people/PeopleLists.h"

namespace Vorlex {

using namespace Engine;
using Framewell::Localize;
using TessaroConnector::ErrorPtr;
using Vantorra::StatisticMethods;
using Vantorra::UserMethods;

// The user has to be set before the push, because OnWillShow reads m_user->userId without a null
// check. A null user must not be passed in.
void PlayerDetailController::Open(const std::shared_ptr<Vantorra::VorlexUser>& user)
{
    Get().m_user = user;
    Get().PushScreen();
}

void PlayerDetailController::Awake()
{
    ScreenController::Awake();
    m_statsContent->Snapper()->onMoveToSnapFinished.Subscribe(this, &PlayerDetailController::SnapFinished);
}

void PlayerDetailController::OnWillShow()
{
    // One controller serves one player after another, so the flags of the last showing are cleared
    // before anything is drawn for this one.
    m_friends = false;
    m_blocked = false;
    m_invited = false;
    m_isShown = true;
    SetActive(m_spinner, true);

    // The id is copied into the callback, which lets a late answer be compared with the player
    // then on screen.
    const qint64 userId = m_user->userId;
    StatisticMethods::GetAllUserStats(
        userId, {this, [this, userId](const std::shared_ptr<Vantorra::UserStatistics>& stats, const ErrorPtr&) {
                     // An answer for an earlier showing would put one player's pages under another's name, or
                     // leave them on the screen for the next player to see before their own arrive.
                     if (m_isShown && m_user && m_user->userId == userId)
                         GetUserStatsCallBack(stats);
                 }});
    UserMethods::GetBlockedUsers({this, &PlayerDetailController::GotBlockedUsersCallback});
    const int language = TessaroConnector::FilePersistantManager::GetCurrentLanguage();
    m_userList = UserMethods::GetMyVorlexFriends(language, {this, &PlayerDetailController::GotMyVorlexFriendsCallback});
    // Called by hand with neither list nor error, the callback keeps the list that the request has
    // just returned and works out m_friends from it. The friend button is then right from the
    // start if that list holds the player, without waiting for the answer.
    GotMyVorlexFriendsCallback(nullptr, nullptr);

    m_invited = PeopleLists::IsInvited(m_user->userId);
    SetPlayerData();
    UpdateButtonStates();
}

// The rank is emptied because it belongs to a statistics page, not to the user; SnapFinished
// writes it once statistics are there.
void PlayerDetailController::SetPlayerData()
{
    m_userImage->SetImage(m_user, false);
    const QString name = m_user->usernameStripped().value_or("");
    Framewell::EmojiTextExtension::DoEmojiText(m_username, Framewell::LocalizationManager::ToUpper(name));
    m_level->SetText(Framewell::LocalizationManager::Integer(m_user->GetLevel()));
    m_rank->SetText({});
}

// Page 0 is reported by hand so that the rank label is filled without the player having to swipe
// first.
void PlayerDetailController::GetUserStatsCallBack(const std::shared_ptr<Vantorra::UserStatistics>& userStats)
{
    SetActive(m_spinner, false);
    m_userStats = userStats;
    m_statsContent->SetupStatsView(m_userStats);
    SnapFinished(0);
}

// Puts the ranking of the page now in view in the rank label. With 3 pages, indexes 0 to 2 write
// it, while -1 or 3 leaves the label as it is. The test for a negative index comes before the
// cast, which would turn -1 into a huge number.
void PlayerDetailController::SnapFinished(int activePage)
{
    if (m_userStats && activePage >= 0 && std::size_t(activePage) < m_userStats->statistics.size())
        m_rank->SetText(
            Framewell::LocalizationManager::Integer(m_userStats->statistics[std::size_t(activePage)]->ranking));
}

void PlayerDetailController::GotMyVorlexFriendsCallback(const std::shared_ptr<Vantorra::VorlexUserList>& userList,
                                                        const ErrorPtr& error)
{
    if (error)
        Framewell::Debug::LogWarning("There was an error: " + error->Message, this);
    if (userList && !userList->users.empty())
        m_userList = userList;
    m_friends = AlreadyFriends();
    UpdateButtonStates();
}

// Compares ids, not pointers, as the same player may be held in different objects. Null entries
// are skipped, and no list at all means no friend.
bool PlayerDetailController::AlreadyFriends() const
{
    return m_userList && std::ranges::any_of(m_userList->users, [this](const auto& friendUser) {
               return friendUser && friendUser->userId == m_user->userId;
           });
}

void PlayerDetailController::GotBlockedUsersCallback(const std::shared_ptr<TessaroConnector::UserList>& userList,
                                                     const ErrorPtr& error)
{
    if (error)
        Framewell::Debug::LogWarning("There was an error: " + error->Message, this);
    // The leading null test keeps the search from reading a list that did not come with the
    // answer.
    m_blocked = userList && std::ranges::any_of(userList->user, [this](const auto& blockedUser) {
                    return blockedUser && blockedUser->userId == m_user->userId;
                });
    UpdateButtonStates();
}

// With no player at hand the answer is false, so the buttons are not locked for that reason.
bool PlayerDetailController::IsSelf() const
{
    const auto player = UserMethods::Player();
    return player && player->userId == m_user->userId;
}

// Has to follow each change of m_friends or m_blocked, as nothing else brings the buttons in line
// with them. For a blocked opponent, play and friend are disabled, but the block button stays
// enabled with its unblock label, since it is the way back. On the player's own profile all three
// are disabled.
void PlayerDetailController::UpdateButtonStates()
{
    SetAddButtonState();
    SetLabel(m_blockHolder, m_blocked ? "OPPONENT_STATS_UNBLOCK_BUTTON" : "OPPONENT_STATS_BLOCK_BUTTON");
    const bool self = IsSelf();
    SetButtonEnabled(m_playHolder, !self && !m_blocked);
    SetButtonEnabled(m_addHolder, !self && !m_blocked);
    SetButtonEnabled(m_blockHolder, !self);
}

void PlayerDetailController::SetAddButtonState()
{
    SetLabel(m_addHolder, m_friends ? "OPPONENT_STATS_REMOVE_FRIEND_BUTTON" : "OPPONENT_STATS_ADD_FRIEND_BUTTON");
    m_addHolder->setProperty("icon", m_friends ? m_removeFriendSprite : m_addFriendSprite);
}

// The holder must have a `label` property that contains a Label: the pointer is used unchecked, so
// a holder without one would crash here.
void PlayerDetailController::SetLabel(QQuickItem* holder, const QString& key)
{
    holder->property("label").value<Label*>()->SetText(Localize(key));
}

// The flag and the text colour are set together, so a disabled button also looks disabled.
void PlayerDetailController::SetButtonEnabled(QQuickItem* holder, bool enabled)
{
    holder->setProperty("interactable", enabled);
    holder->property("label").value<Label*>()->SetColor(enabled ? m_activeTextColor : m_disabledTextColor);
}

void PlayerDetailController::PlayClicked()
{
    Engine::Shielded([&] {
        // A request to this player is already waiting for an answer.
        if (!m_invited)
            InvitePlayerToGame();
    });
}

// Sends nothing itself; the invitation goes out only when the callback reaches
// InviteConfirmDelegate.
void PlayerDetailController::InvitePlayerToGame()
{
    PeopleLists::AskToInvite(*View(), *m_user, {this, [this] { InviteConfirmDelegate(); }});
}

// No callback is passed, so the screen is popped without waiting to learn whether the invitation
// arrived.
void PlayerDetailController::InviteConfirmDelegate()
{
    Vantorra::GameMethods::SendGameInvite(m_user->userId,
                                          TessaroConnector::FilePersistantManager::GetCurrentLanguage());
    Framewell::NavigationManager::Instance()->Pop();
}

void PlayerDetailController::AddClicked()
{
    Engine::Shielded([&] {
        const bool before = m_friends;
        const qint64 userId = m_user->userId;
        // The generic first parameter lets one lambda serve both requests, whatever each returns;
        // only the error matters here. The old state is captured by value because m_friends is
        // flipped before an answer normally comes.
        const auto onAnswer = [this, userId, before](const auto&, const ErrorPtr& error) {
            RestoreOnFailure(userId, &PlayerDetailController::m_friends, before, error);
        };
        if (m_friends)
            UserMethods::RemoveFriend(userId, {this, onAnswer});
        else
            UserMethods::AddFriend(userId, {this, onAnswer});
        // The flip comes after the branch above, which picks the request by the old value. For a
        // player who is not a friend, before is false, AddFriend is sent and the button offers
        // removal; an error later writes false back.
        m_friends = !before;
        UpdateButtonStates();
    });
}

void PlayerDetailController::BlockClicked()
{
    Engine::Shielded([&] {
        const bool before = m_blocked;
        const qint64 userId = m_user->userId;
        const auto onAnswer = [this, userId, before](const auto&, const ErrorPtr& error) {
            RestoreOnFailure(userId, &PlayerDetailController::m_blocked, before, error);
        };
        if (m_blocked)
            UserMethods::UnblockUser(m_user, {this, onAnswer});
        else
            UserMethods::BlockUser(m_user, {this, onAnswer});
        // Flipped after the request is chosen, as for friends. Blocking also disables play and
        // friend through UpdateButtonStates, and a failed request enables them again the same way.
        m_blocked = !before;
        UpdateButtonStates();
    });
}

// The pointer to member lets friend and block answers share this code: `state` names the flag to
// put back. The flag is written only if the same player is still on an active screen, but the
// error popup is asked for in either case.
void PlayerDetailController::RestoreOnFailure(qint64 userId, bool PlayerDetailController::*state, bool before,
                                              const ErrorPtr& error)
{
    if (!error)
        return;
    // The screen may show someone else by now, whose buttons this answer does not concern.
    if (m_user && m_user->userId == userId && IsActive(Item())) {
        this->*state = before;
        UpdateButtonStates();
    }
    View()->ShowConnectionErrorPopup();
}

void PlayerDetailController::OnHidden()
{
    // From here the statistics callback drops late answers, so they cannot build new pages after
    // the old ones are destroyed.
    m_isShown = false;
    m_statsContent->DestroyPages();
    m_statsContent->DestroyIndicators();
}

} // namespace Vorlex
