#pragma once

#include "framework/navigation/ScreenController.h"
#include "game/board/BoardController.h"
#include "gameserver/api/tournaments/TournamentHelper.h"
#include "home/results/GameOverStats.h"
#include "platform/engine/Role.h"
#include "platform/engine/controls/Button.h"

namespace Vantorra {
struct GameRound;
}

namespace Vorlex {

/// The results screen. It sends the round that has just ended, shows how it went, and leads on to the level-up screen
/// or the round's statistics.
class GameOverController : public Framewell::ScreenController, public Engine::Role<GameOverController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal continueDelayTime MEMBER m_continueDelayTime)
    Q_PROPERTY(Engine::Label* titleText MEMBER m_titleText)
    Q_PROPERTY(Engine::Label* wordsFound MEMBER m_wordsFound)
    Q_PROPERTY(Engine::Label* allWords MEMBER m_allWords)
    Q_PROPERTY(Engine::Label* bestWordText MEMBER m_bestWordText)
    Q_PROPERTY(Vorlex::BoardController* boardController MEMBER m_boardController)
    Q_PROPERTY(Vorlex::GameOverStats* gameOverStats MEMBER m_gameOverStats)
    Q_PROPERTY(Engine::Button* twitterButton MEMBER m_twitterButton)
    Q_PROPERTY(QQuickItem* submittingText MEMBER m_submittingText)
    Q_PROPERTY(QQuickItem* clickToContinueText MEMBER m_clickToContinueText)

public:
    static void Open() { Get().PushScreen(); }

    /// Continues, once that is allowed.
    Q_INVOKABLE void Close();
    Q_INVOKABLE void PostOnFacebookWall();
    Q_INVOKABLE void ShareOnTwitter();
    [[nodiscard]] static QString GetImagePath();

    // The round's screen calls these two as well. A round that the server refused sets no records.
    void OnWillHide() override
    {
        if (!m_isRefused)
            GameOverStats::StorePersonalBestValues();
    }
    void ResetView() { m_bestWordText->SetText({}); }

protected:
    void OnWillShow() override;
    void OnShown() override;
    void OnHidden() override { ResetView(); }

private:
    void PrepareStatistics();
    void SubmitRound();
    void OnRoundAnswered(const std::shared_ptr<Vantorra::GameRound>& sent, const TessaroConnector::ErrorPtr& error);
    /// The round as the server has it, from the other device that played it.
    void ShowServersRound();
    void ShowRound();
    void SelectBestWord();
    Engine::Routine AllowContinueLater();
    Engine::Routine ShareWithScreenshot(QString bestWord);

    qreal m_continueDelayTime = 2;
    Engine::Label* m_titleText = nullptr;
    Engine::Label* m_wordsFound = nullptr;
    Engine::Label* m_allWords = nullptr;
    Engine::Label* m_bestWordText = nullptr;
    BoardController* m_boardController = nullptr;
    GameOverStats* m_gameOverStats = nullptr;
    Engine::Button* m_twitterButton = nullptr;
    QQuickItem* m_submittingText = nullptr;
    QQuickItem* m_clickToContinueText = nullptr;

    /// None unless this round takes the player to the next level.
    std::optional<int> m_levelReached;
    bool m_continueEnabled = false;
    /// The server had another result for this round already; what this device made of it is not the player's.
    bool m_isRefused = false;
    Vantorra::TournamentHelper::ClimbingState m_state = Vantorra::TournamentHelper::ClimbingState::Unchanged;
    Vantorra::Leaderboard m_climbingWindow;
};

} // namespace Vorlex
