#pragma once

#include "home/results/GameOverStatController.h"
#include "platform/engine/time/Routine.h"

namespace Vorlex {

/// The six bars of the results screen, and the personal records that they are measured against.
class GameOverStats : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Vorlex::GameOverStatController* experienceMeter MEMBER m_experienceMeter)
    Q_PROPERTY(Vorlex::GameOverStatController* accuracyMeter MEMBER m_accuracyMeter)
    Q_PROPERTY(Vorlex::GameOverStatController* longestWordMeter MEMBER m_longestWordMeter)
    Q_PROPERTY(Vorlex::GameOverStatController* inkGanedMeter MEMBER m_inkGanedMeter)
    Q_PROPERTY(Vorlex::GameOverStatController* swipeDistanceMeter MEMBER m_swipeDistanceMeter)
    Q_PROPERTY(Vorlex::GameOverStatController* bestWordMeter MEMBER m_bestWordMeter)

public:
    void ResetView();
    /// Starts the bars one by one.
    Engine::Routine BarAnimationController();
    /// Keeps each of the round's values that beats its record.
    static void StorePersonalBestValues();

    bool didLevelUp = false;

private:
    void AnimateExperienceMeter();
    void AnimateAccuracyMeter();
    void AnimateLongestWordMeter();
    void AnimateInkGainedMeter();
    void AnimateSwipeDistanceMeter();
    void AnimateBestWordScoreMeter();

    GameOverStatController* m_experienceMeter = nullptr;
    GameOverStatController* m_accuracyMeter = nullptr;
    GameOverStatController* m_longestWordMeter = nullptr;
    GameOverStatController* m_inkGanedMeter = nullptr;
    GameOverStatController* m_swipeDistanceMeter = nullptr;
    GameOverStatController* m_bestWordMeter = nullptr;
};

} // namespace Vorlex
