#pragma once

#include "game/boosters/IBooster.h"
#include "game/round/AbstractGameController.h"
#include "game/round/RoundBoardScale.h"
#include "game/round/RoundFeats.h"
#include "game/widgets/WidgetController.h"
#include "shop/wallet/InkGainedController.h"
#include "teams/games/TeamPlaySectionController.h"

namespace Vantorra {
struct Game;
}

namespace Vorlex {

class TeamHelpBooster;
struct KeptRound;

/// The screen on which a round is played against the clock. Sending its result is left to the results screen.
class GameController : public Vorlex::AbstractGameController, public Engine::Role<GameController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::InkGainedController* inkGainedController MEMBER m_inkGainedController)
    Q_PROPERTY(Vorlex::WidgetController* widgetController MEMBER m_widgetController)
    Q_PROPERTY(Vorlex::TeamPlaySectionController* teamSection MEMBER m_teamSection)
    Q_PROPERTY(Vorlex::RoundBoardScale* boardScale MEMBER m_boardScale)
    Q_PROPERTY(QQuickItem* boardContainer MEMBER m_boardContainer)
    Q_PROPERTY(QQuickItem* pauseView MEMBER m_pauseView)
    Q_PROPERTY(QQuickItem* christmasLayer MEMBER m_christmasLayer)
    Q_PROPERTY(int developmentScore MEMBER m_developmentScore)

public:
    /// Plays the game's current round. The round that the player's app was closed in goes on where it stood instead,
    /// without the boosters added for this opening. A server's board that cannot be read gives a popup.
    static void Open(std::shared_ptr<Vantorra::Game> game, GameMode mode);

    /// For the round that is opened next, and only that one.
    static void AddBooster(std::shared_ptr<IBooster> booster);

    /// What home has heard of the game lists since it showed: nothing yet, fresh lists, or a refresh that failed.
    enum class Lists { Awaited, Fresh, Failed };

    /// What has become of the round that the player's app was closed in. Once logged in, fresh game lists tell
    /// whether its game still waits for it; after a failed refresh the cached game does, as it does offline. One that
    /// can no longer be played is forgotten.
    enum class KeptRoundState { None, Waiting, Ready };
    [[nodiscard]] static KeptRoundState CheckKeptRound(Lists lists);

    /// Opens a ready one again where it stood, with its clock running at once.
    static void ResumeKeptRound();

    /// The preference that counts the rounds played in this version of the app, practice aside.
    [[nodiscard]] static QString RoundCountKey();

    void AddTime(std::chrono::seconds seconds) { m_time += seconds; }
    void TouchEnded() override;

    Q_INVOKABLE void OnDoneButton();
    Q_INVOKABLE void ResumeGameClicked();

protected:
    void OnWillShow() override;
    void OnShown() override;
    void OnWillHide() override;
    void OnHidden() override;

private:
    // Setting up
    void ResetGame();
    void SetStartTime();
    void CreateBoard();
    void ShowTeamSection();
    void StartTimer();
    [[nodiscard]] std::shared_ptr<TeamHelpBooster> FindTeamHelp() const;

    // Keeping
    /// Pushes the player's kept round again when it is the current round of that game in that mode.
    [[nodiscard]] bool TakeUpKeptRound(std::shared_ptr<Vantorra::Game> game, GameMode mode);
    void StartKeeping();
    void RestoreKeptRound();
    void KeepRound();

    // Playing
    void OnTick(Engine::Seconds elapsed);
    void CheckWord();
    void CheckHeldTrace();
    [[nodiscard]] bool LookupWord(TilePath sequence) const;
    void AcceptWord();
    void Pause();
    void Resume();

    // Ending
    void TimeIsOut();
    Engine::Routine PlayTeamHelp(std::shared_ptr<TeamHelpBooster> booster);
    void LoadAd();
    void ShowStatsView();

    InkGainedController* m_inkGainedController = nullptr;
    WidgetController* m_widgetController = nullptr;
    TeamPlaySectionController* m_teamSection = nullptr;
    RoundBoardScale* m_boardScale = nullptr;
    QQuickItem* m_boardContainer = nullptr;
    QQuickItem* m_pauseView = nullptr;
    QQuickItem* m_christmasLayer = nullptr;
    int m_developmentScore = -1; ///< Outside production, one of 0 or more replaces the round's score.

    std::shared_ptr<Vantorra::Game> m_game;
    std::vector<std::shared_ptr<IBooster>> m_boosters;
    std::chrono::seconds m_time{};
    int m_ticksPassed = 0;
    bool m_timesUp = false;
    RoundFeats m_feats;

    /// What the round keeps on the device; null for a round that sends nothing.
    std::shared_ptr<KeptRound> m_kept;
    /// The round that the next showing takes up again.
    std::shared_ptr<KeptRound> m_resuming;
    bool m_isResumed = false;
    int m_keptSecond = 0;
};

} // namespace Vorlex
