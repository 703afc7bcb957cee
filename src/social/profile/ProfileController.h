/*
 * Declares the player's own profile screen, whose state is the active tab, the tab to return to
 * and the last statistics. Open shows the screen, and Save, called beforehand, makes that showing
 * return to the current tab instead of statistics. The tab methods are called from QML as well as
 * by the class itself when it opens a tab.
 */
#pragma once

#include "account/pictures/ToggleUserImage.h"
#include "framework/navigation/ScreenController.h"
#include "gameserver/model/statistics/UserStatistic.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Toggle.h"

namespace Vorlex {

// A forward declaration is enough, since the header only returns a pointer to it.
class StatContentController;

/// The player's own profile: who they are, and the tabs of statistics, top list, achievements and rewards.
class ProfileController : public Framewell::ScreenController, public Engine::Role<ProfileController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* username MEMBER m_username)
    Q_PROPERTY(Vorlex::ToggleUserImage* userImage MEMBER m_userImage)
    Q_PROPERTY(Engine::Label* rank MEMBER m_rank)
    Q_PROPERTY(Engine::Label* rankChangeIndicator MEMBER m_rankChangeIndicator)
    Q_PROPERTY(Engine::Label* achievementsProgress MEMBER m_achievementsProgress)
    Q_PROPERTY(Engine::Label* level MEMBER m_level)
    Q_PROPERTY(QQuickItem* statsContent MEMBER m_statsContent)
    Q_PROPERTY(QQuickItem* rewardContent MEMBER m_rewardContent)
    Q_PROPERTY(QQuickItem* achivementsContent MEMBER m_achivementsContent)
    Q_PROPERTY(QQuickItem* topListContent MEMBER m_topListContent)
    // Each toggle has a `label`.
    Q_PROPERTY(Engine::Toggle* statsButton MEMBER m_statsButton)
    Q_PROPERTY(Engine::Toggle* rewardButton MEMBER m_rewardButton)
    Q_PROPERTY(Engine::Toggle* achivementsButton MEMBER m_achivementsButton)
    Q_PROPERTY(Engine::Toggle* topListButton MEMBER m_topListButton)
    Q_PROPERTY(QColor selectedLabelColor MEMBER m_selectedLabelColor)
    Q_PROPERTY(QColor unselectedLabelColor MEMBER m_unselectedLabelColor)
    Q_PROPERTY(QColor rankUpColor MEMBER m_rankUpColor)
    Q_PROPERTY(QColor rankDownColor MEMBER m_rankDownColor)

public:
    static void Open() { Get().PushScreen(); }
    /// Makes the tab on screen the one that the next showing returns to.
    static void Save() { Get().SaveActiveContent(); }
    // Copies a QPointer, so a saved item that is destroyed later reads as null instead of
    // dangling.
    void SaveActiveContent() { m_savedActiveContent = m_activeContent; }

    // Writes the text as given. The next SnapFinished replaces it, so it lasts only until a page
    // change or new statistics.
    void UpdateRankText(const QString& ranking) { m_rank->SetText(ranking); }

    // Each of the four tab methods does nothing unless its toggle is already on, so switch the
    // toggle first when calling one from code.
    Q_INVOKABLE void ShowStatsContent();
    Q_INVOKABLE void ShowTopListContent();
    Q_INVOKABLE void ShowAchievementsContent();
    Q_INVOKABLE void ShowRewardsContent();
    Q_INVOKABLE void GameCenterClicked();

    // Takes a page index counted from 0. An index outside the statistics is allowed and gives the
    // placeholder rank.
    void SnapFinished(int activePage);

protected:
    void Awake() override;
    void OnWillShow() override;
    // Opens the tab, whereas OnWillShow only fills the header; the split means that tab contents
    // are not built until the screen is up.
    void OnShown() override;
    void OnHidden() override;

private:
    [[nodiscard]] StatContentController* Stats() const;
    void SetUserData();
    void ShowContent(QQuickItem* content);
    void SetupStatsContent();
    void GetUserStatsCallBack(const std::shared_ptr<Vantorra::UserStatistics>& userStats);
    void SetActiveContent(QQuickItem* content);
    void SetActiveButton(Engine::Toggle* button);
    void TrackTabPressed(const QString& tabName);
    // Takes its own copy of the points because it sorts them.
    void SetUpRankingChangedIndicator(std::vector<Vantorra::UserRankingEntry> points);

    Engine::Label* m_username = nullptr;
    ToggleUserImage* m_userImage = nullptr;
    Engine::Label* m_rank = nullptr;
    Engine::Label* m_rankChangeIndicator = nullptr;
    Engine::Label* m_achievementsProgress = nullptr;
    Engine::Label* m_level = nullptr;
    // The four contents are plain items here; the code finds the controller on each with
    // GetComponent when its tab opens.
    QQuickItem* m_statsContent = nullptr;
    QQuickItem* m_rewardContent = nullptr;
    QQuickItem* m_achivementsContent = nullptr;
    QQuickItem* m_topListContent = nullptr;
    Engine::Toggle* m_statsButton = nullptr;
    Engine::Toggle* m_rewardButton = nullptr;
    Engine::Toggle* m_achivementsButton = nullptr;
    Engine::Toggle* m_topListButton = nullptr;
    QColor m_selectedLabelColor;
    QColor m_unselectedLabelColor;
    QColor m_rankUpColor;
    QColor m_rankDownColor;

    // The content to hide when another tab opens or the screen goes. Null before the first
    // showing, or once the item is destroyed.
    QPointer<QQuickItem> m_activeContent;
    // Set by SaveActiveContent and cleared at the end of OnShown, so it is normally null.
    QPointer<QQuickItem> m_savedActiveContent;
    // The toggle now drawn in the selected colour, null until a tab first opens. It is kept while
    // the screen is hidden, so reopening the same tab needs no recolouring.
    Engine::Toggle* m_activeButton = nullptr;
    // May be null. SnapFinished reads it on each page change, and the statistics tab rebuilds its
    // pages from it.
    std::shared_ptr<Vantorra::UserStatistics> m_userStats;
};

} // namespace Vorlex
