/*
 * Runs the one chat screen, which Open binds to a game or a team before pushing it. While the
 * screen shows, a repeating poll fetches newer messages, through a callback for games and through
 * the team listener for teams. Polls and sent messages both end up in m_chatConversation, from
 * which SetupCellList rebuilds m_cellsList. The table's row numbers index that list, so it must be
 * rebuilt whenever messages are added. Cells report measured heights back, which replace the
 * estimated ones.
 */
#include "home/chat/ChatController.h"

#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "gameserver/api/settings/CommonMethods.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "home/chat/ChatCellController.h"
#include "home/header/HeaderController.h"
#include "platform/engine/Shielded.h"

namespace Vorlex {

using namespace Vantorra;
using Engine::Seconds;
using CellKind = ChatCellDescription::CellKind;

namespace {

constexpr Seconds kFirstPoll{1};
constexpr qreal kDaystampHeight = 50;
constexpr qreal kMessageHeight = 76;

// Gives a pointer to the conversation inside its owner, not a copy: the aliasing constructor of
// shared_ptr points at the member while keeping the whole owner alive. An owner without a
// conversation yields a new empty one, so the result is never null.
template <class Owner>
std::shared_ptr<GameChatConversation> ConversationOf(const std::shared_ptr<Owner>& owner)
{
    if (!owner || !owner->chatConversation)
        return std::make_shared<GameChatConversation>();
    return {owner, &*owner->chatConversation};
}

// 0 while there is no player.
qint64 PlayerId()
{
    return UserMethods::Player() ? UserMethods::Player()->userId : 0;
}

/// What a row shows of its sender.
auto Looks(const VorlexUser& user)
{
    return std::tuple(user.usernameStripped(), user.avatarId, user.useFacebookImage, user.facebookId);
}

} // namespace

void ChatController::Open(const std::shared_ptr<Game>& game)
{
    // A tap during a running navigation is dropped, before it can rebind the screen that may be on
    // display.
    if (Framewell::NavigationManager::Instance()->IsRunningAction())
        return;
    ChatController& self = Get();
    self.Bind(game->id, false, ConversationOf(game));
    self.AddMember(game->Opponent());
    self.AddMember(game->Me());
    self.PushScreen();

    // Not through the screen's title, which is a localization key.
    if (const auto opponent = game->Opponent(); opponent && opponent->username)
        HeaderController::Instance()->SetTitle(Framewell::LocalizationManager::ToUpper(*opponent->username), false);
}

void ChatController::Open(const std::shared_ptr<Team>& team)
{
    if (Framewell::NavigationManager::Instance()->IsRunningAction())
        return;
    ChatController& self = Get();
    self.Bind(team->teamId, true, ConversationOf(team));
    for (const TeamMember& member : team->members)
        self.AddMember(member.user);
    self.PushScreen();
}

// Empties the member list, so members must be added after this call. It also drops text typed but
// not sent in the previous chat.
void ChatController::Bind(qint64 id, bool isTeamChat, Conversation conversation)
{
    m_id = id;
    m_teamChat = isTeamChat;
    m_chatConversation = std::move(conversation);
    m_chatMembers.clear();
    m_inputField->SetText({});
}

// Skips null users, such as a missing opponent. A known id is overwritten with the newer user.
void ChatController::AddMember(const std::shared_ptr<VorlexUser>& user)
{
    if (user)
        m_chatMembers[user->userId] = user;
}

void ChatController::Awake()
{
    ScreenController::Awake();
    m_tableView->SetDataSource(this);
    // Subscribing when a cell is built, not when it is filled, keeps a reused cell from being
    // subscribed twice. Every template must produce a ChatCellController, or the cast throws.
    m_tableView->OnCellBuilt.Subscribe(this, [this](Engine::TableCell& cell) {
        dynamic_cast<ChatCellController&>(cell).onCellHeightChanged.Subscribe(this,
                                                                              &ChatController::OnCellHeightChanged);
    });
}

void ChatController::OnWillShow()
{
    // Heights are stored by row number and would be applied to the wrong messages in another chat.
    m_customRowHeights.clear();
    // 0 means that no interval was given; the present one, at first 60 seconds, then stays.
    if (CommonMethods::chatRefreshTime() != 0)
        m_refreshFrequency = Seconds(CommonMethods::chatRefreshTime());
    if (m_teamChat)
        TeamplayMethods::RegisterTeamListener({this, &ChatController::TeamUpdated});
    SetupCellList();
    m_tableView->ScrollToEnd();
    InvokeRepeating(&ChatController::RefreshChat, kFirstPoll, m_refreshFrequency);
    SetChatMessageRead();
}

void ChatController::OnWillHide()
{
    CancelInvoke(&ChatController::RefreshChat);
    // Marks again what came in while the chat was open, since OnWillShow marked only the messages
    // held at that time.
    SetChatMessageRead();
    TeamplayMethods::UnregisterTeamListener(this);
}

void ChatController::RefreshChat()
{
    if (m_teamChat) {
        // The answer arrives in TeamUpdated through the listener, so no callback is passed.
        TeamplayMethods::ReadMyTeam();
        return;
    }
    const auto gameUpdated = [this](const std::shared_ptr<Game>& game, const auto&) {
        // The screen may be on another chat by now.
        if (game && !m_teamChat && game->id == m_id)
            TakeIfLonger(ConversationOf(game));
    };
    GameMethods::GetGame(m_id, {this, gameUpdated});
}

void ChatController::TeamUpdated(const std::shared_ptr<Team>& team)
{
    auto* navigation = Framewell::NavigationManager::Instance();
    if (!team) {
        // Left or removed; home says which.
        if (navigation->IsActiveView(View()))
            navigation->PopToRoot();
        return;
    }
    // Members go first, so that rows rebuilt by TakeIfLonger already use the new names. It
    // rebuilds only when it takes the conversation; a mere change of name or picture therefore
    // needs its own rebuild.
    const bool membersChanged = TakeMembers(*team);
    if (!TakeIfLonger(ConversationOf(team)) && membersChanged)
        SetupCellList();
}

bool ChatController::TakeMembers(const Team& team)
{
    bool changed = false;
    for (const TeamMember& member : team.members) {
        if (!member.user)
            continue;
        // Must be looked up before AddMember replaces the entry, or the comparison would find no
        // change.
        const auto held = Member(member.user->userId);
        changed |= !held || Looks(*held) != Looks(*member.user);
        AddMember(member.user);
    }
    return changed;
}

// Length decides which conversation is newer. With 5 messages and one echo the screen holds 6; a
// poll that answers with 5 is ignored, so the echo does not vanish, while one with 7 replaces the
// list.
bool ChatController::TakeIfLonger(Conversation conversation)
{
    if (conversation->messages.size() <= m_chatConversation->messages.size())
        return false;
    // Must be read before the reload, as new rows move the end. Someone reading older messages is
    // not pulled down.
    const bool followsEnd = IsAtEnd();
    m_chatConversation = std::move(conversation);
    SetupCellList();
    if (m_tableView->ScrollableHeight() <= 0)
        m_tableView->ScrollToRow(0);
    else if (followsEnd)
        m_tableView->ScrollToEnd();
    return true;
}

void ChatController::SendChatMessage()
{
    Engine::Shielded([&] {
        const QString text = m_inputField->Text();
        // Cleared before the check, so the field is empty whether or not anything is sent.
        m_inputField->SetText({});
        if (text.isEmpty())
            return;
        if (m_teamChat)
            TeamplayMethods::SendTeamChatMessage(m_id, text);
        else
            GameMethods::SendChatMessage(m_id, text);

        // The echo does not wait for the server. It carries the local clock's time in milliseconds
        // until a longer conversation from a poll replaces it.
        m_chatConversation->messages.push_back(
            {.timeSent = CommonHelper::GetCurrentUnixTimeInMilliSeconds(), .sender = PlayerId(), .message = text});
        SetupCellList();
        m_tableView->ScrollToEnd();
    });
}

void ChatController::SetupCellList()
{
    const auto nameOf = [this](const GameChatMessage& message) {
        const auto sender = SenderOf(message);
        return sender ? sender->usernameStripped().value_or(QString()) : QString();
    };
    m_cellsList = BuildChatRows(m_chatConversation->messages.Items(), PlayerId(), nameOf);
    Engine::SetActive(m_emptyState, m_cellsList.empty());
    m_tableView->ReloadData();
}

// Only messages from others are marked here, and a mark once set stays. The server is told
// separately, by the call for the chat's type.
void ChatController::SetChatMessageRead()
{
    for (GameChatMessage& message : m_chatConversation->messages)
        message.read |= message.sender != PlayerId();
    if (m_teamChat)
        TeamplayMethods::MarkTeamChatRead();
    else
        GameMethods::MarkChatRead(m_id);
}

Engine::TableCell* ChatController::GetCellForRowInTableView(Engine::Table& table, int row)
{
    const ChatCellDescription& description = m_cellsList.at(row);
    if (description.cellKind == CellKind::DayStampCell) {
        auto* cell = table.Dequeue<ChatCellController>(m_daystampTemplate);
        cell->SetDaystampMessage(description.message.timeSent);
        return cell;
    }
    auto* cell = table.Dequeue<ChatCellController>(description.cellKind == CellKind::LeftCell ? m_leftTemplate
                                                                                              : m_rightTemplate);
    cell->SetMessage(row, description, m_teamChat, SenderOf(description.message));
    return cell;
}

std::shared_ptr<VorlexUser> ChatController::Member(qint64 userId) const
{
    const auto found = m_chatMembers.find(userId);
    return found == m_chatMembers.end() ? nullptr : found->second;
}

std::shared_ptr<VorlexUser> ChatController::SenderOf(const GameChatMessage& message) const
{
    const auto member = Member(message.sender);
    return member ? member : message.senderUser;
}

// Separators have a fixed height. A message counts as 76 until its cell has been measured.
qreal ChatController::GetHeightOfRow(int row) const
{
    if (m_cellsList.at(row).cellKind == CellKind::DayStampCell)
        return kDaystampHeight;
    const auto measured = m_customRowHeights.find(row);
    return measured == m_customRowHeights.end() ? kMessageHeight : measured->second;
}

bool ChatController::IsAtEnd() const
{
    return m_tableView->ScrollY() >= m_tableView->ScrollableHeight() - 1;
}

void ChatController::OnCellHeightChanged(int row, qreal newHeight)
{
    // A delayed measurement can name a row that the present list no longer has. An unchanged
    // height stops here, which spares the table a new layout after the second measurement.
    if (row >= std::ssize(m_cellsList) || newHeight == GetHeightOfRow(row))
        return;
    const bool followsEnd = IsAtEnd();
    m_customRowHeights[row] = newHeight;
    m_tableView->NotifyCellDimensionsChanged(row);
    if (followsEnd)
        m_tableView->ScrollToEnd();
}

} // namespace Vorlex
