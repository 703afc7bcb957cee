/*
 * Declares the popup that reports a change of division. A league is handed over first, which
 * decides whether a notice is due; showing it uses the notice up. Opening and handing over are
 * static and act on the one instance from Get.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "gameserver/model/teams/TeamLeague.h"
#include "platform/engine/controls/Label.h"
#include "platform/engine/controls/Picture.h"

namespace Vorlex {

/// The notice of a team's new division after a league week, shown once.
class TeamPromoteDemotePopup : public Framewell::ScreenController, public Engine::Role<TeamPromoteDemotePopup> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* leagueBackgroundGradient MEMBER m_leagueBackgroundGradient)
    Q_PROPERTY(Engine::Picture* leagueLogoImage MEMBER m_leagueLogoImage)
    Q_PROPERTY(Engine::Picture* leagueTrophyImage MEMBER m_leagueTrophyImage)
    Q_PROPERTY(Engine::Label* titleText MEMBER m_titleText)
    Q_PROPERTY(Engine::Label* returnText MEMBER m_returnText)
    Q_PROPERTY(Engine::Label* motivationText MEMBER m_motivationText)
    Q_PROPERTY(Engine::Label* congratulationText MEMBER m_congratulationText)
    Q_PROPERTY(QQuickItem* leagueBackgroundRawImage MEMBER m_leagueBackgroundRawImage)
    Q_PROPERTY(float targetBackgroundScrollSpeed MEMBER targetBackgroundScrollSpeed)

public:
    /// Shows the notice when one is due.
    static bool Open();
    // Prepares the notice without showing it; Open does that later.
    static void SetTeamLeague(const std::shared_ptr<Vantorra::TeamLeague>& archivedLeague);

    // True from the moment a change of division is found until the popup has been shown.
    [[nodiscard]] bool ShouldShowPopup() const { return m_didPromoteDemote; }
    Q_INVOKABLE void CloseDialog();

    // The current speed, which trails the target while the drift builds up.
    [[nodiscard]] float BackgroundScrollSpeed() const { return m_backgroundScrollSpeed; }

    /// The background drifts sideways at up to this many widths of its picture a second.
    float targetBackgroundScrollSpeed = 0.01F;

protected:
    void OnWillShow() override;
    // Clearing the flag here makes a later Open return false until another league brings a change.
    void OnShown() override { m_didPromoteDemote = false; }
    void Update() override;

private:
    // Needs the player's team both at present and in the archived list; if either is absent it
    // changes nothing.
    void SetupWithTeamLeague(const Vantorra::TeamLeague& archivedTeamLeague);

    QQuickItem* m_leagueBackgroundGradient = nullptr;
    Engine::Picture* m_leagueLogoImage = nullptr;
    Engine::Picture* m_leagueTrophyImage = nullptr;
    Engine::Label* m_titleText = nullptr;
    Engine::Label* m_returnText = nullptr;
    Engine::Label* m_motivationText = nullptr;
    Engine::Label* m_congratulationText = nullptr;
    // Its uvX property carries the drift from frame to frame.
    QQuickItem* m_leagueBackgroundRawImage = nullptr;
    bool m_didPromoteDemote = false;
    bool m_shouldScrollBackground = false;
    // In picture widths a second; reset to 0 before each showing.
    float m_backgroundScrollSpeed = 0;
};

} // namespace Vorlex
