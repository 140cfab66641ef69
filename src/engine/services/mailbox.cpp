/*
 * Hands closures between threads through one queue under a mutex.
 */
#include "engine/services/mailbox.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {
std::mutex jobs_mutex;
std::vector<std::function<void()>> jobs;

std::vector<std::function<void()>> take_jobs() {
  const std::scoped_lock lock(jobs_mutex);
  return std::exchange(jobs, {});
}
}  // namespace

void post_to_engine_thread(std::function<void()> job) {
  const std::scoped_lock lock(jobs_mutex);
  jobs.push_back(std::move(job));
}

void run_posted_jobs() {
  // The jobs run with the mutex free, so one may post another, which waits for the next call.
  for (const auto& job : take_jobs()) job();
}

}  // namespace engine
