#include "teams/tournament/TournamentTopListBarCell.h"

#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/tournaments/TournamentHelper.h"

namespace Vorlex {

using Framewell::Localize;
using Framewell::LocalizeCount;

namespace {
/// What the header announces for the first place; the server's own prizes come with the participants.
constexpr int kWinnersPrize = 100;
} // namespace

void TournamentTopListBarCell::SetCellData()
{
    m_daysLeft->SetText(LocalizeCount(
        "TOURNAMENT_DAYS_LEFT", Vantorra::TournamentHelper::kDays + 1 - Vantorra::TournamentHelper::GetCurrentDay()));
    m_winnerGets->SetText(LocalizeCount("TOURNAMENT_LEAGUE_DESCRIPTION", kWinnersPrize));
    m_title->SetText(Localize("TOURNAMENT_LEAGUE_TITLE"));
}

} // namespace Vorlex
