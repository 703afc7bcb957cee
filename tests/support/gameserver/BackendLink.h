#pragma once

#include "platform/engine/Resources.h"
#include "tests/support/backend/TestBackend.h"

/// Joins an app on the test's clock to the real local backend.
namespace Testing::BackendLink {

/// Makes the backend's address and keys the app's environment.
void Connect(Engine::Resources& resources, Backend::TestBackend& backend);

/// For the end of every frame: gives the backend the frame's time, and lets a request that is on the wire be answered
/// before any more virtual time passes.
void CatchUp(Backend::TestBackend& backend);

/// Lets a request that is on the wire be answered before any more virtual time passes, unless the server holds it for
/// its clock to go on.
void AwaitAnswers(const std::function<bool()>& isHeld = [] { return false; });

/// Lets real time pass, and the network work, while the virtual clock stands still.
void WaitWhile(const std::function<bool()>& isBusy);

/// Moves the date on for the app and the backend alike, without running the frames in between.
void SkipTime(Backend::TestBackend& backend, std::chrono::milliseconds duration);

} // namespace Testing::BackendLink
