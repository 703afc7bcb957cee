#pragma once

#include "game/round/AbstractGameController.h"
#include "game/tutorial/TutorialBoards.h"
#include "platform/engine/text/RichText.h"

namespace Vorlex {

/// The guided round: two given words, each shown by a gliding cursor when the player hesitates, then a minute of free
/// play on the same board that ends like a timed round.
class TutorialViewController : public Vorlex::AbstractGameController, public Engine::Role<TutorialViewController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* instructionText MEMBER m_instructionText)
    Q_PROPERTY(QQuickItem* cursor MEMBER m_cursor)
    Q_PROPERTY(double tileAimationDelay MEMBER m_tileAimationDelay)

public:
    enum class TutorialState { Init, FirstWord, SecondWord, FreePlay };

    static constexpr std::chrono::seconds kFreePlayTime{60};

    static void Open() { Get().PushScreen(); }

    [[nodiscard]] TutorialState State() const { return m_tutorialState; }
    [[nodiscard]] bool IsPopupVisible() const { return m_isPopupVisible; }

    void TouchEnded() override;
    Q_INVOKABLE void SkipTutorial();

protected:
    void Awake() override;
    void OnWillShow() override;
    void OnShown() override;
    void OnWillHide() override;
    void Update() override;
    void ShowScore(int totalScore) override;

private:
    void CreateBoard();
    void ShowStep(const QString& key, const char* headlineSize, bool startTimer);
    [[nodiscard]] TilePath WordIDs() const;
    void CheckGivenWord(std::string_view word, TutorialState next);
    void CheckFreeWord();
    void AddWord();
    void StopDemonstration();
    void StartTimer();
    void HandleTimeIsOut();
    void ShowMainScene();

    Engine::Routine ShowInstruction(Engine::RichText instruction, bool startTimer);
    Engine::Routine PopupFadeIn();
    Engine::Routine PopupFadeOut(Engine::Seconds duration);
    Engine::Routine DemonstrateLater();
    Engine::Routine AnimateTiles(bool oneShot);
    Engine::Routine AnimateCursor(QPointF begin, QPointF finish);
    void SetPopupAlpha(qreal alpha);

    Engine::Label* m_instructionText = nullptr;
    QQuickItem* m_cursor = nullptr;
    double m_tileAimationDelay = 0.5; ///< Seconds per demonstrated tile.

    std::vector<TileController*> m_currentWordTiles;
    TutorialState m_tutorialState = TutorialState::Init;
    bool m_isPopupVisible = false;
    bool m_isTracing = false;                ///< The demonstration has made way for the player's trace.
    bool m_isOver = false;                   ///< Timed out or skipped: no trace counts any more.
    Engine::Seconds m_firstInstructionDue{}; ///< On the clock's scale, timed from the start of the screen's show.
};

} // namespace Vorlex
