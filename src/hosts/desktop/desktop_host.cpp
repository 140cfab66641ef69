#include "hosts/desktop/desktop_host.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/services/log.h"

namespace quillobar {

using namespace engine;

namespace {
using Clock = std::chrono::steady_clock;

/// A signal that comes just before a wait does not interrupt it, so no wait is endless.
constexpr std::chrono::milliseconds kLongestWait = 1s;

/// A second game on a folder in use would keep nothing, and its window would open over the first,
/// where the two look like one; so it opens none. The lock goes on to the store.
std::optional<FolderLock> lock_data_folder(const std::filesystem::path& folder) {
  if (folder.empty()) return std::nullopt;
  FolderLock lock(folder);
  if (lock.is_in_use()) {
    throw std::runtime_error("the game is already running on " + folder.string() +
                             "; play in its window, or name another folder with --data");
  }
  return lock;
}
}  // namespace

DesktopHost::DesktopHost(Application& application, const Folders& folders, RandomSource random)
    : DesktopHost(application, folders, lock_data_folder(folders.data), std::move(random)) {}

DesktopHost::DesktopHost(Application& application, const Folders& folders,
                         std::optional<FolderLock> data_lock, RandomSource random)
    : window_(application.context_attributes()),
      engine_(application, {.asset_folder = folders.assets,
                            .data_folder = folders.data,
                            .data_lock = std::move(data_lock),
                            .surface = window_.letterbox().surface_pixels(),
                            .audio_device = *sound_,
                            .host = *this,
                            .observer = *this,
                            .random = std::move(random)}) {}

void DesktopHost::run() {
  while (!is_over()) {
    if (window_.is_minimised()) {
      sleep_until_restored();
    } else {
      play_until_minimised();
    }
  }
}

void DesktopHost::run_for(Clock::duration time) {
  deadline_ = Clock::now() + time;
  run();
  deadline_ = Clock::time_point::max();
}

void DesktopHost::play_until_minimised() {
  Clock::time_point last_frame = Clock::now();
  Clock::time_point next_frame = last_frame;
  while (!is_over() && !window_.is_minimised()) {
    const Clock::time_point now = Clock::now();
    window().set_pixels(window_.letterbox().surface_pixels());
    engine_.advance(now - std::exchange(last_frame, now));
    if (engine_.has_ended()) return;
    const bool presented = window_.show(engine_.frame());
    ++frames_played_;

    // Frames keep a steady beat, but those that were missed are not made up for. After a frame
    // with nothing new, a touch need not wait for the beat.
    next_frame += std::chrono::round<Clock::duration>(window().frame_interval());
    next_frame = std::max(next_frame, Clock::now());
    if (presented) {
      std::this_thread::sleep_until(next_frame);
    } else {
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next_frame - Clock::now());
      SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));
    }
    take_events();
  }
}

void DesktopHost::sleep_until_restored() {
  engine_.enter_background();
  sound_->set_suspended(true);
  while (window_.is_minimised()) {
    SDL_WaitEventTimeout(nullptr, kLongestWait.count());
    take_events();
    if (is_over()) return;
  }
  sound_->set_suspended(false);
  engine_.enter_foreground();
}

void DesktopHost::take_events() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) asked_to_quit_ = true;  // also on SIGTERM and SIGINT
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      window_.expose();
    }
    input_.take(event, window_.letterbox());
  }
  for (const PhoneInput::Report& report : input_.end_frame()) {
    if (const auto* finger = std::get_if<PhoneInput::TouchReport>(&report)) {
      engine_.touch(finger->phase, finger->touch);
    } else {
      engine_.key_released();
    }
  }
}

std::string DesktopHost::call(const HostMethod& method, std::span<const int> /*arguments*/) {
  const std::string_view name = method.name;
  if (name == "isLoadinterstitialAd") return "YES";  // or the splash would wait a minute for it
  if (name == "bannerHeight") return "0";
  return {};
}

void DesktopHost::asset_missing(const std::string& name) {
  if (missing_assets_.insert(name).second) warn("the asset " + name + " is missing or broken");
}

}  // namespace quillobar
