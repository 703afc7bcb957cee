#pragma once

#include "framework/core/Debug.h"
#include "framework/core/TypeName.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/scene/Scene.h"

#include <mutex>

namespace Framewell {

/// Gives a behaviour of which the app keeps exactly one its `Instance()`. Qt's meta-objects cannot pass through a
/// template, so it stands beside the behaviour's base: `class Queue : public BehaviourBase, public Singleton<Queue>`.
template <class T>
class Singleton {
public:
    /// The scene's object, else a new one. Null once the object has been destroyed, and for an abstract type that the
    /// scene lacks. Ask each time instead of keeping the result.
    [[nodiscard]] static T* Instance()
    {
        State& state = *s_state;
        if (state.IsGone()) {
            Debug::LogWarning(QString("[Singleton] Instance '%1' already destroyed on application quit. "
                                      "Won't create again - returning null.")
                                  .arg(TypeName(typeid(T))));
            return nullptr;
        }
        const std::scoped_lock lock(state.lock);
        if (!state.instance)
            state.instance = FindOrCreate();
        state.wasFound = state.instance != nullptr;
        return state.instance;
    }

private:
    struct State {
        QPointer<T> instance;
        std::recursive_mutex lock; ///< A new object's Awake may ask for the instance.
        bool wasFound = false;

        [[nodiscard]] bool IsGone() const { return wasFound && !instance; }
    };

    static T* FindOrCreate()
    {
        const auto found = Engine::Scene::FindObjectsOfType<T>();
        if (found.size() > 1) {
            Debug::LogError("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                            "Reopening the scene might fix it.");
        }
        if (!found.empty())
            return found.front();
        if constexpr (std::is_abstract_v<T>)
            return nullptr;
        else
            return Engine::AddComponent<T>(Engine::Scene::CreateObject("(singleton) " + TypeName(typeid(T))));
    }

    static inline Engine::PerRun<State> s_state;
};

} // namespace Framewell
