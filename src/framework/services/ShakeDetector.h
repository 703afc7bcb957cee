#pragma once

#include "framework/core/BehaviourBase.h"
#include "framework/core/Singleton.h"

#include <optional>

namespace Framewell {

/// Tells when the device is shaken, at most every two seconds.
class ShakeDetector : public Framewell::BehaviourBase, public Singleton<ShakeDetector> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float accelerometerShakeThreshold MEMBER m_accelerometerShakeThreshold)

public:
    /// The threshold is in units of standard gravity.
    void StartPollingForShake(Engine::Callback<> shakeCallback, std::optional<float> threshold = std::nullopt);

private:
    void RestartPolling();
    void CheckForShake();

    float m_accelerometerShakeThreshold = 3.2f;
    Engine::Callback<> m_onShake;
};

} // namespace Framewell
