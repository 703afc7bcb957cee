/*
 * Runs one screen for two sets of pages, chosen by flags that must be set before the screen is
 * pushed, since showing it reads them. Swipes and the next button both end in ShowPage, which
 * keeps the indicator, the button and the title in step. The indicator holds the current page, and
 * the next step is counted from it.
 */
#include "game/howtoplay/TutorialController.h"

#include "game/howtoplay/TutorialIntroViewController.h"
#include "home/main/MainViewController.h"
#include "platform/engine/Shielded.h"

#include <array>

namespace Vorlex {

using namespace Engine;
using namespace Framewell;

namespace {

constexpr std::array kHowToPlayTitles{"Tutorial", "How to play", "How to play", "Match rules", "And remember..."};
constexpr auto kCoinsInkTitle = "NEWVORLEXINTRO_NAVBAR_TITLE";
constexpr int kCoinsInkPages = 6;

} // namespace

void TutorialController::Open(bool firstTimeShown, bool coinsInkView)
{
    Get().m_firstTimeShown = firstTimeShown;
    Get().m_coinsInkView = coinsInkView;
    Get().PushScreen();
}

void TutorialController::Awake()
{
    ScreenController::Awake();
    m_nextButtonController->OnNext.Subscribe(this, &TutorialController::NextPage);
}

void TutorialController::OnWillShow()
{
    Destroy(m_pageContent);
    m_pageContent = Instantiate(m_coinsInkView ? m_tutorialCoinsInkContainer : m_tutorialContainer, m_pageArea);
    GetComponent<ScrollViewSnapper>(m_pageContent)->onMoveToSnapFinished.Subscribe(this, &TutorialController::ShowPage);
    // The indicator gets its page count before ShowPage marks one of them as active.
    m_indicatorController->Init(AmountOfPages());
    ShowPage(0);
    SetActive(m_guidedRoundButton, !m_coinsInkView);

    // The screen can be shown repeatedly, so Back is removed first; otherwise entries would pile
    // up, or one would remain on a first showing.
    View()->HeaderButtons.removeAll(HeaderButtonOption::Back);
    if (!m_firstTimeShown)
        View()->HeaderButtons.append(HeaderButtonOption::Back);
    View()->closeWithAndroidBackButton = !m_firstTimeShown;
}

void TutorialController::OpenGuidedRound()
{
    Engine::Shielded([&] { TutorialIntroViewController::Open(); });
}

void TutorialController::OnHidden()
{
    Destroy(m_pageContent);
    m_indicatorController->Init(0);
}

void TutorialController::NextPage()
{
    const int next = m_indicatorController->GetActivePage() + 1;
    // Pages count from 0: of five, page 3 slides to 4, and from page 4 the screen is left.
    if (next < AmountOfPages()) {
        GetComponent<ScrollViewSnapper>(m_pageContent)->SlideTo(next);
        // Called without waiting for the slide to finish, so a quick second press already counts
        // from the new page.
        ShowPage(next);
    } else if (m_firstTimeShown) {
        MainViewController::Open();
    } else {
        NavigationManager::Instance()->Pop();
    }
}

void TutorialController::ShowPage(int page)
{
    m_indicatorController->SetActivePage(page);
    if (page + 1 == AmountOfPages())
        m_nextButtonController->SetClose();
    else
        m_nextButtonController->SetNext();

    View()->HeaderTitle = m_coinsInkView ? kCoinsInkTitle : kHowToPlayTitles.at(page);
    // While another view is active, only this view's stored title changes, not the header on
    // screen.
    if (NavigationManager::Instance()->IsActiveView(View()))
        Header::Get().SetLocalizedTitle(View()->HeaderTitle);
}

int TutorialController::AmountOfPages() const
{
    // The how-to-play count follows its titles, so a page added there needs a title too; the other
    // count is kept by hand.
    return m_coinsInkView ? kCoinsInkPages : int(kHowToPlayTitles.size());
}

} // namespace Vorlex
