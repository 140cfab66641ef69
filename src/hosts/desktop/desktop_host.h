#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/engine.h"
#include "hosts/desktop/game_window.h"
#include "hosts/desktop/phone_input.h"

namespace quillobar {

/// Runs a game in a window, on the real clock, and answers its host calls: there is no advertising
/// network here, and no link is opened.
class DesktopHost final : private engine::HostPort, private engine::Observer {
 public:
  struct Folders {
    std::filesystem::path assets;
    std::filesystem::path data;  ///< empty keeps nothing
  };

  /// Throws std::runtime_error, with advice, if the game cannot be shown, or if it is already
  /// running on the data folder: then before it opens a window. A run that must show the same as
  /// another, as a measurement does, gives a seeded `random`.
  DesktopHost(engine::Application& application, const Folders& folders,
              engine::RandomSource random = engine::system_random());

  /// Returns when the game ends itself, the window is closed or the process is asked to stop.
  void run();
  /// The same, or after that long.
  void run_for(std::chrono::steady_clock::duration time);
  /// Draws and presents every frame whole, though nothing may have changed: to measure the saving.
  void set_redraws_all(bool redraws_all) { window_.set_redraws_all(redraws_all); }
  /// How many frames it has played so far: to measure what one costs.
  long frames_played() const { return frames_played_; }

 private:
  DesktopHost(engine::Application& application, const Folders& folders,
              std::optional<engine::FolderLock> data_lock, engine::RandomSource random);

  void take_events();
  void play_until_minimised();
  void sleep_until_restored();
  bool is_over() const {
    return asked_to_quit_ || engine_.has_ended() || std::chrono::steady_clock::now() >= deadline_;
  }

  std::string call(const engine::HostMethod& method, std::span<const int> arguments) override;
  void asset_missing(const std::string& name) override;

  GameWindow window_;
  std::unique_ptr<engine::AudioDevice> sound_ = engine::open_sound_device();
  std::set<std::string> missing_assets_;
  engine::Engine engine_;
  PhoneInput input_;
  bool asked_to_quit_ = false;
  long frames_played_ = 0;
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max();
};

}  // namespace quillobar
