#pragma once

#include "platform/engine/time/Clock.h"

/// Standard durations for animations that have no setting of their own.
namespace Framewell::ViewAnimationConstants {

inline constexpr Engine::Seconds PushAnimationDuration{0.25};
inline constexpr Engine::Seconds PopAnimationDuration{0.25};
inline constexpr Engine::Seconds PresentModalDuaration{0.25};
inline constexpr Engine::Seconds CloseModalDuaration{0.25};
inline constexpr Engine::Seconds HeaderTitleDuration{0.25};
inline constexpr Engine::Seconds HeaderFadeDuration{0.25};
inline constexpr Engine::Seconds ShowPopupDuration{0.25};
inline constexpr Engine::Seconds HidePopupDuration{0.25};

} // namespace Framewell::ViewAnimationConstants
