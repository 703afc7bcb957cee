#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <QPointer>

namespace Vorlex {

/// Turns what the interstitials and rewarded videos do into analytics events, so that they can be counted per
/// placement.
class AdTracker : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The tracker in use; the one in the scene until one has started.
    [[nodiscard]] static AdTracker* Instance();

    /// Once, at start-up. The events are the managers' classes', so this holds for every later configuration.
    void Initialize();

protected:
    void Start() override { s_instance = this; }

private:
    /// Cleared with its scene.
    static inline QPointer<AdTracker> s_instance;
};

} // namespace Vorlex
