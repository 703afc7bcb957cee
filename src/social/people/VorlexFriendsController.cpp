/*
 * Lists the player's friends below a search field, and lets the player add a found person or
 * invite a friend to a game. The friends list arrives through SetupMyVorlexFriendsView, from the
 * cache and from the server, and is kept in m_userList; Rebuild turns it into the typed rows of
 * m_cellList that the table callbacks read. A search puts its result between the search field and
 * the friends title. m_isShown guards the rows against answers that come after the screen is
 * hidden.
 */
#include "social/people/VorlexFriendsController.h"

#include "connector/environment/FilePersistantManager.h"
#include "connector/messages/ServerError.h"
#include "connector/messages/Utils.h"
#include "framework/core/Debug.h"
#include "framework/lists/TableCells.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "gameserver/api/games/GameMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "social/people/PeopleLists.h"
#include "social/people/PersonCells.h"

namespace Vorlex {

using namespace Engine;
using TessaroConnector::ErrorPtr;
using TessaroConnector::ServerError;
using Vantorra::UserMethods;
using Vantorra::VorlexUser;

namespace {

constexpr qreal kFirstHeaderHeight = 60;
// Row 0 is the add-friend title and row 1 the search field, so a result goes to row 2 and pushes
// the friends title, if present, to row 3.
constexpr int kResultRow = 2;

int CurrentLanguage()
{
    return TessaroConnector::FilePersistantManager::GetCurrentLanguage();
}

void LogButton(const char* element, qint64 userId)
{
    Vantorra::TessaroEvents::LogEvent(Vantorra::Event::GuiInteraction, "VorlexFriendsView", element,
                                      QString::number(userId));
}

} // namespace

void VorlexFriendsController::Awake()
{
    ScreenController::Awake();
    m_tableView->SetDataSource(this);
    m_tableView->OnCellBuilt.Subscribe(this, &VorlexFriendsController::OnCellBuilt);
}

// Begins with just the title and search rows, so the table has a search cell to build before any
// friends are known; OnCellBuilt takes m_searchField from that cell, and Rebuild does nothing
// without it.
void VorlexFriendsController::OnWillShow()
{
    m_isShown = true;
    m_loading = true;
    m_cellList.clear();
    m_cellList.emplace_back("LIST_FRIENDS_ADD_FRIEND_TITLE", CellType::Header);
    m_cellList.emplace_back(QString(), CellType::SearchField);
    m_tableView->ReloadData();
    GetMyFriends();
}

// One call can lead to two passes through SetupMyVorlexFriendsView, now with the cache and later
// with the answer. An empty cache passes neither list nor error, which leaves m_loading on.
void VorlexFriendsController::GetMyFriends()
{
    const auto cached =
        UserMethods::GetMyVorlexFriends(CurrentLanguage(), {this, &VorlexFriendsController::SetupMyVorlexFriendsView});
    SetupMyVorlexFriendsView(cached, nullptr);
}

void VorlexFriendsController::SetupMyVorlexFriendsView(const std::shared_ptr<Vantorra::VorlexUserList>& list,
                                                       const ErrorPtr& error)
{
    if (error)
        Framewell::Debug::LogWarning("There was an error: " + error->Message, this);
    // m_userList is replaced even while the screen is hidden; only the list state and the rows
    // depend on m_isShown.
    const bool hasList = list && list->users.IsPresent();
    if (hasList)
        m_userList = list->users.Items();
    // A failure ends the wait too.
    if (hasList || error)
        m_loading = false;
    if (m_isShown)
        PeopleLists::ShowListState(m_spinner, m_emptyState, m_loading, m_userList.empty());
    if (hasList)
        Rebuild();
}

// Makes the rows anew from m_userList, which also removes a search result still on show.
void VorlexFriendsController::Rebuild()
{
    // While the player types, the rows stay as they are; the next list rebuilds them.
    if (!m_isShown || !m_searchField || m_searchField->IsFocused())
        return;
    m_cellList.clear();
    m_cellList.emplace_back("LIST_FRIENDS_ADD_FRIEND_TITLE", CellType::Header);
    m_cellList.emplace_back(QString(), CellType::SearchField);
    m_cellList.emplace_back("LIST_FRIENDS_FRIENDS_TITLE", CellType::Header);
    for (const auto& user : m_userList) {
        if (user)
            m_cellList.emplace_back(user, CellType::FriendCell, PeopleLists::IsInvited(user->userId));
    }
    m_tableView->ReloadData();
}

// The name is stored because the callback receives only a user and an error, while the
// empty-search check and the not-found text both need it.
void VorlexFriendsController::SearchFieldFinished(const QString& text)
{
    m_searchedName = text;
    UserMethods::FindFriend(text, {this, &VorlexFriendsController::FoundFriendCallback});
}

void VorlexFriendsController::FoundFriendCallback(const std::shared_ptr<VorlexUser>& user, const ErrorPtr& error)
{
    if (error)
        Framewell::Debug::LogWarning("There was an error: " + error->Message, this);
    // An answer that arrives after the screen has gone has no list to go into.
    if (!m_isShown || m_cellList.size() < kResultRow)
        return;
    // An empty search looks for nobody, so there is nobody to say was not found.
    const bool nobody = !user && !m_searchedName.isEmpty()
        && TessaroConnector::Utils::IsServerError(error, ServerError::USER_NOT_FOUND);
    // Other failures leave the rows alone, so an earlier result stays on show.
    if (!user && !nobody)
        return;
    // Anything but a header in row 2 is the previous result, and it goes before the new one comes
    // in, so at most one is listed.
    if (m_cellList.size() >= 3 && !IsHeader(kResultRow))
        m_cellList.erase(m_cellList.begin() + kResultRow);
    if (nobody) {
        m_tableView->ReloadData();
        if (m_searchCell)
            m_searchCell->ShowNotFound(m_searchedName);
        return;
    }
    const bool isFriend = std::ranges::any_of(
        m_userList, [&](const auto& friendUser) { return friendUser && friendUser->userId == user->userId; });
    // With two friends the rows are title, search, friends title and two people, 5 in all; the
    // result becomes row 2 of 6. Someone already in m_userList gets a friend row, which invites,
    // and anyone else a row that adds them.
    m_cellList.insert(m_cellList.begin() + kResultRow,
                      CellDescription(user, isFriend ? CellType::FriendCell : CellType::AddFriendCell,
                                      PeopleLists::IsInvited(user->userId)));
    m_tableView->ReloadData();
}

// Rows without a user, such as headers, and row numbers outside the current list are ignored. An
// added friend appears through a new fetch, not by editing the rows here.
void VorlexFriendsController::OnUserCellClicked(int row)
{
    if (row < 0 || std::size_t(row) >= m_cellList.size() || !m_cellList[std::size_t(row)].user)
        return;
    const CellDescription& cell = m_cellList[std::size_t(row)];
    const qint64 userId = cell.user->userId;
    if (cell.cellType == CellType::AddFriendCell) {
        UserMethods::AddFriend(userId, {this, [this] { GetMyFriends(); }});
        LogButton("AddFriendButton", userId);
        return;
    }
    PeopleLists::AskToInvite(*View(), *cell.user, {this, &VorlexFriendsController::InviteConfirmDelegate});
    LogButton("InviteFriendButton", userId);
    m_tableView->ReloadData();
}

// The same person can be both the search result and a row among the friends, so the loop goes on
// after the first match.
void VorlexFriendsController::InviteConfirmDelegate(qint64 userId)
{
    for (CellDescription& cell : m_cellList) {
        if (cell.user && cell.user->userId == userId)
            cell.alreadyInvited = true;
    }
    m_tableView->ReloadData();
    Vantorra::GameMethods::SendGameInvite(userId, CurrentLanguage());
}

bool VorlexFriendsController::IsHeader(int row) const
{
    return m_cellList.at(std::size_t(row)).cellType == CellType::Header;
}

// Tells whether a row closes its visual group: the last row, the search field when a header
// follows it, or the search result. The last-row test comes first, so when only two rows exist the
// search field returns there and IsHeader(2) is not asked for a row that does not exist.
bool VorlexFriendsController::IsBottomCell(int row) const
{
    const int last = int(m_cellList.size()) - 1;
    if (row == last)
        return true;
    if (row == 1 && m_cellList[1].cellType == CellType::SearchField && IsHeader(2))
        return true;
    return row == kResultRow && !IsHeader(kResultRow);
}

// The two templates count the group's end differently: the search template's height includes
// kGroupEndExtra, which is taken off when a result follows, while the person template lacks it and
// gains it at the bottom.
qreal VorlexFriendsController::GetHeightForRowInTableView(Table& table, int row)
{
    switch (m_cellList.at(std::size_t(row)).cellType) {
    case CellType::Header:
        return row == 0 ? kFirstHeaderHeight : table.HeightOf(m_headerTemplate);
    case CellType::SearchField:
        return table.HeightOf(m_searchTemplate) - (IsBottomCell(row) ? 0 : PeopleLists::kGroupEndExtra);
    default:
        return table.HeightOf(m_cellTemplate) + (IsBottomCell(row) ? PeopleLists::kGroupEndExtra : 0);
    }
}

TableCell* VorlexFriendsController::GetCellForRowInTableView(Table& table, int row)
{
    const CellDescription& description = m_cellList.at(std::size_t(row));
    switch (description.cellType) {
    case CellType::Header: {
        auto* header = table.Dequeue<Framewell::HeaderCellController>(m_headerTemplate);
        header->SetTitle(description.name, false);
        return header;
    }
    case CellType::SearchField: {
        auto* search = table.Dequeue<SearchFieldCellController>(m_searchTemplate);
        if (IsBottomCell(row))
            search->SetAsBottom();
        else
            search->SetAsNormal();
        return search;
    }
    default: {
        auto* cell = table.Dequeue<UserCellController>(m_cellTemplate);
        if (IsBottomCell(row))
            cell->SetAsBottom();
        else
            cell->SetAsNormal();
        cell->SetCellForVorlexFriend(description.user, row, description.alreadyInvited,
                                     description.cellType == CellType::AddFriendCell);
        return cell;
    }
    }
}

// Keeps the search cell and its input field, which Rebuild checks for focus and
// FoundFriendCallback uses to show that nobody was found.
void VorlexFriendsController::OnCellBuilt(TableCell& cell)
{
    ++m_numInstancesCreated;
    if (auto* search = dynamic_cast<SearchFieldCellController*>(&cell)) {
        search->onTextFieldFinishedClicked.Subscribe(this, &VorlexFriendsController::SearchFieldFinished);
        m_searchField = search->InputField();
        m_searchCell = search;
    } else if (auto* person = dynamic_cast<UserCellController*>(&cell)) {
        person->onUserCellClicked.Subscribe(this, &VorlexFriendsController::OnUserCellClicked);
    }
}

// m_isShown goes off first, so later answers no longer touch the rows. The list state gets false
// for empty although the rows are being cleared, because a hidden screen should not ask for the
// empty notice.
void VorlexFriendsController::OnHidden()
{
    m_isShown = false;
    m_loading = false;
    PeopleLists::ShowListState(m_spinner, m_emptyState, false, false);
    m_cellList.clear();
    m_tableView->ReloadData();
}

} // namespace Vorlex
