#pragma once

#include <functional>

namespace engine {

/// Has `job` run on the engine's thread, at the start of its next frame. Any thread may call it, at
/// any time.
void post_to_engine_thread(std::function<void()> job);

/// Runs what has been posted, in order. For the engine's own use.
void run_posted_jobs();

}  // namespace engine
