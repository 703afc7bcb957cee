#pragma once

#include "gameserver/model/configuration/GameFeature.h"
#include "platform/engine/scene/Behaviour.h"

#include <vector>

namespace Vorlex {

/// A widget that the dashboard shows during a round. It starts afresh whenever its item becomes active.
class BaseWidgetController : public Engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// One tick of the round's clock has passed.
    virtual void Tick() = 0;

    /// The player has just found a new word.
    virtual void WordFound(const QString& word, int wordScore) = 0;

    /// The round is taken up again at that tick, as it was kept: the widget goes on from what the round's record holds.
    virtual void Resume(int ticks) { ticksPassed = ticks; }

    /// The feature that unlocks the widget.
    [[nodiscard]] virtual Vantorra::GameFeature GetFeature() const = 0;

protected:
    void OnEnable() override
    {
        ticksPassed = 0;
        Reset();
    }

    virtual void Reset() = 0;

    /// When, in milliseconds of the round, each right word of the round's record was found.
    [[nodiscard]] static std::vector<int> WordTimes();

    int ticksPassed = 0;
};

} // namespace Vorlex
