#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "replay/offscreen.h"

namespace quillobar {

using namespace engine;

/// Something that the game did.
struct Event {
  enum class Kind { Scene, Sound, Music, Host, Missing, End };

  Seconds time;
  Kind kind;
  /// Of the layer's class, the asset or the host's method.
  std::string name = {};
  bool loop = false;
  std::vector<int> arguments = {};
  /// Of a scene: it had been covered, and is on top again.
  bool back = false;

  /// A host call as it is written in answers: "MoreCall(4)", or just "bannerHeight".
  std::string call() const;
};

/// What drawing a run of frames took.
struct FramesDrawn {
  /// Of each frame, the processor time of the whole process, all threads, that running it and
  /// drawing it to the end took.
  std::vector<double> milliseconds;
  /// Frames that brought anything new.
  int changed = 0;
  /// Over them all.
  RenderCounts counts;
};

struct PlayerOptions {
  std::uint32_t seed = 1;
  std::filesystem::path assets = {};
  /// Empty keeps nothing.
  std::filesystem::path data = {};
  int width = 768;
  int height = 1024;
  /// What the host says, by call ("MoreCall(4)") or for all calls of a method ("MoreCall").
  std::map<std::string, std::string> answers = {};
  /// Null: a device that nobody hears, on the player's clock.
  std::unique_ptr<AudioDevice> (*open_audio)() = nullptr;
};

/// Runs the real game without a window: on a fixed clock, with seeded random numbers, and with a
/// host that records its calls. The same options and calls give the same events.
class Player : private Observer, private HostPort {
 public:
  enum class Reward { Loaded, Failed, Earned };
  static constexpr Seconds kFrame = 1s / 60.0;

  /// Starts the game, at its splash.
  explicit Player(PlayerOptions options);
  /// Starts some other application.
  Player(PlayerOptions options, Application& application);

  /// Runs that many frames, rounded, and at least one, less those run ahead.
  void wait(Seconds duration);
  /// Runs the next frame now, which the next wait() then leaves out: for a script that looks at
  /// the scene that a touch asked for, and keeps its times.
  void run_ahead();
  /// Takes the last frame for one run ahead.
  void owe_frame() { ++frames_ahead_; }
  /// Called after every frame. It may throw, to break off whatever is waiting.
  std::function<void()> after_frame;
  /// Sends the advertising layer's notification from a thread of its own.
  static void notify(Reward reward);
  /// Changes what the host says from now on.
  void answer(const std::string& call, const std::string& text) { options_.answers[call] = text; }
  /// For touches and the key.
  Engine& engine() { return engine_; }
  /// The host's pause and resume: like a real host, the player holds every sound meanwhile.
  void enter_background();
  void enter_foreground();

  Seconds time() const { return kFrame * static_cast<double>(frames_); }
  const std::vector<Event>& events() const { return events_; }
  void forget_events() { events_.clear(); }
  /// The class of the top scene's layer; empty once the game has ended.
  static std::string scene_name();

  /// Draws the frame where it differs from the last one drawn, and waits for that to finish. The
  /// first use opens OpenGL, and throws std::runtime_error if it cannot.
  Drawn draw(Surface surface = Surface::Kept);
  /// Draws all of the frame afresh, to the end, and answers the number of draw calls.
  int draw_whole(Surface surface = Surface::Kept);
  /// Runs the next frames and draws each as a host does, where it differs from the last one drawn,
  /// or else all of it afresh, and times each.
  FramesDrawn draw_frames(int count, Surface surface, bool whole = false);
  /// What the renderer has done since it was made: nothing before the first draw, and anew after a
  /// lost context.
  RenderCounts counts() const { return renderer_ ? renderer_->counts() : RenderCounts{}; }
  Image screenshot();
  /// What drawing all of the frame afresh gives, drawn apart: the surface, and what is remembered
  /// of the frames drawn on it, stay as they are. A surface that is not kept is drawn on by way of
  /// a buffer of the renderer's own, whose shades may differ by a hair from the surface's own.
  Image drawn_whole_apart(Surface surface = Surface::Kept);
  /// Where frames are drawn, inside the surface of the size in the options. A new one is as a
  /// resized window letterboxes them: the rest of the surface keeps whatever it holds.
  const Viewport& viewport() const { return viewport_; }
  void set_viewport(const Viewport& viewport);
  /// Destroys the OpenGL context, and the renderer with it, as when a host loses its surface. The
  /// next draw opens them anew.
  void lose_context();

 private:
  void run_frame();
  void open_gl();
  void record(Event::Kind kind, std::string name, bool loop = false);
  void scene_shown(const Scene&, bool is_new) override {
    record(Event::Kind::Scene, scene_name());
    events_.back().back = !is_new;
  }
  void sound_started(const std::string& name, bool loop) override {
    record(Event::Kind::Sound, name, loop);
  }
  void music_started(const std::string& name) override { record(Event::Kind::Music, name); }
  void asset_missing(const std::string& name) override { record(Event::Kind::Missing, name); }
  void game_ended() override { record(Event::Kind::End, ""); }
  std::string call(const HostMethod& method, std::span<const int> arguments) override;

  PlayerOptions options_;
  std::int64_t frames_ = 0;
  std::int64_t frames_ahead_ = 0;
  std::vector<Event> events_;
  Application& application_;
  std::unique_ptr<AudioDevice> audio_device_ =
      options_.open_audio ? options_.open_audio() : open_silent_device([this] { return time(); });
  Engine engine_;
  Viewport viewport_{0, 0, options_.width, options_.height};
  std::optional<OffscreenContext> context_;
  std::optional<Renderer> renderer_;
  std::optional<Renderer> renderer_apart_;
};

}  // namespace quillobar
