/*
 * Fills the league tab and its table from the league and team held by TeamplayMethods.
 * ShowLeagueView clears the old rows, then either puts up the cover or builds new rows and writes
 * the header labels. BuildTable is static and leaves the created items to its caller, so another
 * screen can build the same table. Each row picks its colours from its place, and the player's own
 * team blends between two of them in Update.
 */
#include "teams/league/LeagueViewController.h"

#include "account/pictures/AvatarFlagResources.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/settings/CommonHelper.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Clock.h"
#include "teams/team/TeamInfoViewController.h"

namespace Vorlex {

using namespace Vantorra;
using Engine::SetActive;
using Framewell::LocalizationManager;
using Framewell::Localize;
using Framewell::LocalizeCount;

// A pulsing row

double LeaguePulseRow::PulseWeight(double time, double length)
{
    // Also keeps fmod from dividing by zero.
    if (length <= 0)
        return 0;
    // One cycle is there and back. With length 1, a time of 1.25 lies on the way back and gives 2
    // - 1.25 = 0.75; with length 3, a time of 2 is capped at 1.
    const double cycle = std::fmod(time, 2 * length);
    return std::min(1.0, cycle <= length ? cycle : 2 * length - cycle);
}

// Places count from 1, so the first row is light.
void LeaguePulseRow::SetPlace(int position, bool pulsing)
{
    m_isPulsing = pulsing;
    const bool odd = position % 2 == 1;
    m_color1 = odd ? colorBGLight : colorBGDark;
    m_color2 = odd ? colorBGLightPulse : colorBGDarkPulse;
    // Rows that don't pulse are painted here alone, since Update leaves them untouched.
    if (m_background)
        m_background->setProperty("color", m_color1);
}

void LeaguePulseRow::Update()
{
    if (!m_isPulsing || !m_background)
        return;
    const double t = PulseWeight(Engine::Clock::Time().count(), m_pulseLength);
    // Weight 0 gives the resting colour and 1 the pulse colour; alpha is blended like the other
    // channels.
    const auto blend = [t](double from, double to) { return from + (to - from) * t; };
    m_background->setProperty("color",
                              QColor::fromRgbF(float(blend(m_color1.redF(), m_color2.redF())),
                                               float(blend(m_color1.greenF(), m_color2.greenF())),
                                               float(blend(m_color1.blueF(), m_color2.blueF())),
                                               float(blend(m_color1.alphaF(), m_color2.alphaF()))));
}

// A team's row

void TeamLeagueCellController::SetCellData(int position, const std::shared_ptr<Team>& shown)
{
    // Kept for OnClick, which opens this team's details. A null team still makes a row, with an
    // empty name, score 0 and icon 0.
    team = shown;
    if (m_position)
        m_position->SetText(Framewell::LocalizationManager::Integer(position));
    if (m_teamName)
        Framewell::EmojiTextExtension::DoEmojiText(m_teamName,
                                                   team ? LocalizationManager::ToUpper(team->name) : QString());
    if (m_score)
        m_score->SetText(Framewell::LocalizationManager::Integer(team && team->stats ? team->stats->score : 0));
    if (m_avatar)
        m_avatar->SetSource(AvatarFlagResources::GetTeamAvatarFromId(team ? team->icon : 0));
    const auto mine = TeamplayMethods::team();
    // Compared by id, because the table's entry and the player's team may be separate objects.
    SetPlace(position, team && mine && team->teamId == mine->teamId);
}

void TeamLeagueCellController::OnClick()
{
    Engine::Shielded([&] {
        if (team)
            TeamInfoViewController::Open(*team, false);
    });
}

// The tab

QString LeagueViewController::GetDivisionIcon(int division)
{
    return AvatarFlagResources::GetLeagueLogo(division);
}

QString LeagueViewController::GetDivisionName(int division)
{
    return TeamplayHelper::GetDivisionName(division);
}

// The caller keeps the returned items and has to destroy them. Separators are in the list too, so
// five teams give six items when there is a separator template.
std::vector<QQuickItem*> LeagueViewController::BuildTable(const TeamList& teams, QQuickItem* content,
                                                          QQmlComponent* rowTemplate, QQmlComponent* separatorTemplate)
{
    std::vector<QQuickItem*> cells;
    // Without a parent or a row template the table is simply empty.
    if (!content || !rowTemplate)
        return cells;
    int place = 0;
    for (const auto& team : teams) {
        QQuickItem* row = Engine::Instantiate(rowTemplate, content);
        Engine::GetComponent<TeamLeagueCellController>(row)->SetCellData(++place, team);
        cells.push_back(row);
        // Follows the third row even if no fourth comes; a table of one or two teams has no
        // separator.
        if (place == kPodiumPlaces && separatorTemplate)
            cells.push_back(Engine::Instantiate(separatorTemplate, content));
    }
    return cells;
}

// Adds to the rows already there; call DestroyCells first to replace them.
void LeagueViewController::CreateCells(const TeamList& teams)
{
    auto cells = BuildTable(teams, m_scrollContent, m_rowTemplate, m_separatorTemplate);
    m_cells.insert(m_cells.end(), cells.begin(), cells.end());
}

void LeagueViewController::DestroyCells()
{
    // The list is emptied before the items go, so no destroyed item stays in m_cells and a second
    // call does nothing.
    for (QQuickItem* cell : std::exchange(m_cells, {}))
        Engine::Destroy(cell);
}

void LeagueViewController::ShowLeagueView()
{
    // Comes before the early return, so no old rows remain behind the cover.
    DestroyCells();
    const auto league = TeamplayMethods::teamLeague();
    const auto team = TeamplayMethods::team();
    // An id of -1 counts as having no team.
    if (!league || !team || team->teamId == -1) {
        SetActive(_noLeagueCover, true);
        return;
    }
    SetActive(_noLeagueCover, false);
    CreateCells(league->teams);
    if (m_avatarLeague)
        m_avatarLeague->SetSource(GetDivisionIcon(league->division));
    if (m_titleLeague)
        m_titleLeague->SetText(LocalizationManager::ToUpper(GetDivisionName(league->division)));
    // The reward grows by 1000 a division: division 3 shows 3000.
    if (m_subtitleLeague)
        m_subtitleLeague->SetText(
            LocalizeCount("TEAM_LEAGUE_WINNING_TEAM_REWARD", GetDivisionReward(league->division)));
    // The loader stands in while the team's statistics are absent; place and total stay blank for
    // as long.
    SetActive(m_spinningLoader, !team->stats);
    if (m_currentPlace)
        m_currentPlace->SetText(team->stats ? Framewell::LocalizationManager::Integer(team->stats->position)
                                            : QString());
    if (m_totalPlace)
        m_totalPlace->SetText(team->stats ? "/" + Framewell::LocalizationManager::Integer(league->teams.size())
                                          : QString());
    const int day = CommonHelper::GetCurrentDay(league->startDate);
    // Day 3 reads as the localized word followed by 3/7; a day outside 1 to 7 leaves the label
    // empty.
    if (m_day)
        m_day->SetText(day >= 1 && day <= 7
                           ? Localize("TEAM_LEAGUE_DAY") + " " + Framewell::LocalizationManager::Integer(day) + "/7"
                           : QString());
}

} // namespace Vorlex
