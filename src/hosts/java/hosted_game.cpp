#include "hosts/java/hosted_game.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/services/assets.h"
#include "engine/services/log.h"

namespace quillobar {
namespace {
using namespace engine;

/// Why nothing can be drawn: surfaceCreated and drawFrame say it in the same words.
constexpr std::string_view kNoContext = "this thread has no current EGL context";

/// Holds a flag up for as long as it lives.
class Raised {
 public:
  explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;
  ~Raised() { flag_ = false; }

 private:
  bool& flag_;
};

/// What the current draw surface keeps from one frame to the next, as EGL says: its pixels where
/// swapping preserves them; else, where EGL counts it, the age of the buffer drawn on.
Surface surface_drawn_on(bool skips_unchanged) {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  Surface drawn_on{.age = 0, .skips_unchanged = skips_unchanged};
  if (surface == EGL_NO_SURFACE) return drawn_on;
  EGLint behaviour = EGL_BUFFER_DESTROYED;
  if (eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
      behaviour == EGL_BUFFER_PRESERVED) {
    drawn_on.age = 1;
    return drawn_on;
  }
  const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
  EGLint age = 0;
  if (extensions &&
      std::string_view(extensions).find("EGL_EXT_buffer_age") != std::string_view::npos &&
      eglQuerySurface(display, surface, EGL_BUFFER_AGE_EXT, &age) == EGL_TRUE) {
    drawn_on.age = age;
  }
  return drawn_on;
}

}  // namespace

void HostedGame::set_folders(std::filesystem::path assets, std::filesystem::path data) {
  asset_folder_ = std::move(assets);
  data_folder_ = std::move(data);
}

void HostedGame::surface_created(int width, int height) {
  if (is_busy_) return;
  if (has_ended_) throw std::runtime_error("the game has ended, and cannot be launched again");
  // The old renderer goes first, or it would delete the new one's objects, which reuse its names.
  renderer_.reset();
  if (width <= 0 || height <= 0) throw std::runtime_error("the surface has no size");
  // Else the shaders would take the blame.
  if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
    throw std::runtime_error("the game cannot be shown: " + std::string(kNoContext));
  }
  renderer_.emplace();
  surface_changed(width, height);
  if (!engine_) launch();
  thread_ = std::this_thread::get_id();
}

void HostedGame::surface_changed(int width, int height) {
  if (width <= 0 || height <= 0) return;
  viewport_ = {0, 0, width, height};
  // Even in the same size, the surface may be a new one that shows nothing yet.
  must_show_ = true;
  if (engine_) window().set_pixels(pixels());
}

void HostedGame::launch() {
  if (!std::filesystem::is_directory(asset_folder_)) {
    throw std::runtime_error("no asset folder at \"" + asset_folder_.string() + '"');
  }
  if (!holds_pictures(asset_folder_)) {
    throw std::runtime_error("the asset folder \"" + asset_folder_.string() +
                             "\" holds no game: it has no pictures");
  }
  const Raised busy(is_busy_);
  audio_device_ = open_sound_device();
  audio_device_->set_suspended(is_paused_);
  engine_.emplace(application_, Platform{.asset_folder = asset_folder_,
                                         .data_folder = data_folder_,
                                         .surface = pixels(),
                                         .audio_device = *audio_device_,
                                         .host = host_,
                                         .observer = nobody_,
                                         .random = system_random()});
  if (is_paused_) set_paused(true);
}

void HostedGame::play(const auto& step) {
  if (!engine_ || is_busy_) return;
  const Raised busy(is_busy_);
  step(*engine_);
  if (!engine_->has_ended()) return;

  // The renderer stays: the context need not be current now, and takes its objects with it.
  has_ended_ = true;
  engine_.reset();
  audio_device_.reset();
}

void HostedGame::draw_frame(std::chrono::nanoseconds now) {
  // The context of another thread holds none of the renderer's objects.
  if (eglGetCurrentContext() != EGL_NO_CONTEXT && !accepts("drawFrame")) return;
  frame_changed_ = false;
  play([&](Engine& game) {
    if (!renderer_ || !window().is_animating()) return;
    // GL calls would fail unseen, and the renderer would take its pictures for uploaded. The frame
    // does nothing at all: the next one takes the time since the last drawn, as after a stall.
    if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
      warn("a frame is not drawn: " + std::string(kNoContext));
      return;
    }
    // The game draws on the context's surface, whatever framebuffer the host left bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (is_too_soon(now)) {
      if (!skips_unchanged_) renderer_->show_again(viewport_);
      return;
    }
    const auto before = std::exchange(last_frame_, now).value_or(now);
    game.advance(std::max(Seconds(now) - Seconds(before), Seconds::zero()));
    if (game.has_ended()) return;
    // On a surface that keeps its pixels only what changed is drawn. On one that keeps nothing the
    // renderer keeps the picture, and copies it all over after each frame that the host swaps. A
    // surface that may have lost what it showed is drawn whole.
    surface_ = surface_drawn_on(skips_unchanged_);
    if (must_show_) renderer_->redraw_all();
    const bool changed = renderer_->draw(game.frame(), viewport_, surface_).changed;
    frame_changed_ = std::exchange(must_show_, false) || changed;
    ++frames_drawn_;
  });
}

bool HostedGame::is_too_soon(std::chrono::nanoseconds now) {
  if (last_frame_ && now < *last_frame_) next_frame_.reset();  // a clock of its own
  if (next_frame_ && now < *next_frame_ - kEarliness) return true;
  // Early frames keep the pace: late ones set it anew, from when they come.
  next_frame_ = std::max(next_frame_.value_or(now), now) + kFramePeriod;
  return false;
}

bool HostedGame::accepts(std::string_view method) {
  if (!thread_ || *thread_ == std::this_thread::get_id()) return true;
  if (refused_.emplace(method).second) {
    warn(std::string(method) +
         " is ignored: it was called on another thread than that of the last surfaceCreated, "
         "whose context the game draws with. So is every such call of it, without another word");
  }
  return false;
}

void HostedGame::touch(TouchPhase phase, int finger, Vec2 pixel) {
  play([&](Engine& game) {
    // A finger that slides off the surface must not take a tool out of sight.
    const Vec2 inside{std::clamp(pixel.x, 0.f, pixels().x), std::clamp(pixel.y, 0.f, pixels().y)};
    game.touch(phase, {finger, window().from_pixels(inside)});
  });
}

void HostedGame::key_released() {
  play([](Engine& game) { game.key_released(); });
}

void HostedGame::set_paused(bool paused) {
  is_paused_ = paused;
  last_frame_.reset();
  next_frame_.reset();
  // What was shown may have been thrown away while out of sight.
  if (!paused) must_show_ = true;
  if (!engine_) return;

  audio_device_->set_suspended(paused);
  if (paused) {
    engine_->enter_background();
  } else {
    engine_->enter_foreground();
  }
}

RenderCounts HostedGame::render_counts() const {
  return renderer_ ? renderer_->counts() : RenderCounts{};
}

Size HostedGame::pixels() const {
  return {static_cast<float>(viewport_.width), static_cast<float>(viewport_.height)};
}

}  // namespace quillobar
