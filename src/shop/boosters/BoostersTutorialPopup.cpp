/*
 * Pages through a tutorial whose pages are the child items of the page root: Awake collects them,
 * Next advances the counter or closes the screen, and UpdatePage shows the page that matches it.
 */
#include "shop/boosters/BoostersTutorialPopup.h"

#include "framework/localization/LocalizationManager.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/scene/Scene.h"

namespace Vorlex {

using Framewell::Localize;

void BoostersTutorialPopup::Awake()
{
    ScreenController::Awake();
    if (m_pageRoot)
        m_pages = m_pageRoot->childItems();
}

void BoostersTutorialPopup::Next()
{
    Engine::Shielded([&] {
        // With three pages, two taps lead from 1 to 3 and the third closes the screen; without
        // pages the first tap closes it.
        if (m_currentPage >= m_pages.size()) {
            Framewell::NavigationManager::Instance()->Pop();
            return;
        }
        ++m_currentPage;
        UpdatePage();
    });
}

void BoostersTutorialPopup::UpdatePage()
{
    const auto count = m_pages.size();
    for (qsizetype page = 1; page <= count; ++page) {
        // Pages count from 1 but the list from 0, so page 1 is entry 0.
        Engine::SetActive(m_pages[page - 1], page == m_currentPage);
    }
    if (!m_buttonLabel)
        return;
    m_buttonLabel->SetText(m_currentPage >= count
                               ? Localize("REWARDED_BOOSTER_TUTORIAL_POPUP_CONFIRM")
                               : Localize("REWARDED_BOOSTER_TUTORIAL_POPUP_NEXT_BUTTON", m_currentPage, count));
}

} // namespace Vorlex
