#include "engine/engine.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "engine/services/mailbox.h"

namespace engine {
namespace {
constexpr Seconds kLongestFrame = 0.25s;

Engine* running = nullptr;
}  // namespace

Engine::Engine(Application& application, Platform platform)
    : application_(application), platform_(std::move(platform)) {
  assert(running == nullptr);
  running = this;
  application_.launch();
  change_scene();
}

Engine::~Engine() {
  stage_ = {};  // scenes use the services as they go
  audio_.stop_all();
  running = nullptr;
}

void Engine::advance(Seconds elapsed) {
  if (has_ended() || !window_.is_animating()) return;
  change_scene();  // that the last frame, or the events since, asked for
  if (has_ended()) return;
  audio_.carry_out_resume_all();
  run_posted_jobs();
  stage_.top()->advance(elapsed > kLongestFrame ? window_.frame_interval() : elapsed);
  store_.save();
}

void Engine::touch(TouchPhase phase, const Touch& touch) {
  if (has_ended() || !std::isfinite(touch.location.x + touch.location.y)) return;
  input_.touch(*stage_.top(), phase, touch);
}

void Engine::key_released() {
  if (has_ended()) return;
  Input::key_released(*stage_.top());
}

void Engine::enter_background() {
  application_.enter_background();
  store_.save();  // there may be no further frame
}

void Engine::enter_foreground() { application_.enter_foreground(); }

Frame Engine::frame() const {
  Frame frame{window_.size()};
  if (const Scene* scene = stage_.top()) scene->paint(Canvas(frame));
  std::ranges::stable_sort(frame.stamps, {}, &Stamp::global_order);
  return frame;
}

void Engine::change_scene() {
  if (!stage_.is_due()) return;
  // The scene that loses the top lets go of what its fingers held first, so that whatever that
  // starts is there for the next scene's set-up to pause or stop. It is still leaving meanwhile, so
  // its ways out hear nothing of it, and it can ask for no other change.
  input_.forget_fingers();
  const bool made = stage_.carry_out();
  textures_.release_unused();

  if (const Scene* scene = stage_.top()) {
    platform_.observer.scene_shown(*scene, made);
  } else {
    audio_.stop_all();
    store_.save();
    platform_.observer.game_ended();
  }
}

Window& window() { return running->window_; }
Stage& stage() { return running->stage_; }
Timeline& timeline() { return running->timeline_; }
const Assets& assets() { return running->assets_; }
TextureCache& textures() { return running->textures_; }
Audio& audio() { return running->audio_; }
Store& store() { return running->store_; }
HostPort& host() { return running->platform_.host; }

int random_below(int bound) {
  return static_cast<int>(running->platform_.random() % static_cast<std::uint32_t>(bound));
}

}  // namespace engine
