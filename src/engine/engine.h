#pragma once

#include <filesystem>
#include <optional>
#include <utility>

#include "engine/application.h"
#include "engine/motion/timeline.h"
#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/stage.h"
#include "engine/services/assets.h"
#include "engine/services/audio.h"
#include "engine/services/host_port.h"
#include "engine/services/random.h"
#include "engine/services/store.h"
#include "engine/ui/input.h"
#include "engine/window.h"

namespace engine {

/// All that the engine knows of the world outside. What is referred to must outlive the engine.
struct Platform {
  std::filesystem::path asset_folder;
  std::filesystem::path data_folder;  ///< empty keeps nothing
  /// The data folder's lock, where the host took it already; otherwise the store takes it.
  std::optional<FolderLock> data_lock = std::nullopt;
  Size surface;  ///< in pixels
  AudioDevice& audio_device;
  HostPort& host;
  Observer& observer;
  RandomSource random;
};

/// The engine as a host sees it: time and input go in, frames come out. It reads no clock and opens
/// no window, so it runs as well without a display, faster than real time, and the same way twice.
///
/// There is one at a time, used from one thread.
class Engine {
 public:
  /// Launches the application.
  Engine(Application& application, Platform platform);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Runs one frame, which starts with the scene change that was asked for since the last one. A
  /// long stall counts as one short frame.
  void advance(Seconds elapsed);
  void touch(TouchPhase phase, const Touch& touch);
  void key_released();
  void enter_background();
  void enter_foreground();

  /// What the top scene looks like now.
  Frame frame() const;
  /// True once the game has ended itself. From then on nothing has any effect.
  bool has_ended() const { return stage_.top() == nullptr; }

 private:
  friend Window& window();
  friend Stage& stage();
  friend Timeline& timeline();
  friend const Assets& assets();
  friend TextureCache& textures();
  friend Audio& audio();
  friend Store& store();
  friend HostPort& host();
  friend int random_below(int bound);

  void change_scene();

  Application& application_;
  Platform platform_;
  Window window_{platform_.surface};
  Assets assets_{platform_.asset_folder, platform_.observer};
  TextureCache textures_{assets_};
  Audio audio_{platform_.audio_device, assets_, platform_.observer};
  Store store_{platform_.data_folder, std::move(platform_.data_lock)};
  Timeline timeline_;
  Input input_;
  Stage stage_;
};

// The running engine's parts, as game code reaches them.
Window& window();
Stage& stage();
Timeline& timeline();
const Assets& assets();
TextureCache& textures();
Audio& audio();
Store& store();
HostPort& host();

/// A random number from 0 to `bound` - 1.
int random_below(int bound);

}  // namespace engine
