/*
 * Polls the accelerometer and calls back once the length of the acceleration reaches the
 * threshold. A start and a detected shake both begin the polling anew with the quiet time in
 * front, so one long shake is not reported on every poll.
 */
#include "framework/services/ShakeDetector.h"

#include "platform/native/Accelerometer.h"

namespace Framewell {
namespace {
constexpr Engine::Seconds kQuietTime{2};
constexpr Engine::Seconds kPollInterval{0.1};
} // namespace

void ShakeDetector::StartPollingForShake(Engine::Callback<> shakeCallback, std::optional<float> threshold)
{
    m_onShake = std::move(shakeCallback);
    // Without a threshold the current one stays, be it the property's value or that of an earlier
    // call.
    m_accelerometerShakeThreshold = threshold.value_or(m_accelerometerShakeThreshold);
    RestartPolling();
}

void ShakeDetector::RestartPolling()
{
    CancelInvoke(&ShakeDetector::CheckForShake);
    InvokeRepeating(&ShakeDetector::CheckForShake, kQuietTime, kPollInterval);
}

void ShakeDetector::CheckForShake()
{
    if (Platform::Accelerometer::Get().Acceleration().length() < m_accelerometerShakeThreshold)
        return;
    m_onShake();
    RestartPolling();
}

} // namespace Framewell
