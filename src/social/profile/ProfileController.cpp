/*
 * Runs the player's own profile: a header, and four tabs of which one is active at a time.
 * OnWillShow writes the header, then OnShown asks for the statistics and opens either the saved
 * tab or the statistics tab. Each tab method goes on only if its toggle is on; it swaps the active
 * content and button, sets up its view and logs the visit. The rank label and its change indicator
 * follow the statistics page in view through SnapFinished.
 */
#include "social/profile/ProfileController.h"

#include "account/achievements/GooglePlayServices.h"
#include "connector/environment/FilePersistantManager.h"
#include "framework/core/Numbers.h"
#include "framework/emoji/EmojiTextExtension.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "gameserver/api/statistics/StatisticMethods.h"
#include "gameserver/api/users/UserMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "social/achievements/AchievementsContentController.h"
#include "social/people/TopListContentController.h"
#include "social/profile/rewards/RewardsContentContoller.h"
#include "social/profile/statistics/StatContentController.h"

namespace Vorlex {

using namespace Engine;
using Vantorra::UserMethods;
using Vantorra::UserRankingEntry;

namespace {
// Stands in the rank label when a page has no statistic. It is written as it is, without number
// formatting.
const QString kNoRanking = "1500";
} // namespace

void ProfileController::Awake()
{
    ScreenController::Awake();
    // Stats() is already needed here, so QML must have set the statistics item before Awake runs.
    Stats()->Snapper()->onMoveToSnapFinished.Subscribe(this, &ProfileController::SnapFinished);
}

// Callers use the result unchecked, so the statistics item has to carry this component.
StatContentController* ProfileController::Stats() const
{
    return GetComponent<StatContentController>(m_statsContent);
}

void ProfileController::OnWillShow()
{
    SetUserData();
}

void ProfileController::SetUserData()
{
    const auto player = UserMethods::Player();
    // A missing player gives an empty name here instead of a null access.
    const QString name = player ? player->usernameStripped().value_or("") : QString();
    Framewell::EmojiTextExtension::DoEmojiText(m_username, Framewell::LocalizationManager::ToUpper(name));
    m_userImage->SetImage(player, false);
    m_rank->SetText({});
    m_level->SetText(Framewell::LocalizationManager::Integer(UserMethods::GetCurrentLevelNumber()));
    m_achievementsProgress->SetText(
        Framewell::LocalizationManager::Percent(Vantorra::AchievementMethods::totalProgress()));
}

void ProfileController::OnShown()
{
    // The request gives back statistics to use at once, or null, and its callback may bring newer
    // ones later. That is why the member is set here and again in GetUserStatsCallBack.
    m_userStats = Vantorra::StatisticMethods::GetAllPlayerStats(
        {this, [this](const std::shared_ptr<Vantorra::UserStatistics>& stats, const TessaroConnector::ErrorPtr&) {
             GetUserStatsCallBack(stats);
         }});
    // Noted before the saved tab is cleared below. If the saved item has been destroyed meanwhile,
    // its QPointer is null and the screen opens on statistics.
    const bool restoring = m_savedActiveContent;
    m_activeContent = restoring ? m_savedActiveContent : QPointer<QQuickItem>(m_statsContent);
    ShowContent(m_activeContent);
    if (!restoring && m_userStats) {
        SetupStatsContent();
        // For an empty list SnapFinished(0) would write kNoRanking; skipping it leaves the label
        // to the answer still to come.
        if (!m_userStats->statistics.empty())
            SnapFinished(0);
    }
    // A saved tab counts for one showing only; without another Save the next one starts on
    // statistics.
    m_savedActiveContent = nullptr;
}

// The toggle is switched on before each call, because the tab methods return at once while theirs
// is off. Content that matches none of the first three opens the statistics tab.
void ProfileController::ShowContent(QQuickItem* content)
{
    if (content == m_rewardContent) {
        m_rewardButton->SetOn(true);
        ShowRewardsContent();
    } else if (content == m_achivementsContent) {
        m_achivementsButton->SetOn(true);
        ShowAchievementsContent();
    } else if (content == m_topListContent) {
        m_topListButton->SetOn(true);
        ShowTopListContent();
    } else {
        m_statsButton->SetOn(true);
        ShowStatsContent();
    }
}

// Rebuilds the pages from the answer and goes back to the ranking of page 0, whichever page was in
// view. If no statistics came, the label gets kNoRanking.
void ProfileController::GetUserStatsCallBack(const std::shared_ptr<Vantorra::UserStatistics>& userStats)
{
    m_userStats = userStats;
    Stats()->SetupStatsView(m_userStats);
    SnapFinished(0);
}

void ProfileController::SetupStatsContent()
{
    Stats()->SetupStatsView(m_userStats);
}

void ProfileController::ShowStatsContent()
{
    Engine::Shielded([&] {
        // A handler that runs on both changes of a toggle may call this freely: the tab being
        // switched off is ignored, so it neither takes the content back nor logs a visit.
        if (!m_statsButton->IsOn())
            return;
        SetActiveContent(m_statsContent);
        SetActiveButton(m_statsButton);
        SetupStatsContent();
        TrackTabPressed("StatsTab");
    });
}

void ProfileController::ShowTopListContent()
{
    Engine::Shielded([&] {
        if (!m_topListButton->IsOn())
            return;
        SetActiveContent(m_topListContent);
        SetActiveButton(m_topListButton);
        // The list is set up on every visit to the tab, not just the first; the other tabs do the
        // same with theirs.
        GetComponent<TopListContentController>(m_topListContent)->SetupTopListView();
        TrackTabPressed("TopListTab");
    });
}

void ProfileController::ShowAchievementsContent()
{
    Engine::Shielded([&] {
        if (!m_achivementsButton->IsOn())
            return;
        SetActiveContent(m_achivementsContent);
        SetActiveButton(m_achivementsButton);
        GetComponent<AchievementsContentController>(m_achivementsContent)->SetupAchievementView();
        TrackTabPressed("AchievementsTab");
    });
}

void ProfileController::ShowRewardsContent()
{
    Engine::Shielded([&] {
        if (!m_rewardButton->IsOn())
            return;
        SetActiveContent(m_rewardContent);
        SetActiveButton(m_rewardButton);
        GetComponent<RewardsContentContoller>(m_rewardContent)->SetupRewardsView();
        TrackTabPressed("RewardsTab");
    });
}

// The old content is hidden before the new is shown, and the order matters. OnShown sets
// m_activeContent before opening the tab, so both can be the same item; it then goes off and on
// again, while the reverse order would leave it hidden.
void ProfileController::SetActiveContent(QQuickItem* content)
{
    if (m_activeContent)
        SetActive(m_activeContent, false);
    SetActive(content, true);
    m_activeContent = content;
}

void ProfileController::SetActiveButton(Toggle* button)
{
    // Without this return, the same button would first be recoloured as unselected and then as
    // selected.
    if (button == m_activeButton)
        return;
    // The tab bar lays its tabs out in one line; the tab that is on is told by its colours alone.
    if (m_activeButton)
        m_activeButton->property("label").value<Label*>()->SetColor(m_unselectedLabelColor);
    button->property("label").value<Label*>()->SetColor(m_selectedLabelColor);
    m_activeButton = button;
}

void ProfileController::TrackTabPressed(const QString& tabName)
{
    // The screen is named in the event by its item's objectName, so renaming the item in QML
    // changes what is logged.
    Vantorra::TessaroEvents::LogEvent(Vantorra::Event::GuiInteraction, Item()->objectName(), tabName, {});
}

void ProfileController::SnapFinished(int activePage)
{
    // Hidden first, so each way out below leaves no indicator from the page before; only a real
    // change of ranking shows it again.
    SetActive(m_rankChangeIndicator, false);
    const bool hasPage = m_userStats && activePage >= 0 && std::size_t(activePage) < m_userStats->statistics.size();
    const auto statistic = hasPage ? m_userStats->statistics[std::size_t(activePage)] : nullptr;
    if (!statistic) {
        m_rank->SetText(kNoRanking);
        return;
    }
    // A page without chart points, such as one whose values the statistics pack would show, still has its own
    // ranking, the one that the top list shows; only the change since yesterday needs the points.
    SetUpRankingChangedIndicator(statistic->subsetOfRankingOverTime.Items());
    m_rank->SetText(Framewell::LocalizationManager::Integer(statistic->ranking));
}

// Shows the newest ranking minus the one before it. Rankings of 1520 now and 1500 before give 20,
// shown as +20 in the up colour; 1490 after 1500 gives -10 in the down colour. Fewer than two
// points, or no change, show nothing.
void ProfileController::SetUpRankingChangedIndicator(std::vector<UserRankingEntry> points)
{
    if (points.size() < 2)
        return;
    // The points need not arrive in order: after this the newest is at index 0 and the one before
    // it at index 1. The list was passed by value, so sorting leaves the statistics untouched.
    std::ranges::stable_sort(points, std::ranges::greater(), &UserRankingEntry::timestamp);
    const qint64 change = Framewell::Numbers::SaturatingDifference(points[0].ranking, points[1].ranking);
    if (change == 0)
        return;
    SetActive(m_rankChangeIndicator, true);
    m_rankChangeIndicator->SetText(change < 0 ? Framewell::LocalizationManager::Integer(change)
                                              : "+" + Framewell::LocalizationManager::Integer(change));
    m_rankChangeIndicator->SetColor(change < 0 ? m_rankDownColor : m_rankUpColor);
}

// While the game center is inactive, a click only starts the sign-in; the achievements are not
// opened afterwards from here.
void ProfileController::GameCenterClicked()
{
    Engine::Shielded([&] {
        if (TessaroConnector::FilePersistantManager::IsGameCenterActive())
            GameCenterFactory::ShowAchievements();
        else
            GameCenterFactory::AuthenticateGameCenter();
    });
}

// Hides the content but keeps m_activeContent, so the tab can still be saved after the screen has
// gone.
void ProfileController::OnHidden()
{
    if (m_activeContent)
        SetActive(m_activeContent, false);
}

} // namespace Vorlex
