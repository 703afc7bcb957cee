#pragma once

#include "gameserver/model/achievements/Achievement.h"
#include "gameserver/model/achievements/AchievementInfo.h"
#include "platform/engine/Event.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"
#include "platform/engine/table/TableCell.h"

namespace Vorlex {

/// The row of one kind of achievement: its medal, title, next level, progress and one dot per level.
class AchievementsCellController : public Engine::TableCell {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* title MEMBER m_title)
    Q_PROPERTY(Engine::Label* description MEMBER m_description)
    Q_PROPERTY(Engine::Label* progressLabel MEMBER m_progressLabel)
    Q_PROPERTY(Engine::Picture* icon MEMBER m_icon)
    Q_PROPERTY(QQuickItem* notCompleted MEMBER m_notCompleted)
    Q_PROPERTY(QColor colorBGDark MEMBER m_colorBGDark)
    Q_PROPERTY(QColor colorBGLight MEMBER m_colorBGLight)
    Q_PROPERTY(QColor indicator MEMBER m_indicator)
    Q_PROPERTY(QColor indicatorDisabled MEMBER m_indicatorDisabled)
    Q_PROPERTY(QQuickItem* indicatorParent MEMBER m_indicatorParent)

public:
    static constexpr int kMostLevels = 5;

    void SetCellData(const Vantorra::AchievementLevels& achievement, int row);
    Q_INVOKABLE void CellClicked();

    /// The percentage of the level's steps that are done, rounded down.
    [[nodiscard]] static int Progress(const Vantorra::Achievement& level);

    Engine::Event<const Vantorra::AchievementLevels&> onAchievementCellClicked;

private:
    void SetProgress();
    void SetIcon();
    void SetBackground(int row);
    void ShowIndicators();

    Engine::Label* m_title = nullptr;
    Engine::Label* m_description = nullptr;
    Engine::Label* m_progressLabel = nullptr;
    Engine::Picture* m_icon = nullptr;
    QQuickItem* m_notCompleted = nullptr;
    QColor m_colorBGDark;
    QColor m_colorBGLight;
    QColor m_indicator;
    QColor m_indicatorDisabled;
    /// Its first five children are the dots of levels 1 to 5.
    QQuickItem* m_indicatorParent = nullptr;

    Vantorra::AchievementLevels m_listOfAchievements;
    Vantorra::AchievementInfo m_achivementInfo;
};

} // namespace Vorlex
