/*
 * Runs the tournament's overview screen, either as a welcome or with the player's standings, and
 * starts tournament rounds from it. Before the standings show, the table is filled and the
 * animated pieces are put in their starting state; once shown, the day labels are measured, the
 * entrance coroutine runs and the countdown ticks each second. Play hands activated boosters to
 * the game, logs the start and opens the round. Rewarded-video events only refresh the booster
 * buttons, and hiding ends the subscriptions and the countdown.
 */
#include "teams/tournament/TournamentOverviewController.h"

#include "account/pictures/ToggleUserImage.h"
#include "connector/environment/FilePersistantManager.h"
#include "framework/core/Debug.h"
#include "framework/effects/AnimateLabel.h"
#include "framework/navigation/InstantiatedViews.h"
#include "game/boosters/Boosters.h"
#include "game/round/GameController.h"
#include "gameserver/api/analytics/TessaroEvents.h"
#include "gameserver/api/commerce/CommerceMethods.h"
#include "gameserver/api/tournaments/TournamentHelper.h"
#include "gameserver/api/tournaments/TournamentMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transform.h"
#include "platform/native/Preferences.h"
#include "shop/ads/AdSupport.h"
#include "shop/ads/AdsRewardedVideo.h"
#include "teams/tournament/PlayerHeader.h"

#include <QFont>

namespace Vorlex {

using namespace std::chrono_literals;
using namespace Vantorra;
using Engine::Seconds;
using TessaroConnector::FilePersistantManager;

namespace {

constexpr std::chrono::seconds kTimeBoost{20};
constexpr auto kBoostersTutorialPlayed = "tournamentBoostersTutorialPlayed";
constexpr auto kBoostersTutorial = "TournamentBoostersTutorialPopup";
constexpr int kCurrentDayFontSize = 36;
constexpr int kOtherDayFontSize = 25;
constexpr Seconds kCountUp = 0.5s;
constexpr Seconds kFade = 0.5s;
constexpr Seconds kFillTimePerDay = 0.1s;
constexpr Seconds kLabelStagger = 0.1s;
constexpr Seconds kHandleDelay = 0.5s;
// Counted from the end of the count-up, not from the moment the screen appears.
constexpr Seconds kCountdownDelay = 1.3s;
constexpr Seconds kWaitPerPlace = 0.05s;

QString TwoDigits(qint64 value)
{
    // Pads with a zero to two places: 7 becomes "07", while 12 stays as it is.
    return QString("%1").arg(value, 2, 10, QChar('0'));
}

void CountUp(Engine::Label* label, qint64 value)
{
    Framewell::AnimateLabel::RollOrShow(label, value, 0, kCountUp);
}

void SetFontSize(QQuickItem* label, int size)
{
    // Reading the property gives a copy of the font, so the changed copy has to be written back
    // whole; family, weight and the other settings survive.
    auto font = label->property("font").value<QFont>();
    font.setPixelSize(size);
    label->setProperty("font", font);
}

/// Today's or the week's entry of the player: its score, or 0 when the player is not on that leaderboard.
int DailyScoreOfPlayer()
{
    const auto entry = TournamentHelper::GetMyDailyTournamentParticipant();
    return entry ? entry->stats.dailyScore : 0;
}

int WeeklyScoreOfPlayer()
{
    // The weekly entry is read through `score`, the daily one through `dailyScore`.
    const auto entry = TournamentHelper::GetMyWeeklyTournamentParticipant();
    return entry ? entry->stats.score : 0;
}

bool HasRewardedVideos()
{
    // The initialisation check comes first, so the rewarded-video object is not asked for anything
    // before the ad support is ready.
    return QORAdSupport::AdSupport::IsInitialized() && QORAdSupport::AdSupport::RewardedVideo().HasPlacements();
}

} // namespace

QString TournamentOverviewController::FormatCountdown(std::chrono::milliseconds remaining)
{
    // The end may have passed while the screen shows, before the lists bring the finished tournament.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::max(remaining, 0ms)).count();
    // Hours wrap at 24 and whole days are dropped, so 26 hours show as 02:00:00. Fractions of a
    // second are cut off: the last 999 milliseconds already read 00:00:00.
    return TwoDigits(seconds / 3600 % 24) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

void TournamentOverviewController::OnWillShow()
{
    // `isWelcomeView` is a request for one showing and is cleared in OnShown; the copy remembers
    // the form for the callbacks that follow.
    m_isWelcome = isWelcomeView;
    ShowMode(m_isWelcome);
    if (!m_isWelcome) {
        TournamentMethods::RegisterListener({this, &TournamentOverviewController::OnTournamentRefreshed});
        // The list and the choice of score are set before CreateCells, so that the cells are made
        // from today's leaderboard.
        m_tableViewController->participants = TournamentMethods::dailyLeaderboard();
        m_tableViewController->dailyScore = true;
        m_tableViewController->CreateCells();
        ResetAnimations();
        m_tableViewController->ResetToStart();
        FillHeader();
        SetDaySlider();
    }
    PrepareRewardedVideos();
}

void TournamentOverviewController::ShowMode(bool isWelcome)
{
    // The two groups exclude each other, and each call sets all five items, so nothing of the
    // other form stays from an earlier showing.
    Engine::SetActive(m_topWelcome, isWelcome);
    Engine::SetActive(m_tournamentIntro, isWelcome);
    Engine::SetActive(m_topStats, !isWelcome);
    Engine::SetActive(m_chart, !isWelcome);
    Engine::SetActive(m_dayIndicator, !isWelcome);
}

void TournamentOverviewController::PrepareRewardedVideos()
{
    if (!HasRewardedVideos())
        return;
    using QORAdSupport::RewardedVideoManager;
    // Subscribed before loading starts, so that a result arriving at once is not missed.
    RewardedVideoManager::OnLoaded().Subscribe(this, &TournamentOverviewController::OnRewardedVideoLoaded);
    RewardedVideoManager::OnFailed().Subscribe(this, &TournamentOverviewController::OnRewardedVideoFailed);
    RewardedVideoManager::OnClosed().Subscribe(this, &TournamentOverviewController::OnRewardedVideoClosed);
    AdsRewardedVideo::LoadAds();
}

void TournamentOverviewController::ResetAnimations()
{
    // A tween left over from an earlier showing would go on writing over the reset value, so each
    // is killed before its item is reset. Scale, opacity and width start at zero here because
    // StartAnimation grows them from there.
    Engine::Tween::KillAll(m_handle);
    m_handle->setScale(0);
    Engine::Tween::KillAll(m_time);
    m_time->setOpacity(0);
    Engine::Tween::KillAll(m_orangeFillArea);
    m_orangeFillArea->setWidth(0);
}

void TournamentOverviewController::FillHeader()
{
    ShowPlayerHeader(m_username, m_avatar, m_level);
}

void TournamentOverviewController::SetDaySlider()
{
    const int currentDay = TournamentHelper::GetCurrentDay();
    // Days count from 1 in the order of the child items: on day 3 the third label gets the large
    // font and the others the small one.
    int day = 1;
    for (QQuickItem* label : m_dayLabels->childItems()) {
        SetFontSize(label, day++ == currentDay ? kCurrentDayFontSize : kOtherDayFontSize);
        Engine::Tween::KillAll(label);
        // The labels start transparent and are faded in one after another by StartAnimation.
        label->setOpacity(0);
    }
}

void TournamentOverviewController::OnShown()
{
    UpdateBoosterViews();
    if (!m_isWelcome) {
        m_tableViewController->userStartedScrolling = false;
        const auto labels = m_dayLabels->childItems();
        // Turns the day, which counts from 1, into a label index; a day beyond the last label uses
        // the last one.
        const int index = std::clamp(TournamentHelper::GetCurrentDay() - 1, 0, int(labels.size()) - 1);
        // SetDaySlider has changed font sizes and with them the labels' widths. Without a layout
        // now, the positions read next could still be the old ones.
        Engine::LayOutNow(m_dayLabels);
        // The centre of today's label, which the handle, the orange fill and the countdown all
        // line up with. It must be known before StartAnimation begins.
        m_currentDayPositionX = labels.empty() ? 0 : labels[index]->x() + labels[index]->width() / 2;
        // The handle still has scale 0, but scaling leaves x and width untouched, so it can be
        // centred before it grows.
        m_handle->setX(m_currentDayPositionX - m_handle->width() / 2);
        StartRoutine(StartAnimation());
        // The first tick has no delay, so the countdown has its text well before it fades in.
        InvokeRepeating(&TournamentOverviewController::Tick, 0s, 1s);
    }
    // Cleared after use: the next showing has the standings unless the welcome is asked for again.
    isWelcomeView = false;
    ShowBoostersTutorialOnce();
}

void TournamentOverviewController::ShowBoostersTutorialOnce()
{
    auto& preferences = Platform::Preferences::Get();
    if (preferences.GetInt(kBoostersTutorialPlayed) == 1)
        return;
    // Stored before the popup opens, so it is not offered again even if the player leaves while it
    // is on screen.
    preferences.SetInt(kBoostersTutorialPlayed, 1);
    Framewell::InstantiatedViews::Instance()->OpenView(kBoostersTutorial, true);
}

Engine::Routine TournamentOverviewController::StartAnimation()
{
    // Read once and reused for the table at the end, so the label and the row scrolled to agree
    // even if the leaderboard changes during the waits.
    const int dailyPlacement = TournamentHelper::GetMeDailyPlacement();
    // Placements count from 0, so the first place is shown as 1.
    CountUp(m_placeDaily, dailyPlacement + 1);
    CountUp(m_scoreDaily, DailyScoreOfPlayer());
    CountUp(m_placeTotal, TournamentHelper::GetMeWeeklyPlacement() + 1);
    CountUp(m_scoreTotal, WeeklyScoreOfPlayer());
    co_await kCountUp;

    const int currentDay = TournamentHelper::GetCurrentDay();
    // The fill grows to the centre of today's label, at a tenth of a second per day: day 3 takes
    // 0.3 seconds, so later days do not look rushed.
    Engine::Tweens::Resize(m_orangeFillArea, {m_currentDayPositionX, m_orangeFillArea->height()},
                           currentDay * kFillTimePerDay);
    int index = 0;
    // Each label starts 0.1 seconds after the one before: the fifth begins at 0.4 and is fully
    // visible at 0.9 seconds.
    for (QQuickItem* label : m_dayLabels->childItems())
        Engine::Tweens::Fade(label, 1, kFade).SetDelay(index++ * kLabelStagger);
    Engine::Tweens::Scale(m_handle, 1, kFade).SetDelay(kHandleDelay).SetEase(Engine::Ease::OutElastic);
    // The free width keeps the countdown inside its parent. With a parent 600 wide and a label of
    // 100 there is room for 500, so a day centred at 580 gives 530 and is held at 500. Without a
    // parent, or with one narrower than the label, the room counts as 0 and the label sits at the
    // left edge.
    const qreal room = m_time->parentItem() ? m_time->parentItem()->width() - m_time->width() : 0;
    m_time->setX(std::clamp(m_currentDayPositionX - m_time->width() / 2, 0.0, std::max(room, 0.0)));
    Engine::Tweens::Fade(m_time, 1, kFade).SetDelay(kCountdownDelay);
    // The same delay as the fade above, so the table starts moving towards the player just as the
    // countdown begins to appear.
    co_await kCountdownDelay;

    m_tableViewController->AnimateToPlayer(dailyPlacement);
    co_await Seconds(dailyPlacement * kWaitPerPlace);
}

void TournamentOverviewController::Tick()
{
    // Computed afresh from the remaining time instead of counting down, so late or skipped ticks
    // add up to no error.
    m_time->SetText(FormatCountdown(TournamentHelper::GetRemainingTimeSpan()));
}

void TournamentOverviewController::Play()
{
    Engine::Shielded([&] {
        // The round would not open while a screen slides, and the boosters the player paid for would be spent on
        // nothing.
        if (Framewell::NavigationManager::Instance()->IsRunningAction())
            return;
        QueueActivatedBoosters();
        // Must come before the loop below, because the log reports the very flags that the loop
        // clears.
        LogRoundStart();
        // The flags describe how boosters were activated for this round; left set, they would be
        // reported again with the next one.
        for (BoosterABButton* button : {m_timeBoosterABButton, m_extraBoosterABButton}) {
            button->ActivatedWithInk = false;
            button->ActivatedWithAds = false;
        }

        const auto game = std::make_shared<Game>();
        game->language = FilePersistantManager::GetCurrentLanguage();
        game->rounds.push_back(std::make_shared<GameRound>());
        game->UpdateRounds();
        GameController::Open(game, AbstractGameController::GameMode::TournamentMode);
    });
}

void TournamentOverviewController::QueueActivatedBoosters()
{
    // The button's booster name is the key for both the check and the marking. Adding the booster
    // and marking it used belong together, so that one activation pays for one round.
    if (FilePersistantManager::IsBoosterActivated(m_timeBoosterABButton->boosterName())) {
        GameController::AddBooster(std::make_shared<TimeBooster>(kTimeBoost));
        FilePersistantManager::SetBoosterUsed(m_timeBoosterABButton->boosterName());
    }
    if (FilePersistantManager::IsBoosterActivated(m_extraBoosterABButton->boosterName())) {
        GameController::AddBooster(std::make_shared<BonusBooster>());
        FilePersistantManager::SetBoosterUsed(m_extraBoosterABButton->boosterName());
    }
}

void TournamentOverviewController::LogRoundStart()
{
    auto vars = TessaroConnector::TrackVars::Create();
    vars.Add("inkBalance", static_cast<double>(CommerceMethods::AvailableInk()))
        .Add("timeBoosterActivatedWithInk", m_timeBoosterABButton->ActivatedWithInk)
        .Add("timeBoosterActivatedWithAds", m_timeBoosterABButton->ActivatedWithAds)
        .Add("extraBonusBoosterActivatedWithInk", m_extraBoosterABButton->ActivatedWithInk)
        .Add("extraBonusBoosterActivatedWithAds", m_extraBoosterABButton->ActivatedWithAds)
        .Add("rewardedVideoReady", AdsRewardedVideo::IsReady())
        .Add("rewardedVideoIsTimeForPlacement", AdsRewardedVideo::IsTimeForPlacement())
        .Add("rewardedVideoCanShowAd", AdsRewardedVideo::CanShowAd())
        .Add("rewardedVideoReadyPlacementString", AdsRewardedVideo::IsReadyPlacementString())
        .Add("rewardedVideoIsTimeForPlacementString", AdsRewardedVideo::IsTimeForPlacementString())
        .Add("timeFreeFlairActive", m_timeBoosterABButton->IsFlairActive())
        .Add("teamHelpFreeFlairActive", m_extraBoosterABButton->IsFlairActive());
    TessaroEvents::LogEvent2("StartTournamentRoundNewUI", vars);
}

void TournamentOverviewController::OnWillHide()
{
    // Called in both forms, although only the standings register this listener.
    TournamentMethods::TournamentRefreshedEvent().Unsubscribe(this);
    if (HasRewardedVideos()) {
        using QORAdSupport::RewardedVideoManager;
        RewardedVideoManager::OnLoaded().Unsubscribe(this);
        RewardedVideoManager::OnFailed().Unsubscribe(this);
        RewardedVideoManager::OnClosed().Unsubscribe(this);
    }
    // Ends the repeating call begun in OnShown, which would otherwise go on updating a screen that
    // is no longer seen.
    CancelInvoke(&TournamentOverviewController::Tick);
    m_boosterPopup->Dismiss();
}

void TournamentOverviewController::OnHidden()
{
    // Left until the screen is fully hidden, so the rows do not vanish while it is still leaving.
    m_tableViewController->ResetTableView();
}

void TournamentOverviewController::OnRewardedVideoLoaded(const std::optional<QString>& /*placement*/)
{
    // Loading, failing and closing can each change whether a video is on offer, so all three
    // handlers end in the same refresh.
    UpdateBoosterFlairs();
}

void TournamentOverviewController::OnRewardedVideoFailed(const QString& /*errorMsg*/)
{
    UpdateBoosterFlairs();
}

void TournamentOverviewController::OnRewardedVideoClosed(const std::optional<QString>& /*placement*/)
{
    UpdateBoosterFlairs();
}

void TournamentOverviewController::UpdateBoosterViews()
{
    m_timeBoosterABButton->UpdateView();
    m_extraBoosterABButton->UpdateView();
}

void TournamentOverviewController::UpdateBoosterFlairs()
{
    // Both buttons are refreshed, since the handlers ignore which placement the event was about.
    m_timeBoosterABButton->UpdateFlairState();
    m_extraBoosterABButton->UpdateFlairState();
}

void TournamentOverviewController::OnTournamentRefreshed(const std::shared_ptr<Tournament>& /*tournament*/)
{
    Framewell::Debug::Log("Tournament view refreshed!");
}

} // namespace Vorlex
