#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace quillobar {

/// The game under a host that owns the surface, the clock and the loop. The host may report
/// anything at any time: what comes before the launch or after the end is ignored.
class HostedGame {
 public:
  HostedGame(engine::Application& application, engine::HostPort& host)
      : application_(application), host_(host) {}

  engine::ContextAttributes context_attributes() const { return application_.context_attributes(); }
  /// They are read at the launch.
  void set_folders(std::filesystem::path assets, std::filesystem::path data);

  /// A new GL context is current. The first launches the game; under a later one it goes on where
  /// it was. Throws std::runtime_error if the game cannot be shown, or has ended.
  void surface_created(int width, int height);
  void surface_changed(int width, int height);
  /// Moves the game on to that time of the host's clock, and draws it. On a thread without a
  /// current EGL context it does nothing, and says so on standard error.
  void draw_frame(std::chrono::nanoseconds now);
  /// Whether the last frame has something new to show: a picture unlike the one before, or any
  /// picture after a new surface, a new size or a return from the background. False when it drew
  /// nothing, or drew just what is shown already.
  bool frame_changed() const { return frame_changed_; }
  /// The host leaves the buffers unswapped after a frame without news: the surface then goes on
  /// showing the last frame, whatever it keeps, and nothing need be put on it. False at first.
  void set_skips_unchanged(bool skips) { skips_unchanged_ = skips; }
  /// What the surface drawn on said it keeps, at the last frame drawn.
  engine::Surface surface() const { return surface_; }
  /// What the renderer of the present surface has done; nothing before the first.
  engine::RenderCounts render_counts() const;

  /// In pixels from the surface's top left.
  void touch(engine::TouchPhase phase, int finger, engine::Vec2 pixel);
  void key_released();
  /// Unlike the rest, it may be called from within a host method, and holds before the launch too.
  void set_paused(bool paused);

  bool has_ended() const { return has_ended_; }
  /// The game of the loaded library, for a test that looks behind its natives.
  static const HostedGame& loaded();

 private:
  void launch();
  /// Runs a step of the game, and shuts down if that ended it.
  void play(const auto& step);
  engine::Size pixels() const;

  engine::Application& application_;
  engine::HostPort& host_;
  engine::Observer nobody_;
  std::filesystem::path asset_folder_;
  std::filesystem::path data_folder_;

  std::unique_ptr<engine::AudioDevice> audio_device_;
  std::optional<engine::Engine> engine_;
  std::optional<engine::Renderer> renderer_;
  engine::Viewport viewport_;
  std::optional<std::chrono::nanoseconds> last_frame_;
  bool is_paused_ = false;
  bool frame_changed_ = false;
  bool skips_unchanged_ = false;
  engine::Surface surface_ = engine::Surface::Unknown;
  /// The surface may have lost what it showed: the next frame drawn is news, whatever it holds.
  bool must_show_ = true;
  bool is_busy_ = false;  // game code is running, and may be inside a host method
  bool has_ended_ = false;
};

}  // namespace quillobar
