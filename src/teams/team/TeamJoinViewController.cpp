/*
 * Lists open teams and lets the player pick one, search by name or start a new team.
 * LanguageUpdated and OnClickFindTeam clear the rows and send a request with the receiver made by
 * LatestAnswer. The answer goes through TeamsListUpdated, which stores the open teams under the
 * selected language, and then UpdateCells, which turns the stored list into rows. A click travels
 * back from the row through the table's callback to OnClickJoinTeam, which opens that team's info
 * screen. The table's callback has to be set before rows are made, because each row takes its copy
 * at creation.
 */
#include "teams/team/TeamJoinViewController.h"

#include "account/pictures/AvatarFlagResources.h"
#include "connector/environment/FilePersistantManager.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/statistics/StatisticMethods.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "teams/team/TeamCreateViewController.h"
#include "teams/team/TeamInfoViewController.h"

namespace Vorlex {

using namespace Vantorra;
using Framewell::Localize;
using Framewell::LocalizeCount;
using TessaroConnector::FilePersistantManager;

// One row

void TeamCellController::SetTeamData(const Team& shown)
{
    // The row keeps its own copy, so OnClick can still pass on the team after the list it came
    // from has been replaced.
    team = shown;
    if (m_teamName)
        Framewell::EmojiTextExtension::DoEmojiText(m_teamName, team.name);
    if (m_numOfMembers)
        m_numOfMembers->SetText(LocalizeCount("TEAM_JOIN_MEMBERS_LABEL", TeamplayHelper::MaxMemberCount,
                                              int(team.members.size()), TeamplayHelper::MaxMemberCount));
    if (m_teamAvatar)
        m_teamAvatar->SetSource(AvatarFlagResources::GetTeamAvatarFromId(team.icon));
}

void TeamCellController::SetStyle(const QString& image, int height)
{
    if (m_background)
        m_background->setProperty("style", image);
    Item()->setHeight(height);
}

void TeamCellController::SetNormalCell()
{
    SetStyle(normalImage, normalHeight);
    cellBackgorund = CellBackground::Normal;
}

void TeamCellController::SetBottomCell()
{
    SetStyle(bottomImage, bottomHeight);
    cellBackgorund = CellBackground::Bottom;
}

void TeamCellController::OnClick()
{
    Engine::Shielded([&] {
        if (onTeamCellClicked)
            onTeamCellClicked(team);
    });
}

// The rows

void TeamJoinTableViewController::SetupCells(const TeamList& teams)
{
    // The old rows go first, so a second call replaces the list instead of adding to it.
    DestroyCells();
    // Of three teams, indexes 0 and 1 get the normal style and index 2, equal to size - 1, the
    // bottom one. Null entries get no row.
    for (std::size_t i = 0; i < teams.size(); ++i)
        if (teams[i])
            CreateCell(m_cellTemplate, *teams[i], i == teams.size() - 1);
}

TeamCellController* TeamJoinTableViewController::CreateCell(QQmlComponent* cellTemplate, const Team& team,
                                                            bool isBottomCell)
{
    if (!cellTemplate || !parentContent)
        return nullptr;
    QQuickItem* row = Engine::Instantiate(cellTemplate, parentContent);
    auto* cell = Engine::GetComponent<TeamCellController>(row);
    cell->SetTeamData(team);
    // This is a copy: a callback set on the table later does not reach rows that already exist.
    if (onTeamCellClicked)
        cell->onTeamCellClicked = onTeamCellClicked;
    if (isBottomCell)
        cell->SetBottomCell();
    else
        cell->SetNormalCell();
    teamCells.push_back(cell);
    return cell;
}

void TeamJoinTableViewController::DestroyCells()
{
    // The exchange empties teamCells before the first row is destroyed, so the list never points
    // at a row on its way out.
    for (TeamCellController* cell : std::exchange(teamCells, {}))
        Engine::Destroy(cell->Item());
}

// The screen

void TeamJoinViewController::Open()
{
    Get().PushScreen();
}

void TeamJoinViewController::Awake()
{
    ScreenController::Awake();
    // The lambda keeps a plain pointer to this screen, so the screen must live as long as the
    // table and its rows can call it.
    if (tableView)
        tableView->onTeamCellClicked = [this](const Team& team) { OnClickJoinTeam(team); };
}

void TeamJoinViewController::OnWillShow()
{
    if (findTeamInput)
        findTeamInput->SetText(QString());
    if (findTeamPlaceholder)
        findTeamPlaceholder->SetText(Localize("TEAM_JOIN_SEARCH_PLACEHOLDER"));
    LanguageUpdated(FilePersistantManager::GetCurrentLanguage());
}

void TeamJoinViewController::LanguageUpdated(int languageId)
{
    // Set before anything else, because UpdateCells and TeamsListUpdated both use it as the key of
    // the stored lists.
    m_selectedLanguage = languageId;
    int ranking = kDefaultRanking;
    if (const auto player = UserMethods::Player())
        if (const auto statistic = StatisticMethods::GetUserStatisticFromCache(player->userId, languageId))
            ranking = int(statistic->ranking);
    // The reset shows the loading text, then UpdateCells puts back the list already stored for
    // this language, if there is one. The player sees the earlier rows while the new request runs.
    ResetTeamsList();
    UpdateCells();
    TeamplayMethods::RequestAvailableTeams(languageId, ranking, LatestAnswer());
}

void TeamJoinViewController::ResetTeamsList()
{
    if (tableView)
        tableView->DestroyCells();
    Engine::SetActive(joinCell, true);
    if (joinCellTitle)
        joinCellTitle->SetText(Localize("TEAM_JOIN_LOADING_TEAMS"));
    if (joinCellDescription)
        joinCellDescription->SetText(QString());
}

// The number is fixed when the request is made and compared when its answer comes. If a language
// request gets 4 and a search then gets 5, answer 4 is dropped, even if it is an error, and answer
// 5 goes through.
TeamplayMethods::ResultReceiver TeamJoinViewController::LatestAnswer()
{
    // Only the answer to the last request may fill the list: an older one would overwrite a newer list.
    return {this, [this, number = ++m_requestNumber](const std::shared_ptr<TeamResult>& result, const ErrorPtr& error) {
                if (number == m_requestNumber)
                    TeamsListUpdated(result, error);
            }};
}

void TeamJoinViewController::TeamsListUpdated(const std::shared_ptr<TeamResult>& result, const ErrorPtr& error)
{
    if (error) {
        View()->ShowConnectionErrorPopup();
        // No longer loading: back to the list last received, or to the create row alone.
        ResetTeamsList();
        UpdateCells();
        // With nothing stored, UpdateCells returned early and left the loading row showing, so it
        // is hidden here.
        if (!m_dictionaryOfTeams.contains(m_selectedLanguage))
            Engine::SetActive(joinCell, false);
        return;
    }
    // The single team is looked at only when the list is empty. A list holding nothing but closed
    // teams therefore ends as an empty result.
    TeamList teams;
    if (result && !result->teams.empty()) {
        for (const auto& team : result->teams)
            if (team && team->privacy == Team::kOpen)
                teams.push_back(team);
    } else if (result && result->team && result->team->privacy == Team::kOpen) {
        teams.push_back(result->team);
    }
    // An empty list is stored too: UpdateCells shows the "no team found" text for an empty entry
    // but does nothing for a missing one.
    m_dictionaryOfTeams[m_selectedLanguage] = teams;
    ResetTeamsList();
    UpdateCells();
}

void TeamJoinViewController::UpdateCells()
{
    const auto stored = m_dictionaryOfTeams.find(m_selectedLanguage);
    if (stored == m_dictionaryOfTeams.end())
        return;
    if (tableView)
        tableView->SetupCells(stored->second);
    if (stored->second.empty()) {
        if (joinCellTitle)
            joinCellTitle->SetText(Localize("TEAM_JOIN_NO_TEAM_FOUND"));
        if (joinCellDescription)
            joinCellDescription->SetText(Localize("TEAM_JOIN_NO_TEAM_FOUND_DETAIL"));
    } else {
        Engine::SetActive(joinCell, false);
    }
    // The create row stays last.
    if (createCell && tableView && tableView->ParentContent()) {
        // New rows are added behind the create row, so it has to be moved after each fill.
        // stackAfter works between siblings only, so createCell must be a child of the same
        // content item.
        const auto rows = tableView->ParentContent()->childItems();
        if (!rows.isEmpty() && rows.last() != createCell)
            createCell->stackAfter(rows.last());
    }
}

void TeamJoinViewController::OnClickFindTeam()
{
    Engine::Shielded([&] {
        const QString name = findTeamInput ? findTeamInput->Text() : QString();
        // Searching for nothing goes back to the list for the current language, with a fresh
        // request.
        if (name.isEmpty()) {
            LanguageUpdated(FilePersistantManager::GetCurrentLanguage());
            return;
        }
        // No UpdateCells here, unlike in LanguageUpdated: the loading text stays until the search
        // is answered.
        ResetTeamsList();
        TeamplayMethods::FindTeam(name, LatestAnswer());
    });
}

void TeamJoinViewController::OnClickCreateTeam()
{
    Engine::Shielded([&] { TeamCreateViewController::Open(false); });
}

void TeamJoinViewController::OnClickJoinTeam(const Team& team)
{
    TeamInfoViewController::Open(team, true);
}

} // namespace Vorlex
