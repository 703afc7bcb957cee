#pragma once

#include "platform/engine/scene/Behaviour.h"

#include <vector>

namespace Engine {

/// Makes the behaviours' calls, in order. Game code does not use it directly, but through Scene.h.
class Lifecycle {
public:
    /// Takes in a behaviour whose properties are set. It wakes with the next Wake above it, or in the next frame.
    static void Register(Behaviour& behaviour);

    /// Gives the new behaviours below `root` their Awake, then their OnEnable.
    static void Wake(QQuickItem* root);

    /// Enables and disables the behaviours below an item, or one behaviour, as the items' activity demands.
    static void FollowActivity(QQuickItem* root);
    static void FollowActivity(Behaviour& behaviour);

    /// Ends the behaviours below an item, or one behaviour; the object is deleted when the frame ends.
    static void Destroy(QQuickItem* root);
    static void Destroy(Behaviour& behaviour);

    /// Every behaviour that has not been destroyed, oldest first.
    [[nodiscard]] static std::vector<Behaviour*> All();

    // For RunFrame.
    static void BeginFrame();
    static void Update();
    static void LateUpdate();
    static void DeleteDestroyed();

private:
    using List = std::vector<QPointer<Behaviour>>;

    [[nodiscard]] static List InCallOrder(QQuickItem* root);
    static void FollowActivity(const List& behaviours);
    static void SetRunning(Behaviour& behaviour, bool isRunning);
    static void End(Behaviour& behaviour);
    static void CallRunning(void (Behaviour::*call)());
};

} // namespace Engine
