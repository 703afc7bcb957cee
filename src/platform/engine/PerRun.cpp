#include "platform/engine/PerRun.h"

#include "platform/engine/scene/Scene.h"

#include <vector>

namespace Engine {
namespace {

std::vector<std::function<void()>>& Resets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void Detail::AtEndOfRun(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
}

void EndRun()
{
    Scene::Clear();
    // A destructor may touch another value and so bring it back; the loop takes that one too.
    while (!Resets().empty()) {
        const auto reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

} // namespace Engine
