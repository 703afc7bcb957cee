/*
 * Steps through the tutorial pages by button or by swipe, keeping dots and button in line with the
 * page. NextPage handles the button and SnapFinished the end of a scroll; both finish in
 * SetRightButtonDependingOnPage.
 */
#include "teams/team/TeamStaticTutorialViewController.h"

namespace Vorlex {

using Framewell::NavigationManager;

void TeamStaticTutorialViewController::Open()
{
    Get().PushScreen();
}

void TeamStaticTutorialViewController::OnWillShow()
{
    m_snapper->ResetScroll();
    m_indicatorController->Init(m_amountOfPages);
    m_indicatorController->SetActivePage(0);
    m_snapper->onMoveToSnapFinished.Subscribe(this, &TeamStaticTutorialViewController::SnapFinished);
    m_nextButtonController->OnNext.Subscribe(this, &TeamStaticTutorialViewController::NextPage);
    m_closeOnNext = false;
    SetRightButtonDependingOnPage(0);
}

void TeamStaticTutorialViewController::OnHidden()
{
    // Undoes the subscriptions of OnWillShow, which makes them anew at each showing.
    m_nextButtonController->OnNext.Unsubscribe(this);
    m_snapper->onMoveToSnapFinished.Unsubscribe(this);
    m_indicatorController->Init(0);
}

void TeamStaticTutorialViewController::SnapFinished(int activePage)
{
    m_indicatorController->SetActivePage(activePage);
    SetRightButtonDependingOnPage(activePage);
}

void TeamStaticTutorialViewController::NextPage()
{
    const int page = m_indicatorController->GetActivePage();
    // With 8 pages the last index is 7: Next on page 6 slides to 7, and Next on page 7 closes the
    // screen.
    if (page >= m_amountOfPages - 1) {
        NavigationManager::Instance()->Pop();
        return;
    }
    m_snapper->SlideTo(page + 1);
    // Set at once rather than when the slide ends, so a second quick click counts from the new
    // page.
    m_indicatorController->SetActivePage(page + 1);
    SetRightButtonDependingOnPage(page + 1);
}

void TeamStaticTutorialViewController::SetRightButtonDependingOnPage(int page)
{
    m_closeOnNext = page == m_amountOfPages - 1;
    if (m_closeOnNext)
        m_nextButtonController->SetClose();
    else
        m_nextButtonController->SetNext();
}

} // namespace Vorlex
