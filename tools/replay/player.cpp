/*
 * Drives the engine on a fixed clock and serves as its host and observer, so that scenes, sounds
 * and host calls land in one list of events stamped with game time. Game time moves in run_frame
 * alone, which waiting, running ahead and timed drawing all go through. Drawing is separate from
 * running: OpenGL is opened when a picture is first asked for, and a draw shows the engine's
 * current frame without advancing it.
 */
#include "replay/player.h"

#include <cxxabi.h>

#include <cmath>
#include <ctime>
#include <stdexcept>
#include <thread>

#include "app/game_application.h"
#include "bridge/plumera.h"

namespace quillobar {
namespace {

// Counts processor time of all threads, so time spent asleep or giving way to other programs is
// left out.
double processor_milliseconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

// Gives "MoreCall(4,2)" for two arguments, without a space, and the bare name for none. Answers
// are looked up by this text, so a change of format would stop them matching.
std::string Event::call() const {
  std::string text = name;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    text += i == 0 ? '(' : ',';
    text += std::to_string(arguments[i]);
  }
  return arguments.empty() ? text : text + ')';
}

Player::Player(PlayerOptions options) : Player(std::move(options), load_library()) {}

// Members are set up in the order of their declaration, which matters here: the audio device and
// the viewport read options_, and the engine takes the device and this half-built player. The
// events and the frame count come before the engine, so they are ready for whatever it reports
// while it starts.
Player::Player(PlayerOptions options, Application& application)
    : options_(std::move(options)),
      application_(application),
      engine_(application,
              {.asset_folder = options_.assets,
               .data_folder = options_.data,
               .surface = {static_cast<float>(options_.width), static_cast<float>(options_.height)},
               .audio_device = *audio_device_,
               .host = *this,
               .observer = *this,
               .random = seeded_random(options_.seed)}) {}

void Player::wait(Seconds duration) {
  const std::int64_t frames = std::max(std::llround(duration / kFrame), 1LL);
  // Frames run ahead are paid off first. A wait of 0.1 s is 6 frames, so after 2 run ahead it runs
  // 4. If 3 are owed and the wait is for 1, it runs none and 2 stay owed.
  const std::int64_t owed = std::min(frames, frames_ahead_);
  frames_ahead_ -= owed;
  for (std::int64_t left = frames - owed; left > 0; --left) run_frame();
}

void Player::run_ahead() {
  run_frame();
  ++frames_ahead_;
}

void Player::run_frame() {
  // Counted before the engine advances, so events from this frame carry the time of its end.
  ++frames_;
  engine_.advance(kFrame);
  if (after_frame) after_frame();
}

void Player::enter_background() {
  engine_.enter_background();
  audio_device_->set_suspended(true);
}

void Player::enter_foreground() {
  audio_device_->set_suspended(false);
  engine_.enter_foreground();
}

void Player::notify(Reward reward) {
  // Joined at once: the call comes from another thread, as the game must expect, yet is over when
  // notify returns.
  std::jthread([reward] {
    switch (reward) {
      case Reward::Loaded: return Plumera::PlumeraOnRewardADLoaded();
      case Reward::Failed: return Plumera::PlumeraOnRewardAdFailedToLoad();
      case Reward::Earned: return Plumera::PlumeraOnUserEarnedReward();
    }
  }).join();
}

std::string Player::scene_name() {
  const Scene* scene = stage().top();
  if (!scene) return {};
  const Node& layer = *scene->children().front();
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable.get();
  // Drops the namespace, so "quillobar::bath_view" becomes "bath_view". Without a colon rfind
  // gives npos, and npos + 1 wraps to 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

void Player::open_gl() {
  if (!context_)
    context_.emplace(options_.width, options_.height, application_.context_attributes());
  // Made after the context, because the renderer's OpenGL objects need a current one.
  if (!renderer_) renderer_.emplace();
}

Drawn Player::draw(Surface surface) {
  open_gl();
  Drawn drawn = renderer_->draw(engine_.frame(), viewport_, surface);
  Renderer::finish();
  return drawn;
}

int Player::draw_whole(Surface surface) {
  if (renderer_) renderer_->redraw_all();
  return draw(surface).draw_calls;
}

FramesDrawn Player::draw_frames(int count, Surface surface, bool whole) {
  open_gl();  // untimed: it may load OpenGL itself
  // The renderer counts from its creation, so the run's share is the difference between two
  // readings. The first is a copy; a reference would follow the counter and give zero.
  const RenderCounts before = renderer_->counts();
  FramesDrawn drawn;
  for (int i = 0; i < count; ++i) {
    const double start = processor_milliseconds();
    run_frame();
    if (whole) renderer_->redraw_all();
    drawn.changed += draw(surface).changed ? 1 : 0;
    drawn.milliseconds.push_back(processor_milliseconds() - start);
  }
  const RenderCounts& after = renderer_->counts();
  drawn.counts = {.draw_calls = after.draw_calls - before.draw_calls,
                  .pixels = after.pixels - before.pixels,
                  .copies = after.copies - before.copies,
                  .backdrops_taken = after.backdrops_taken - before.backdrops_taken,
                  .backdrops_dropped = after.backdrops_dropped - before.backdrops_dropped};
  return drawn;
}

Image Player::screenshot() {
  draw();
  return Renderer::read_pixels(viewport_);
}

Image Player::drawn_whole_apart(Surface surface) {
  // Opens the context but not the main renderer, whose memory of the last frame and whose counts
  // must stay untouched. A renderer of its own draws here instead.
  if (!context_)
    context_.emplace(options_.width, options_.height, application_.context_attributes());
  Image image;
  context_->on_second_surface([&] {
    if (!renderer_apart_) renderer_apart_.emplace();
    renderer_apart_->redraw_all();
    renderer_apart_->draw(engine_.frame(), viewport_, surface);
    image = Renderer::read_pixels(viewport_);
  });
  return image;
}

void Player::set_viewport(const Viewport& viewport) {
  // Checked before anything changes. The viewport may touch the edge: on a surface 768 wide, x =
  // 100 with a width of 668 fits and 669 does not.
  if (viewport.x < 0 || viewport.y < 0 || viewport.width <= 0 || viewport.height <= 0 ||
      viewport.x + viewport.width > options_.width ||
      viewport.y + viewport.height > options_.height) {
    throw std::invalid_argument("the viewport does not fit on the surface");
  }
  viewport_ = viewport;
  window().set_pixels({static_cast<float>(viewport.width), static_cast<float>(viewport.height)});
}

void Player::lose_context() {
  if (!context_) return;
  // As a host that is handed a new surface: the old context is gone before the renderer can
  // delete its objects, and the renderer goes once the new one is current.
  context_.reset();
  context_.emplace(options_.width, options_.height, application_.context_attributes());
  renderer_.reset();
  renderer_apart_.reset();
}

void Player::record(Event::Kind kind, std::string name, bool loop) {
  events_.push_back({time(), kind, std::move(name), loop});
}

std::string Player::call(const HostMethod& method, std::span<const int> arguments) {
  record(Event::Kind::Host, method.name);
  // The arguments go into the event just recorded, since its call() makes the key for the lookup
  // below.
  events_.back().arguments.assign(arguments.begin(), arguments.end());

  // The exact call goes before the method's general answer. With answers for "MoreCall(4)" and
  // "MoreCall", an argument of 4 gets the first and 5 the second; with neither, the host answers
  // with empty text.
  auto answer = options_.answers.find(events_.back().call());
  if (answer == options_.answers.end()) answer = options_.answers.find(method.name);
  return answer == options_.answers.end() ? "" : answer->second;
}

}  // namespace quillobar
