#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace quillobar {

/// The game under a host that owns the surface, the clock and the loop. The host may report
/// anything at any time: what comes before the launch or after the end is ignored. The game's
/// thread is the one that holds its context: that of the last surface made.
class HostedGame {
 public:
  /// The game moves on at most once in this time, whatever the host's loop: a sixtieth of a
  /// second, rounded up.
  static constexpr std::chrono::nanoseconds kFramePeriod{16'666'667};
  /// A frame may come that much sooner after the last one and still be drawn, as a display's
  /// frames come a little early or late: the pace is kept over the frames to come.
  static constexpr std::chrono::nanoseconds kEarliness = kFramePeriod / 2;

  HostedGame(engine::Application& application, engine::HostPort& host)
      : application_(application), host_(host) {}

  engine::ContextAttributes context_attributes() const { return application_.context_attributes(); }
  /// They are read at the launch.
  void set_folders(std::filesystem::path assets, std::filesystem::path data);

  /// A new GL context is current on this thread, which becomes the game's. The first launches the
  /// game; under a later one it goes on where it was. Throws std::runtime_error if the game cannot
  /// be shown, or has ended: on a thread without a current EGL context, it cannot draw again until
  /// a surface is made with one.
  void surface_created(int width, int height);
  void surface_changed(int width, int height);
  /// Moves the game on to that time of the host's clock, and draws it, once kFramePeriod has gone
  /// by since the last frame drawn, give or take kEarliness; a time before that frame's starts the
  /// clock afresh. Sooner, it does nothing, but put the last frame back for a host that swaps all
  /// the same. On a thread without a current EGL context it does nothing, and says so on standard
  /// error; on another thread than the game's, with a context of its own, it is refused.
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
  /// Whether a call of that method, which only the game's thread may make, comes on that thread,
  /// or comes before there is one. If not, it is refused: the first refusal of each method is said
  /// on standard error.
  bool accepts(std::string_view method);
  /// Frames that moved the game on and were drawn, since the launch.
  long frames_drawn() const { return frames_drawn_; }
  /// The game of the loaded library, for a test that looks behind its natives.
  static const HostedGame& loaded();

 private:
  void launch();
  /// Whether a frame at that time would come before the next is due; if not, the next is due a
  /// period later.
  bool is_too_soon(std::chrono::nanoseconds now);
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
  /// When the next frame is due, give or take kEarliness.
  std::optional<std::chrono::nanoseconds> next_frame_;
  long frames_drawn_ = 0;
  std::optional<std::thread::id> thread_;
  std::set<std::string, std::less<>> refused_;  // methods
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
