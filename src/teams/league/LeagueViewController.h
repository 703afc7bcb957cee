#pragma once

#include "gameserver/model/teams/TeamLeague.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"
#include "platform/engine/scene/Behaviour.h"

#include <QQmlComponent>

namespace Vorlex {

/// A row of a league's table whose background pulses between two colours while it is the player's own; odd places
/// are light, even places dark.
class LeaguePulseRow : public Engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor colorBGLight MEMBER colorBGLight)
    Q_PROPERTY(QColor colorBGDark MEMBER colorBGDark)
    Q_PROPERTY(QColor colorBGLightPulse MEMBER colorBGLightPulse)
    Q_PROPERTY(QColor colorBGDarkPulse MEMBER colorBGDarkPulse)
    Q_PROPERTY(double pulseLength MEMBER m_pulseLength)
    Q_PROPERTY(QQuickItem* background MEMBER m_background)

public:
    [[nodiscard]] bool IsPulsing() const { return m_isPulsing; }

    /// The weight of the pulse colour `time` seconds in: the time folded back and forth between 0 and `length`, and
    /// at most 1.
    [[nodiscard]] static double PulseWeight(double time, double length);

    QColor colorBGLight;
    QColor colorBGDark;
    QColor colorBGLightPulse;
    QColor colorBGDarkPulse;

protected:
    void SetPlace(int position, bool pulsing);
    void Update() override;

private:
    double m_pulseLength = 1;
    QQuickItem* m_background = nullptr;
    bool m_isPulsing = false;
    QColor m_color1;
    QColor m_color2;
};

/// A team's row of a league table; the player's own team pulses.
class TeamLeagueCellController : public Vorlex::LeaguePulseRow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* position MEMBER m_position)
    Q_PROPERTY(Engine::Label* teamName MEMBER m_teamName)
    Q_PROPERTY(Engine::Label* score MEMBER m_score)
    Q_PROPERTY(Engine::Picture* avatar MEMBER m_avatar)

public:
    void SetCellData(int position, const std::shared_ptr<Vantorra::Team>& team);
    Q_INVOKABLE void OnClick();

private:
    Engine::Label* m_position = nullptr;
    Engine::Label* m_teamName = nullptr;
    Engine::Label* m_score = nullptr;
    Engine::Picture* m_avatar = nullptr;

    std::shared_ptr<Vantorra::Team> team;
};

/// The league tab of the team hub: the division, its reward, the team's place and day, and the table.
class LeagueViewController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* noLeagueCover MEMBER _noLeagueCover)
    Q_PROPERTY(Engine::Label* titleLeauge MEMBER m_titleLeague)
    Q_PROPERTY(Engine::Label* subtitleLeague MEMBER m_subtitleLeague)
    Q_PROPERTY(Engine::Picture* avatarLeague MEMBER m_avatarLeague)
    Q_PROPERTY(QQuickItem* scrollContent MEMBER m_scrollContent)
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER m_rowTemplate)
    Q_PROPERTY(QQmlComponent* separatorTemplate MEMBER m_separatorTemplate)
    Q_PROPERTY(Engine::Label* currentPlace MEMBER m_currentPlace)
    Q_PROPERTY(Engine::Label* totalPlace MEMBER m_totalPlace)
    Q_PROPERTY(Engine::Label* day MEMBER m_day)
    Q_PROPERTY(QQuickItem* spinningLoader MEMBER m_spinningLoader)

public:
    static constexpr int kPodiumPlaces = 3;

    void ShowLeagueView();
    void DestroyCells();
    void CreateCells(const Vantorra::TeamList& teams);

    [[nodiscard]] static QString GetDivisionIcon(int division);
    [[nodiscard]] static QString GetDivisionName(int division);
    [[nodiscard]] static int GetDivisionReward(int division) { return division * 1000; }

    /// Builds a league table of these teams under the content: rows, and a separator under the podium.
    static std::vector<QQuickItem*> BuildTable(const Vantorra::TeamList& teams, QQuickItem* content,
                                               QQmlComponent* rowTemplate, QQmlComponent* separatorTemplate);

    [[nodiscard]] const std::vector<QQuickItem*>& Cells() const { return m_cells; }

private:
    QQuickItem* _noLeagueCover = nullptr;
    Engine::Label* m_titleLeague = nullptr;
    Engine::Label* m_subtitleLeague = nullptr;
    Engine::Picture* m_avatarLeague = nullptr;
    QQuickItem* m_scrollContent = nullptr;
    QQmlComponent* m_rowTemplate = nullptr;
    QQmlComponent* m_separatorTemplate = nullptr;
    Engine::Label* m_currentPlace = nullptr;
    Engine::Label* m_totalPlace = nullptr;
    Engine::Label* m_day = nullptr;
    QQuickItem* m_spinningLoader = nullptr;
    std::vector<QQuickItem*> m_cells;
};

} // namespace Vorlex
