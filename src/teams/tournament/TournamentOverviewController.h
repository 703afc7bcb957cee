/*
 * Declares a screen whose labels, items and helper controllers are assigned from QML through the
 * MEMBER properties. Callers open it with the static Open(), and the static isWelcomeView lets
 * them choose the welcome before any instance is at hand. The protected overrides follow the
 * screen as it comes and goes, while the private handlers take what rewarded videos and a
 * refreshed tournament report. The object keeps little state of its own: a flag for the welcome
 * and the x position of the current day.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "gameserver/model/tournaments/Tournament.h"
#include "platform/engine/Role.h"
#include "platform/engine/controls/Label.h"
#include "shop/boosters/ActivateBoosterPopup.h"
#include "shop/boosters/BoosterABButton.h"
#include "teams/tournament/TournamentTableViewController.h"

#include <chrono>
#include <optional>

namespace Vorlex {

class ToggleUserImage;

/// The overview of the tournament: the player's places and scores of today and of the week, today's leaderboard, the
/// day of the week, the time left, the boosters and Play. A player who has yet to enter sees the welcome instead.
class TournamentOverviewController : public Framewell::ScreenController,
                                     public Engine::Role<TournamentOverviewController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* username MEMBER m_username)
    Q_PROPERTY(Vorlex::ToggleUserImage* avatar MEMBER m_avatar)
    Q_PROPERTY(Engine::Label* level MEMBER m_level)
    Q_PROPERTY(Engine::Label* placeDaily MEMBER m_placeDaily)
    Q_PROPERTY(Engine::Label* scoreDaily MEMBER m_scoreDaily)
    Q_PROPERTY(Engine::Label* placeTotal MEMBER m_placeTotal)
    Q_PROPERTY(Engine::Label* scoreTotal MEMBER m_scoreTotal)
    Q_PROPERTY(Engine::Label* time MEMBER m_time)
    Q_PROPERTY(QQuickItem* orangeFillArea MEMBER m_orangeFillArea)
    Q_PROPERTY(QQuickItem* dayLabels MEMBER m_dayLabels)
    Q_PROPERTY(QQuickItem* handle MEMBER m_handle)
    Q_PROPERTY(Vorlex::TournamentTableViewController* tableViewController MEMBER m_tableViewController)
    Q_PROPERTY(Vorlex::BoosterABButton* timeBoosterABButton MEMBER m_timeBoosterABButton)
    Q_PROPERTY(Vorlex::BoosterABButton* extraBoosterABButton MEMBER m_extraBoosterABButton)
    Q_PROPERTY(Vorlex::ActivateBoosterPopup* boosterPopup MEMBER m_boosterPopup)
    Q_PROPERTY(QQuickItem* topWelcome MEMBER m_topWelcome)
    Q_PROPERTY(QQuickItem* tournamentIntro MEMBER m_tournamentIntro)
    Q_PROPERTY(QQuickItem* topStats MEMBER m_topStats)
    Q_PROPERTY(QQuickItem* chart MEMBER m_chart)
    Q_PROPERTY(QQuickItem* dayIndicator MEMBER m_dayIndicator)

public:
    // Pushes the instance that Get() returns, so a caller needs no pointer to the screen. It takes
    // no arguments, which is why the choice of view travels through a static flag.
    static void Open() { Get().PushScreen(); }

    /// Set before opening, for a player who has yet to enter.
    static inline bool isWelcomeView = false;

    /// Hours, minutes and seconds, without the days; a time that has passed reads 00:00:00.
    [[nodiscard]] static QString FormatCountdown(std::chrono::milliseconds remaining);

    // Q_INVOKABLE lets QML call it by name. A rename here still compiles, and the QML that uses
    // the old name fails only at run time.
    Q_INVOKABLE void Play();

    // Hands out the stored value and works nothing out, so it reads 0 until a position has been
    // stored.
    [[nodiscard]] qreal CurrentDayPositionX() const { return m_currentDayPositionX; }

protected:
    void OnWillShow() override;
    void OnShown() override;
    void OnWillHide() override;
    void OnHidden() override;

private:
    void ShowMode(bool isWelcome);
    void PrepareRewardedVideos();
    void ResetAnimations();
    void FillHeader();
    void SetDaySlider();
    Engine::Routine StartAnimation();
    void Tick();
    void ShowBoostersTutorialOnce();
    void QueueActivatedBoosters();
    void LogRoundStart();

    // The placement may be absent, so test the optional before reading it: dereferencing an empty
    // one is undefined behaviour.
    void OnRewardedVideoLoaded(const std::optional<QString>& placement);
    void OnRewardedVideoFailed(const QString& errorMsg);
    void OnRewardedVideoClosed(const std::optional<QString>& placement);
    void UpdateBoosterViews();
    void UpdateBoosterFlairs();
    // The shared pointer may be null. It arrives by reference, so holding on to the tournament
    // after the call takes a copy of the pointer.
    void OnTournamentRefreshed(const std::shared_ptr<Vantorra::Tournament>& tournament);

    // QML writes these fields directly through their MEMBER properties, with no setter in between,
    // and they stay null until it does. The pointers are raw, so destroying this controller does
    // not by itself delete what they point to.
    Engine::Label* m_username = nullptr;
    ToggleUserImage* m_avatar = nullptr;
    Engine::Label* m_level = nullptr;
    Engine::Label* m_placeDaily = nullptr;
    Engine::Label* m_scoreDaily = nullptr;
    Engine::Label* m_placeTotal = nullptr;
    Engine::Label* m_scoreTotal = nullptr;
    Engine::Label* m_time = nullptr;
    QQuickItem* m_orangeFillArea = nullptr;
    QQuickItem* m_dayLabels = nullptr;
    QQuickItem* m_handle = nullptr;
    TournamentTableViewController* m_tableViewController = nullptr;
    BoosterABButton* m_timeBoosterABButton = nullptr;
    BoosterABButton* m_extraBoosterABButton = nullptr;
    ActivateBoosterPopup* m_boosterPopup = nullptr;
    QQuickItem* m_topWelcome = nullptr;
    QQuickItem* m_tournamentIntro = nullptr;
    QQuickItem* m_topStats = nullptr;
    QQuickItem* m_chart = nullptr;
    QQuickItem* m_dayIndicator = nullptr;

    // Belongs to the instance, whereas isWelcomeView is shared by the class; setting one does not
    // by itself change the other.
    bool m_isWelcome = false;
    qreal m_currentDayPositionX = 0;
};

} // namespace Vorlex
