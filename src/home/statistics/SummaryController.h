#pragma once

#include "platform/engine/controls/Label.h"
#include "platform/engine/scene/Behaviour.h"

namespace Vantorra {
struct GameRoundMove;
}

namespace Vorlex {

/// Splits a word's score into its letter points and its length points.
class SummaryController : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* wordFound MEMBER m_wordFound)
    Q_PROPERTY(Engine::Label* wordPoints MEMBER m_wordPoints)
    Q_PROPERTY(Engine::Label* longPoints MEMBER m_longPoints)
    Q_PROPERTY(Engine::Label* totalPoints MEMBER m_totalPoints)

public:
    /// The move is one on the board of the round's record.
    void UpdateSummary(const Vantorra::GameRoundMove& move);
    void EmptySummary();

private:
    void Show(const QString& word, int totalScore, int lengthScore);

    Engine::Label* m_wordFound = nullptr;
    Engine::Label* m_wordPoints = nullptr;
    Engine::Label* m_longPoints = nullptr;
    Engine::Label* m_totalPoints = nullptr;
};

} // namespace Vorlex
