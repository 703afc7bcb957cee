/*
 * Listens for team updates while enabled and, when the team has exactly one member, makes a tap on
 * the help button open an alert.
 */
#include "home/summary/BoosterNoTeamPopup.h"

#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/host/VantorraHost.h"
#include "gameserver/api/teams/TeamplayMethods.h"

namespace Vorlex {

using Framewell::Localize;
using Vantorra::TeamplayMethods;

void BoosterNoTeamPopup::OnEnable()
{
    if (Vantorra::VantorraHost::IsInitialized())
        TeamplayMethods::RegisterTeamListener({this, &BoosterNoTeamPopup::OnTeamUpdated});
}

void BoosterNoTeamPopup::OnDisable()
{
    TeamplayMethods::UnregisterTeamListener(this);
}

void BoosterNoTeamPopup::OnTeamUpdated(const std::shared_ptr<Vantorra::Team>& team)
{
    if (!m_teamHelpButton)
        return;
    // Removed on each update, so repeated updates cannot stack several alerts on one tap, and the
    // alert goes away once a second member joins. The address of m_clickAction serves as the key,
    // which keeps this subscription apart from one made under `this`.
    m_teamHelpButton->OnClick.Unsubscribe(&m_clickAction);
    if (team && team->members.size() == 1)
        m_teamHelpButton->OnClick.Subscribe(&m_clickAction, [this] { ShowNoTeamMatesPopup(); });
}

void BoosterNoTeamPopup::ShowNoTeamMatesPopup()
{
    // The alert is shown by the summary's view, so without a controller or view the tap does
    // nothing.
    if (!m_teamGameSummaryController || !m_teamGameSummaryController->View())
        return;
    m_teamGameSummaryController->View()->ShowPopup(Framewell::SingleButtonAlertData(
        Framewell::LocalizationManager::ToUpper(Localize("TEAM_BOOSTER_TEAM_HELP_CANT_TITLE")),
        Localize("TEAM_BOOSTER_TEAM_HELP_CANT_DESCRIPTION"), Localize("Ok")));
}

} // namespace Vorlex
