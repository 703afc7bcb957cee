/*
 * Lists friends to invite to the team, in one of two modes that inviteVorlexFriends selects: the
 * game's friends with a search field, or the social network's friends. Each mode loads its people,
 * builds cellList from them and calls ReloadData; the table then asks back for heights and cells
 * by index into cellList. Clicks come back as row numbers and lead to adding a friend, after which
 * the friends are loaded again, or to an invitation, which marks the row. Answers can arrive after
 * the screen has been hidden or switched, so the callbacks that change rows check for that first.
 */
#include "teams/team/TeamInviteFriendsController.h"

#include "account/facebook/FacebookIntegration.h"
#include "account/facebook/FacebookSharing.h"
#include "connector/environment/FilePersistantManager.h"
#include "connector/messages/ServerError.h"
#include "connector/messages/Utils.h"
#include "framework/core/Debug.h"
#include "framework/lists/TableCells.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "social/people/PeopleLists.h"
#include "social/people/PersonCells.h"

namespace Vorlex {

using namespace Engine;
using Framewell::LocalizationManager;
using TessaroConnector::ErrorPtr;
using TessaroConnector::FilePersistantManager;
using TessaroConnector::ServerError;
using Vantorra::TeamplayHelper;
using Vantorra::TeamplayMethods;
using Vantorra::UserMethods;
using Vantorra::VorlexUser;

namespace {

/// The row of a search result, right under the search row.
constexpr int kResultRow = 2;

/// Whether the user is a member of the loaded team already.
bool IsTeamMember(qint64 userId)
{
    const auto team = TeamplayMethods::team();
    return team && std::ranges::any_of(team->members, [userId](const auto& member) { return member.Is(userId); });
}

bool IsAlreadyInTeam(const VorlexUser& user)
{
    // Details with team id 0 count as having no team.
    return user.teamDetails && user.teamDetails->teamId != 0;
}

void LogWarning(const ErrorPtr& error, const QObject* context)
{
    if (error)
        Framewell::Debug::LogWarning("There was an error: " + error->Message, context);
}

} // namespace

void TeamInviteFriendsController::Open(bool inviteVorlexFriends)
{
    // Set before the push, as OnWillShow picks the title and the source by it.
    Get().SetVorlexFriendsInvite(inviteVorlexFriends);
    Get().PushScreen();
}

void TeamInviteFriendsController::Awake()
{
    ScreenController::Awake();
    tableView->SetDataSource(this);
    tableView->OnCellBuilt.Subscribe(this, &TeamInviteFriendsController::OnCellBuilt);
}

void TeamInviteFriendsController::OnWillShow()
{
    isShown = true;
    SetActive(tableViewContent, false);
    SetActive(tableViewContentLoading, true);
    SetActive(emptyState, false);
    if (tableViewController)
        tableViewController->setHeight(loadingHeight);
    if (title)
        title->SetText(LocalizationManager::ToUpper(Framewell::Localize(
            inviteVorlexFriends ? "TEAM_INVITE_VORLEX_FRIENDS_TITLE" : "TEAM_INVITE_FACEBOOK_FRIENDS_TITLE")));
    if (inviteVorlexFriends)
        GetVorlexFriends();
    else
        GetFacebookFriends();
}

void TeamInviteFriendsController::OnClickClose()
{
    Engine::Shielded([&] {
        if (Framewell::NavigationManager::Instance()->CurrentView() == View())
            Framewell::NavigationManager::Instance()->Pop();
    });
}

void TeamInviteFriendsController::OnHidden()
{
    isShown = false;
    // Outdates any search still running, as its number no longer matches. Clearing the pending id
    // below does the same for an open invite question.
    ++searchNumber;
    pendingInvitedUserId = 0;
    cellList.clear();
    tableView->ReloadData();
}

// The game's friends

void TeamInviteFriendsController::GetVorlexFriends()
{
    const auto cached = UserMethods::GetMyVorlexFriends(FilePersistantManager::GetCurrentLanguage(),
                                                        {this, &TeamInviteFriendsController::SetupVorlexFriendsView});
    // The cached friends only become the fallback in userList; the rows are built when the
    // callback runs. An empty cache does not wipe what an earlier showing left.
    if (cached && cached->users.IsPresent() && !cached->users.Items().empty())
        userList = cached->users.Items();
}

void TeamInviteFriendsController::SetupVorlexFriendsView(const std::shared_ptr<Vantorra::VorlexUserList>& list,
                                                         const ErrorPtr& error)
{
    if (!isShown || !inviteVorlexFriends)
        return;
    LogWarning(error, this);
    // Only a list with people in it replaces the held one, so a failed request can still yield
    // rows.
    if (list && list->users.IsPresent() && !list->users.Items().empty())
        userList = list->users.Items();
    // Null entries go first, because FriendRow dereferences the user.
    std::erase(userList, nullptr);
    cellList.clear();
    // FoundFriendCallback relies on this order: the search field at row 1 and a header, or
    // nothing, at row 2. With two friends the rows are header, search, header, friend, friend;
    // with none, only the first two.
    cellList.emplace_back("LIST_FRIENDS_ADD_FRIEND_TITLE", CellType::Header);
    cellList.emplace_back(QString(), CellType::SearchField);
    if (!userList.empty()) {
        cellList.emplace_back("LIST_FRIENDS_FRIENDS_TITLE", CellType::Header);
        for (const auto& user : userList)
            cellList.push_back(FriendRow(user, CellType::VorlexFriendCell));
    }
    SetActive(emptyState, userList.empty());
    ReloadData();
    tableView->SetScrollY(0);
    // The rows stand, from what was held before; the player still hears that the list may be out of date.
    if (error)
        View()->ShowConnectionErrorPopup();
}

TeamInviteFriendsController::CellDescription
TeamInviteFriendsController::FriendRow(const std::shared_ptr<VorlexUser>& user, CellType type) const
{
    const bool inTeam = type == CellType::VorlexFriendCell && IsAlreadyInTeam(*user);
    // Members of the loaded team pass as already invited, which bars another invitation. The last
    // argument marks friends who have a team, and stays false for a person who has yet to be
    // added.
    return InvitableRow({user, type, IsTeamMember(user->userId), inTeam});
}

TeamInviteFriendsController::CellDescription TeamInviteFriendsController::InvitableRow(CellDescription row)
{
    if (row.cellType == CellType::VorlexFriendCell && row.user)
        row.joinsFromLevel = TeamplayHelper::LevelToJoinFor(*row.user);
    return row;
}

void TeamInviteFriendsController::OnSearchFieldFinished(const QString& text)
{
    if (text.isEmpty())
        return;
    // Each search takes the next number. If search 4 is still running when search 5 starts, the
    // answer to 4 finds searchNumber at 5 and is dropped.
    UserMethods::FindFriend(
        text,
        {this, [this, text, number = ++searchNumber](const std::shared_ptr<VorlexUser>& user, const ErrorPtr& error) {
             // A search that the list has outlived, or one overtaken by a newer one.
             if (number == searchNumber)
                 FoundFriendCallback(text, user, error);
         }});
}

void TeamInviteFriendsController::FoundFriendCallback(const QString& name, const std::shared_ptr<VorlexUser>& user,
                                                      const ErrorPtr& error)
{
    LogWarning(error, this);
    // Two rows are enough: a result then goes in at the end. The size test must come first, since
    // it guards the access to row 1.
    if (!isShown || cellList.size() < std::size_t(kResultRow) || cellList[1].cellType != CellType::SearchField)
        return;
    const bool nobody = !user && TessaroConnector::Utils::IsServerError(error, ServerError::USER_NOT_FOUND);
    // Other failures leave the rows alone; only a definite answer, a user or nobody by that name,
    // replaces the last result.
    if (!user && !nobody)
        return;
    // A row 2 that is no header is the previous result, as the friends group starts with a header.
    // Removing it keeps a single result on show.
    if (cellList.size() > std::size_t(kResultRow) && !IsHeader(kResultRow))
        cellList.erase(cellList.begin() + kResultRow);
    if (nobody) {
        // The message goes to the cell after the reload, which may have set up the search row
        // anew.
        ReloadData();
        if (searchCell)
            searchCell->ShowNotFound(name);
        return;
    }
    const bool isFriend =
        std::ranges::any_of(userList, [&](const auto& known) { return known->userId == user->userId; });
    cellList.insert(cellList.begin() + kResultRow,
                    FriendRow(user, isFriend ? CellType::VorlexFriendCell : CellType::AddVorlexFriendCell));
    ReloadData();
}

void TeamInviteFriendsController::FriendAdded(const std::shared_ptr<VorlexUser>& /*user*/, const ErrorPtr& error)
{
    if (!isShown)
        return;
    if (error)
        View()->ShowConnectionErrorPopup();
    // Runs after a failure too. The answer rebuilds every row, so the search result disappears and
    // a new friend appears in the friends group if the list holds them.
    GetVorlexFriends();
}

void TeamInviteFriendsController::OnUserCellClicked(int row)
{
    if (row < 0 || std::size_t(row) >= cellList.size())
        return;
    const CellDescription& cell = cellList[std::size_t(row)];
    switch (cell.cellType) {
    case CellType::AddVorlexFriendCell:
        if (cell.user)
            UserMethods::AddFriend(cell.user->userId, {this, &TeamInviteFriendsController::FriendAdded});
        break;
    case CellType::VorlexFriendCell:
        InvitePlayerToTeam(row);
        break;
    case CellType::FacebookFriendCell:
        InviteFacebookFriendToTeam(row);
        break;
    default:
        break;
    }
}

void TeamInviteFriendsController::InvitePlayerToTeam(int row)
{
    const CellDescription& cell = cellList.at(std::size_t(row));
    if (!cell.user || cell.alreadyInvited || cell.alreadyInTeam || cell.joinsFromLevel)
        return;
    pendingInvitedUserId = cell.user->userId;
    PeopleLists::AskToInvite(*View(), *cell.user, {this, &TeamInviteFriendsController::InviteConfirmDelegate},
                             "TEAM_INVITE_FRIEND_TO_TEAM_ALERT_VIEW");
}

void TeamInviteFriendsController::InviteConfirmDelegate(qint64 userId)
{
    // The exchange lets one question be answered once: with 42 pending, the first confirmation for
    // 42 passes and leaves 0, and a second one compares 42 with 0 and stops.
    if (!isShown || userId != std::exchange(pendingInvitedUserId, 0))
        return;
    // Marked ahead of the answer, so that another click while the request runs is ignored;
    // VorlexFriendInvited takes the mark back on failure.
    MarkInvited(userId, true);
    TeamplayMethods::InviteToTeam(
        userId, {this, [this, userId](const std::shared_ptr<Vantorra::TeamResult>&, const ErrorPtr& error) {
                     VorlexFriendInvited(userId, error);
                 }});
}

void TeamInviteFriendsController::VorlexFriendInvited(qint64 userId, const ErrorPtr& error)
{
    if (!error)
        return;
    // Not invited after all: the row offers it again.
    if (isShown)
        MarkInvited(userId, false);
    View()->ShowConnectionErrorPopup();
}

void TeamInviteFriendsController::MarkInvited(qint64 userId, bool invited)
{
    // Walks every row, because a friend found by search stands twice: at row 2 and in the friends
    // group.
    for (CellDescription& cell : cellList) {
        if (cell.user && cell.user->userId == userId && cell.cellType != CellType::FacebookFriendCell)
            cell.alreadyInvited = invited;
    }
    ReloadData();
}

// The social network's friends

void TeamInviteFriendsController::GetFacebookFriends()
{
    auto* facebook = FacebookIntegration::Instance();
    if (!facebook)
        return;
    if (!FacebookIntegration::IsLoggedIn()) {
        // Registered before the login, whose own result is ignored: the rows are built when the
        // friends' data has been received.
        facebook->SetReceivedAllDataDone({this, &TeamInviteFriendsController::SetupFacebookFriendsView});
        facebook->Login({this, [](bool) {}});
    } else if (!FacebookIntegration::vorlexUsers().empty()) {
        SetupFacebookFriendsView();
    } else {
        facebook->AddReceivedAllDataDone({this, &TeamInviteFriendsController::SetupFacebookFriendsView});
        // Asks again, as a lookup that has ended with nobody would leave the list loading for good.
        facebook->GetFriendsWithVorlex();
    }
}

void TeamInviteFriendsController::SetupFacebookFriendsView()
{
    if (!isShown || inviteVorlexFriends)
        return;
    facebookVorlexUserList = FacebookIntegration::vorlexUsers();
    std::erase(facebookVorlexUserList, nullptr);
    if (const auto& others = FacebookIntegration::facebookFriendsWithoutVorlex())
        facebookFriendList = others;
    cellList.clear();
    cellList.emplace_back("Friends playing Tembit", CellType::Header);
    // The in-team flag is always false here, so a user in another team is not held back, unlike in
    // the game's own list; the level still counts.
    for (const auto& user : facebookVorlexUserList)
        cellList.push_back(InvitableRow({user, CellType::VorlexFriendCell, IsTeamMember(user->userId), false}));
    // Tells an absent list from an empty one: an empty list still gets its header.
    if (facebookFriendList) {
        cellList.emplace_back("Friends not playing Tembit", CellType::Header);
        for (const auto& person : *facebookFriendList)
            cellList.emplace_back(person, CellType::FacebookFriendCell, false);
    }
    ReloadData();
    tableView->SetScrollY(0);
}

void TeamInviteFriendsController::InviteFacebookFriendToTeam(int row)
{
    CellDescription& cell = cellList.at(std::size_t(row));
    if (cell.alreadyInvited)
        return;
    Vantorra::TessaroEvents::LogEvent(Vantorra::Event::GuiInteraction, "TeamInviteFriendsView",
                                      "FacebookInviteFriendsToVorlex", "1");
    const auto player = UserMethods::Player();
    const qint64 teamId = player && player->teamDetails ? player->teamDetails->teamId : 0;
    FacebookSharing::SendTeamPlayToSpecificFriend({cell.facebookFriend.id}, teamId);
    // The mark lives in the row alone and is gone once the rows are rebuilt.
    cell.alreadyInvited = true;
    ReloadData();
}

// The table

void TeamInviteFriendsController::ReloadData()
{
    // The table reloads at the full 700, not at the height left by loading or by a shorter list.
    // Then the frame shrinks to the rows: content of 430 gives 430, content of 1200 stays at 700.
    if (tableViewController)
        tableViewController->setHeight(defaultHeight);
    SetActive(tableViewContentLoading, false);
    SetActive(tableViewContent, true);
    tableView->ReloadData();
    if (tableViewController)
        tableViewController->setHeight(std::min(defaultHeight, tableView->ContentHeight()));
}

bool TeamInviteFriendsController::IsHeader(int row) const
{
    return cellList.at(std::size_t(row)).cellType == CellType::Header;
}

bool TeamInviteFriendsController::StartsGroup(int row) const
{
    return row == 0 || IsHeader(row - 1);
}

bool TeamInviteFriendsController::EndsGroup(int row) const
{
    // The last row has no successor to ask about, so the size is tested first. For header, search,
    // header, friend, friend, the groups end at rows 1 and 4.
    return std::size_t(row) + 1 == cellList.size() || IsHeader(row + 1);
}

qreal TeamInviteFriendsController::GetHeightForRowInTableView(Table& table, int row)
{
    switch (cellList.at(std::size_t(row)).cellType) {
    case CellType::Header:
        return table.HeightOf(headerCellTemplate);
    // A search result at row 2 makes the search row an inner one, and it loses the extra height.
    case CellType::SearchField:
        // Its template is as high as a group's end.
        return table.HeightOf(searchCellTemplate) - (EndsGroup(row) ? 0 : PeopleLists::kGroupEndExtra);
    default:
        return table.HeightOf(userCellTemplate) + (EndsGroup(row) ? PeopleLists::kGroupEndExtra : 0);
    }
}

TableCell* TeamInviteFriendsController::GetCellForRowInTableView(Table& table, int row)
{
    const CellDescription& description = cellList.at(std::size_t(row));
    switch (description.cellType) {
    case CellType::Header: {
        auto* header = table.Dequeue<Framewell::HeaderCellController>(headerCellTemplate);
        header->SetTitle(description.name, false);
        return header;
    }
    case CellType::SearchField: {
        auto* search = table.Dequeue<SearchFieldCellController>(searchCellTemplate);
        // Both looks are set explicitly, as a dequeued cell may still carry the one from its last
        // use.
        if (EndsGroup(row))
            search->SetAsBottom();
        else
            search->SetAsNormal();
        return search;
    }
    default: {
        auto* cell = table.Dequeue<UserCellController>(userCellTemplate);
        // The search row heads its group; the other groups begin with a person.
        const bool afterSearch = row > 0 && cellList[std::size_t(row) - 1].cellType == CellType::SearchField;
        // Both ends are tested first, or a lone friend under a header would count as a bottom. A
        // result at row 2 follows the search field, not a header, so it becomes a bottom when a
        // header or nothing comes after it.
        if (EndsGroup(row) && StartsGroup(row) && !afterSearch)
            cell->SetAsSingle();
        else if (EndsGroup(row))
            cell->SetAsBottom();
        else if (StartsGroup(row))
            cell->SetAsTop();
        else
            cell->SetAsNormal();
        if (description.cellType == CellType::FacebookFriendCell)
            cell->SetCellForFacebookTeamFriend(description.facebookFriend, row, description.alreadyInvited);
        else
            cell->SetCellForVorlexTeamFriend(
                description.user, row, description.alreadyInvited, description.alreadyInTeam,
                description.cellType == CellType::AddVorlexFriendCell, description.joinsFromLevel);
        return cell;
    }
    }
}

void TeamInviteFriendsController::OnCellBuilt(TableCell& cell)
{
    // One counter serves all kinds of cell, so the numbers do not repeat: header, search, header
    // become 1, 2 and 3.
    ++numInstancesCreated;
    if (auto* search = dynamic_cast<SearchFieldCellController*>(&cell)) {
        cell.Item()->setObjectName("VorlexSearchCellController_" + QString::number(numInstancesCreated));
        // Subscribed when the cell is built rather than when it is filled, so reuse adds no second
        // handler.
        search->onTextFieldFinishedClicked.Subscribe(this, &TeamInviteFriendsController::OnSearchFieldFinished);
        searchCell = search;
    } else if (auto* person = dynamic_cast<UserCellController*>(&cell)) {
        cell.Item()->setObjectName("VorlexFriendCellController_" + QString::number(numInstancesCreated));
        person->onUserCellClicked.Subscribe(this, &TeamInviteFriendsController::OnUserCellClicked);
    } else {
        cell.Item()->setObjectName("VorlexHeaderCellController_" + QString::number(numInstancesCreated));
    }
}

} // namespace Vorlex
