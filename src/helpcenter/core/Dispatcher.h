#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <functional>

namespace QorCenterTool {

/// Carries work from the help center's pool threads to the main thread: actions posted from elsewhere wait in one
/// locked queue and run at the next frame.
class Dispatcher : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    using Action = std::function<void()>;

    static constexpr auto kNoDispatcherError = "No Dispatcher exists in the scene. Actions will not be invoked!";

    [[nodiscard]] static bool IsMainThread();

    /// On the main thread the action runs before this returns; elsewhere it waits for the next frame. Without a live
    /// dispatcher it is dropped.
    static void InvokeAsync(Action action);

    /// Returns once the action has run.
    static void Invoke(const Action& action);

    [[nodiscard]] static Dispatcher* Instance();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Runs everything queued; an action that throws leaves the rest for the next frame.
    static void Drain();
};

} // namespace QorCenterTool
