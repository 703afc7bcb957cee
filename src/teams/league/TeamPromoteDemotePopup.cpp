/*
 * Works out whether the player's team changed division since an archived league, and shows the
 * result. SetTeamLeague fills the labels and pictures and raises a flag; Open pushes the screen
 * only if that flag is up. Once the popup shows, its Update eases the background into a sideways
 * drift.
 */
#include "teams/league/TeamPromoteDemotePopup.h"

#include "account/pictures/AvatarFlagResources.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/navigation/NavigationManager.h"
#include "gameserver/api/teams/TeamplayHelper.h"
#include "gameserver/api/teams/TeamplayMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace Vorlex {

using namespace Vantorra;
using Framewell::Localize;

bool TeamPromoteDemotePopup::Open()
{
    if (!Get().m_didPromoteDemote)
        return false;
    Get().PushScreen();
    return true;
}

void TeamPromoteDemotePopup::SetTeamLeague(const std::shared_ptr<TeamLeague>& archivedLeague)
{
    // Without a league, the flag and the texts stay as they were.
    if (archivedLeague)
        Get().SetupWithTeamLeague(*archivedLeague);
}

void TeamPromoteDemotePopup::SetupWithTeamLeague(const TeamLeague& archivedTeamLeague)
{
    const auto team = TeamplayMethods::team();
    // The entry holds the division of the archived week, while team holds the present one.
    const auto entry = TeamplayHelper::GetMyTeamFromList(archivedTeamLeague.teams);
    if (!team || !entry)
        return;
    m_didPromoteDemote = team->division != entry->division;
    if (!m_didPromoteDemote)
        return;
    if (const auto* resources = AvatarFlagResources::Instance(); resources && m_leagueBackgroundGradient)
        resources->SetGradientToDivision(m_leagueBackgroundGradient, team->division);
    if (m_leagueLogoImage)
        m_leagueLogoImage->SetSource(AvatarFlagResources::GetLeagueLogo(team->division));
    if (m_leagueTrophyImage)
        m_leagueTrophyImage->SetSource(AvatarFlagResources::GetLeagueTrophy(team->division));
    if (m_titleText)
        m_titleText->SetText(TeamplayHelper::GetDivisionName(team->division));
    // A higher number is the better division: from 2 to 3 is a promotion, from 3 to 2 a demotion.
    const bool promoted = entry->division < team->division;
    if (m_congratulationText)
        m_congratulationText->SetText(Localize(promoted ? "TEAM_PROMOTE_TITLE" : "TEAM_DEMOTE_TITLE"));
    if (m_returnText)
        m_returnText->SetText(Localize(promoted ? "TEAM_PROMOTE_SUB_TITLE" : "TEAM_DEMOTE_SUB_TITLE"));
    if (m_motivationText)
        m_motivationText->SetText(Localize(promoted ? "TEAM_PROMOTE_BLURB" : "TEAM_DEMOTE_BLURB"));
}

void TeamPromoteDemotePopup::OnWillShow()
{
    m_shouldScrollBackground = true;
    // Each showing starts from rest and gathers speed in Update.
    m_backgroundScrollSpeed = 0;
}

void TeamPromoteDemotePopup::Update()
{
    const float step = float(Engine::Clock::DeltaTime().count());
    const float target = m_shouldScrollBackground ? targetBackgroundScrollSpeed : 0;
    // Closes a share of the gap each frame: a step of 0.02 s covers 6 percent. The cap at 1 keeps
    // a frame longer than a third of a second from overshooting the target.
    m_backgroundScrollSpeed += (target - m_backgroundScrollSpeed) * std::min(1.0F, 3 * step);
    if (m_backgroundScrollSpeed <= 0 || !m_leagueBackgroundRawImage)
        return;
    // The texture rectangle slides; the picture repeats, so only the part after the point counts.
    const double offset = m_leagueBackgroundRawImage->property("uvX").toDouble();
    // An offset of 0.9999 moved by 0.0002 becomes 0.0001, so the value stays small however long
    // the popup is open.
    m_leagueBackgroundRawImage->setProperty("uvX", std::fmod(offset + m_backgroundScrollSpeed * step, 1.0));
}

void TeamPromoteDemotePopup::CloseDialog()
{
    Engine::Shielded([&] {
        // Pops only while this popup is the active view, so a repeated press does not close the
        // screen beneath.
        if (Framewell::NavigationManager::Instance()->IsActiveView(View()))
            Framewell::NavigationManager::Instance()->Pop();
    });
}

} // namespace Vorlex
