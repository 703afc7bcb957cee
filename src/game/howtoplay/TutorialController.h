#pragma once

#include "framework/navigation/ScreenController.h"
#include "framework/paging/NextButtonController.h"
#include "framework/paging/PageIndicatorController.h"
#include "framework/paging/ScrollViewSnapper.h"

namespace Vorlex {

/// The pages that explain how to play, or those that introduce levels, coins and ink. Each set is a Pager, built when
/// the screen shows.
class TutorialController : public Framewell::ScreenController, public Engine::Role<TutorialController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::PageIndicatorController* indicatorController MEMBER m_indicatorController)
    Q_PROPERTY(Framewell::NextButtonController* nextButtonController MEMBER m_nextButtonController)
    Q_PROPERTY(QQuickItem* pageArea MEMBER m_pageArea)
    Q_PROPERTY(QQmlComponent* tutorialContainer MEMBER m_tutorialContainer)
    Q_PROPERTY(QQmlComponent* tutorialCoinsInkContainer MEMBER m_tutorialCoinsInkContainer)
    Q_PROPERTY(QQuickItem* guidedRoundButton MEMBER m_guidedRoundButton)

public:
    /// Shown for the first time, right after a registration, the pages have no way back and end at home.
    static void Open(bool firstTimeShown, bool coinsInkView);

    /// The welcome popup of the guided round, which nothing else opens.
    Q_INVOKABLE void OpenGuidedRound();

protected:
    void Awake() override;
    void OnWillShow() override;
    void OnHidden() override;

private:
    void NextPage();
    void ShowPage(int page);
    [[nodiscard]] int AmountOfPages() const;

    PageIndicatorController* m_indicatorController = nullptr;
    Framewell::NextButtonController* m_nextButtonController = nullptr;
    QQuickItem* m_pageArea = nullptr;
    QQmlComponent* m_tutorialContainer = nullptr;
    QQmlComponent* m_tutorialCoinsInkContainer = nullptr;
    QQuickItem* m_guidedRoundButton = nullptr; ///< Offered with the how-to-play pages only.

    QPointer<QQuickItem> m_pageContent;
    bool m_firstTimeShown = false;
    bool m_coinsInkView = false;
};

} // namespace Vorlex
