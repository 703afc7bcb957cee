/*
 * Declares the details screen as a single instance that is reached through Get and refilled for
 * each kind it shows. QML binds the controls through the properties, Open supplies the data, and
 * the three overrides build, position and remove the pages around each showing. Popup gives the
 * same screen a second way in, through the AchievementPopup interface.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "framework/paging/PageIndicatorController.h"
#include "framework/paging/ScrollViewSnapper.h"
#include "gameserver/api/achievements/AchievementRoles.h"
#include "gameserver/model/achievements/AchievementInfo.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"

namespace Vorlex {

/// One kind of achievement: its medal and a page for each level that has been unlocked, to be shared.
class AchievementDetailsController : public Framewell::ScreenController,
                                     public Engine::Role<AchievementDetailsController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* pageTemplate MEMBER m_pageTemplate)
    Q_PROPERTY(Engine::Label* mainDescription MEMBER m_mainDescription)
    Q_PROPERTY(Engine::Picture* icon MEMBER m_icon)
    Q_PROPERTY(Engine::Label* title MEMBER m_title)
    Q_PROPERTY(Engine::Label* description MEMBER m_description)
    Q_PROPERTY(QQuickItem* scrollContent MEMBER m_scrollContent)
    Q_PROPERTY(QQuickItem* scrollRect MEMBER m_scrollRect)
    Q_PROPERTY(Vorlex::PageIndicatorController* pageIndicators MEMBER m_pageIndicators)
    Q_PROPERTY(Framewell::ScrollViewSnapper* snapper MEMBER m_snapper)

public:
    using OnCloseClicked = Engine::Callback<>;

    /// Pushes the screen after `delay`, unless the screen on top now stops running before then.
    static void Open(const Vantorra::AchievementLevels& achievements, OnCloseClicked onCloseClicked,
                     Engine::Seconds delay);

    // Takes an index into m_achievements that starts at 0, not a level number, and throws
    // std::out_of_range beyond the list. The info must already be loaded, which OnWillShow does.
    [[nodiscard]] QString GetDescriptionText(int achievementLevel) const;
    Q_INVOKABLE void CloseAchievementsDetails();
    Q_INVOKABLE void ShareOnFacebook();
    Q_INVOKABLE void ShareOnTwitter();
    // Receives the page counted from 0, where 0 is the fixed page.
    void SnapFinished(int activePage);

protected:
    void OnWillShow() override;
    void OnShown() override;
    void OnHidden() override;

private:
    /// Shows the kinds that the round completed, one after the other.
    class Popup : public Vantorra::AchievementPopup {
    public:
        void Open(const Vantorra::AchievementLevels& levels, Engine::Callback<> onClose,
                  std::chrono::milliseconds delay) override;
    };

    void CreateScrollPages();
    void DestroyPages();
    // The index in m_achievements of the page in view, which both the title and the description to
    // share are taken from.
    [[nodiscard]] int SharedEntry() const;
    [[nodiscard]] QString SharedTitle() const;

    QQmlComponent* m_pageTemplate = nullptr;
    Engine::Label* m_mainDescription = nullptr;
    Engine::Picture* m_icon = nullptr;
    Engine::Label* m_title = nullptr;
    Engine::Label* m_description = nullptr;
    QQuickItem* m_scrollContent = nullptr;
    QQuickItem* m_scrollRect = nullptr;
    // Also serves as the record of the current page; no other field holds it.
    PageIndicatorController* m_pageIndicators = nullptr;
    Framewell::ScrollViewSnapper* m_snapper = nullptr;

    Vantorra::AchievementLevels m_achievements;
    // Holds just the added pages, so the item at 0 is page 1 of the scroll view and the size
    // equals the index of the last page.
    std::vector<QPointer<QQuickItem>> m_pages;
    Vantorra::AchievementInfo m_achivementInfo;
    // May be empty, in which case closing the screen reports to nobody.
    OnCloseClicked m_onCloseClicked;
    Popup m_popup;
};

} // namespace Vorlex
