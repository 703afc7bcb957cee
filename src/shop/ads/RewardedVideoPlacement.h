#pragma once

#include "shop/ads/IFullscreenPlacement.h"

namespace QORAdSupport {

/// A rewarded-video placement. A request that is out blocks further ones until the network answers it.
class RewardedVideoPlacement : public FullscreenPlacementBase {
public:
    static constexpr auto kClassName = "RewardedVideoPlacement";

    enum class State { None = 0, Ready = 1, Pending = 2 };

    [[nodiscard]] bool IsReady() const override { return GetState() == State::Ready; }
    [[nodiscard]] bool IsPending() const { return GetState() == State::Pending; }
    [[nodiscard]] State GetState() const;
    void SetState(State state);

    void Load() override;
    void Show() override;
    void SetupEventListeners() override;
    void RemoveEventListeners() override;

private:
    [[nodiscard]] bool ShouldHandleEventWithAdUnitId(const QString& adUnitId) const { return IsAbout(adUnitId); }
    /// Logs and sets the state when the event is about this ad unit.
    void Follow(const QString& adUnitId, const QString& line, State state);
    void FollowFailure(const QString& errorMsg, const QString& line);
};

} // namespace QORAdSupport
