/*
 * Keeps the app-wide events and the quit flag in one per-run state, so that after EndRun the next
 * run starts with no subscribers and no pending quit.
 */
#include "platform/engine/Application.h"

#include "platform/engine/PerRun.h"

namespace Engine::Application {
namespace {

struct State {
    Event<bool> onFocusChanged;
    Event<> onQuit;
    bool isQuitRequested = false;
};
PerRun<State> s_state;

} // namespace

Event<bool>& OnFocusChanged()
{
    return s_state->onFocusChanged;
}

Event<>& OnQuit()
{
    return s_state->onQuit;
}

void Quit()
{
    s_state->isQuitRequested = true;
}

bool IsQuitRequested()
{
    return s_state->isQuitRequested;
}

} // namespace Engine::Application
