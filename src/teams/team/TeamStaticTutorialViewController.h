/*
 * Declares the paged tutorial, which leaves scrolling, dots and button to three controllers and
 * keeps them in step.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "framework/paging/NextButtonController.h"
#include "framework/paging/PageIndicatorController.h"
#include "framework/paging/ScrollViewSnapper.h"

namespace Vorlex {

/// The pages that explain team play, stepped through with Next or swiped, with their dots.
class TeamStaticTutorialViewController : public Framewell::ScreenController,
                                         public Engine::Role<TeamStaticTutorialViewController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::PageIndicatorController* indicatorController MEMBER m_indicatorController)
    Q_PROPERTY(Framewell::ScrollViewSnapper* snapper MEMBER m_snapper)
    Q_PROPERTY(Framewell::NextButtonController* nextButtonController MEMBER m_nextButtonController)

public:
    // Sets both the number of dots and the page on which Next closes, so it must match the pages
    // in the layout. Valid page indexes run from 0 to 7.
    static constexpr int m_amountOfPages = 8;

    static void Open();

    // The indicator alone holds the current page; there is no second copy here to keep in step.
    [[nodiscard]] int ActivePage() const { return m_indicatorController->GetActivePage(); }
    [[nodiscard]] bool ClosesOnNext() const { return m_closeOnNext; }

protected:
    void OnWillShow() override;
    void OnHidden() override;

private:
    void NextPage();
    void SnapFinished(int activePage);
    void SetRightButtonDependingOnPage(int page);

    // The layout must set all three controllers before the screen is first shown.
    PageIndicatorController* m_indicatorController = nullptr;
    Framewell::ScrollViewSnapper* m_snapper = nullptr;
    Framewell::NextButtonController* m_nextButtonController = nullptr;
    // Mirrors what the button shows; NextPage decides by the page number itself.
    bool m_closeOnNext = false;
};

} // namespace Vorlex
