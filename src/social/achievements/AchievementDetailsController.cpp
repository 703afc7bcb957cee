/*
 * Drives the achievement details screen from opening to clean-up. Open stores the levels and the
 * close callback on the single screen instance, then lets the view on top wait and push the
 * screen. OnWillShow fills the fixed first page and, for a list of two or more entries, has
 * CreateScrollPages add one page for each further unlocked level; OnShown then slides to the
 * newest. The page indicator holds the current page, which the share methods read to choose the
 * entry. OnHidden removes the added pages before it reports the close.
 */
#include "social/achievements/AchievementDetailsController.h"

#include "account/facebook/FacebookSharing.h"
#include "framework/core/SocialManager.h"
#include "framework/localization/LocalizationManager.h"
#include "gameserver/api/achievements/AchievementMethods.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"
#include "social/achievements/AchievementTexts.h"

#include <algorithm>

namespace Vorlex {

using namespace Engine;
using Framewell::Localize;
using Framewell::LocalizeCount;
using Vantorra::AchievementMethods;

namespace {

// A coroutine that the view on top runs. It takes the delay by value, so the wait holds no
// reference to the caller's data, and it looks up the details view only once the wait is over.
Routine PushInSeconds(Seconds delay)
{
    co_await delay;
    Framewell::NavigationManager::Instance()->Push(AchievementDetailsController::Get().View());
}

// Counts children from 0. An index past the end gives a null item and a child of another type
// fails the cast, so in both cases the page is left as it is.
void SetChildText(QQuickItem* page, int child, const QString& text)
{
    if (auto* label = qobject_cast<Label*>(page->childItems().value(child)))
        label->SetText(text);
}

} // namespace

void AchievementDetailsController::Open(const Vantorra::AchievementLevels& achievements, OnCloseClicked onCloseClicked,
                                        Seconds delay)
{
    AchievementDetailsController& screen = Get();
    // The data is stored at once, not after the delay. A second call during the wait therefore
    // replaces the levels and the callback that the first push will show.
    screen.m_achievements = achievements;
    screen.m_onCloseClicked = std::move(onCloseClicked);
    // The wait belongs to the screen on top: leaving it first means the kind is not shown over another.
    if (auto* current = Framewell::NavigationManager::Instance()->CurrentView())
        current->StartRoutine(PushInSeconds(delay));
}

void AchievementDetailsController::Popup::Open(const Vantorra::AchievementLevels& levels, Callback<> onClose,
                                               std::chrono::milliseconds delay)
{
    // The class name in front is needed: a plain Open would find this very method again and
    // recurse without end. The milliseconds convert implicitly to Seconds.
    AchievementDetailsController::Open(levels, std::move(onClose), delay);
}

void AchievementDetailsController::OnWillShow()
{
    // An empty list has no front entry to read the kind from, so nothing below may run for it.
    if (m_achievements.empty())
        return;
    m_achivementInfo = AchievementMethods::GetAchievementInfoForAchievement(m_achievements.front()->achievement);
    // Counts the entries of the list, completed or not. A kind with five levels of which one is
    // unlocked still gets the title with a numeral, though CreateScrollPages adds no page.
    const bool several = m_achievements.size() >= 2;
    m_scrollRect->setProperty("interactive", several);
    m_snapper->SetEnabled(several);
    if (several) {
        CreateScrollPages();
        // The screen can be shown many times; dropping the old subscription first keeps
        // SnapFinished from being registered once more on each showing.
        m_snapper->onMoveToSnapFinished.Unsubscribe(this);
        m_snapper->onMoveToSnapFinished.Subscribe(this, &AchievementDetailsController::SnapFinished);
        m_title->SetText(AchievementTexts::TitleWithLevel(m_achivementInfo, m_achievements.front()->level));
    } else {
        m_mainDescription->SetText(Localize("ACHIEVEMENT_DONE_DETAILS_SINGLE"));
        m_title->SetText(AchievementTexts::Title(m_achivementInfo));
    }
    m_icon->SetSource(m_achivementInfo.iconBig);
    // The fixed page shows entry 0; the added pages take the entries from 1 on.
    m_description->SetText(GetDescriptionText(0));
}

void AchievementDetailsController::CreateScrollPages()
{
    // With three levels unlocked there are three dots, dot 2 is marked, and the loop adds pages
    // for entries 1 and 2, as entry 0 has the fixed page. Entry i fills page i, so the unlocked
    // levels have to come first in the list.
    const int unlocked = AchievementMethods::AmountOfUnlockedAchievements(m_achievements);
    m_pageIndicators->Init(unlocked);
    m_pageIndicators->SetActivePage(unlocked - 1);
    m_mainDescription->SetText(LocalizeCount("ACHIEVEMENT_DONE_DETAILS_MULTIPLE_FORMAT", unlocked));
    for (int i = 1; i < unlocked; ++i) {
        QQuickItem* page = Instantiate(m_pageTemplate, m_scrollContent);
        page->setObjectName(QString("Page_%1").arg(i));
        page->setWidth(Item()->width());
        m_pages.emplace_back(page);
        if (auto* picture = GetComponentInChildren<Picture>(page))
            picture->SetSource(m_achivementInfo.iconBig);
        const auto& level = *m_achievements.at(std::size_t(i));
        // The template's children at 1 and 2 must be the labels for title and description;
        // changing their order in the template means changing these indices.
        SetChildText(page, 1, AchievementTexts::TitleWithLevel(m_achivementInfo, level.level));
        SetChildText(page, 2, GetDescriptionText(i));
    }
}

void AchievementDetailsController::OnShown()
{
    // The dot of the newest level is marked, so that is the page to open on.
    if (!m_pages.empty())
        m_snapper->SlideTo(int(m_pages.size()), Seconds(0));
}

QString AchievementDetailsController::GetDescriptionText(int achievementLevel) const
{
    const auto& level = *m_achievements.at(std::size_t(achievementLevel));
    return AchievementTexts::LevelText(m_achivementInfo, m_achievements.front()->achievement, level);
}

void AchievementDetailsController::SnapFinished(int activePage)
{
    // Keeps the dots in step with the swipe. SharedEntry reads the page back from them, so this
    // also decides what is shared.
    m_pageIndicators->SetActivePage(activePage);
}

int AchievementDetailsController::SharedEntry() const
{
    // With no level unlocked no dot is active, and the fixed page shows the first entry.
    return m_achievements.size() >= 2 ? std::max(m_pageIndicators->GetActivePage(), 0) : 0;
}

QString AchievementDetailsController::SharedTitle() const
{
    // Follows the same limit of two entries as OnWillShow, so the shared title matches the one on
    // the screen.
    if (m_achievements.size() < 2)
        return AchievementTexts::Title(m_achivementInfo);
    return AchievementTexts::TitleWithLevel(m_achivementInfo, m_achievements.at(std::size_t(SharedEntry()))->level);
}

void AchievementDetailsController::ShareOnFacebook()
{
    Engine::Shielded([&] {
        // Taken once, so that the level and its description come from the same entry.
        const int entry = SharedEntry();
        FacebookSharing::ShareAchievementUnlocked(*m_achievements.at(std::size_t(entry)), GetDescriptionText(entry),
                                                  SharedTitle());
    });
}

void AchievementDetailsController::ShareOnTwitter()
{
    Engine::Shielded([&] {
        Framewell::SocialManager::Instance()->TwitterShare(Localize("ACHIEVEMENT_SHARE_TWITTER", SharedTitle()),
                                                           Callback<bool>::Unowned([](bool) {}));
    });
}

void AchievementDetailsController::CloseAchievementsDetails()
{
    Engine::Shielded([&] { Framewell::NavigationManager::Instance()->Pop(); });
}

void AchievementDetailsController::OnHidden()
{
    // The pages go before the callback runs, because the callback may open this same screen again
    // for another kind.
    DestroyPages();
    if (m_onCloseClicked)
        m_onCloseClicked();
}

void AchievementDetailsController::DestroyPages()
{
    // The exchange empties m_pages before the first page is destroyed, so OnShown finds no stale
    // pages next time. A QPointer turns null by itself if its item has already been deleted
    // elsewhere.
    for (const QPointer<QQuickItem>& page : std::exchange(m_pages, {}))
        Destroy(page.data());
    m_pageIndicators->Init(0);
}

} // namespace Vorlex
