#pragma once

#include <functional>

namespace QorCenterTool {

/// The threads that the help center downloads on. Nothing waits for them: closing the help center or ending the app
/// leaves a running download to finish, or to be aborted, on its own.
namespace WorkerPool {

void Start(std::function<void()> work);

/// Aborts the downloads that are running, so that their threads end soon.
void AbortDownloads();

/// For tests: whether any work is queued or running.
[[nodiscard]] bool IsBusy();

} // namespace WorkerPool
} // namespace QorCenterTool
