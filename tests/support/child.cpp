/*
 * Looks at the live scene tree, turns pictures into points in the top layer's space, and sends
 * touches to the engine there. Looking is static and takes no game time, while moves and waits run
 * frames. The last point of each finger is remembered, which is what lifting and sliding start
 * from. The waiting methods are built on one frame-by-frame loop, and the level openers at the end
 * combine waits, taps and a drag.
 */
#include "support/child.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "app/stagecraft.h"
#include "engine/render/image_io.h"
#include "engine/scene/particles.h"

namespace quillobar {
namespace {
constexpr float kSlideStep = 20;
constexpr Vec2 kFingertip{60, 15};  // from the centre of the turned hand

bool is_shown(const Node& node) {
  // A node is hidden by any hidden or zero-scaled ancestor, so the check climbs to the root.
  // Opacity is not part of it: sees() looks only at the node's own.
  return node.visible() && node.scale().x != 0 && (!node.parent() || is_shown(*node.parent()));
}

bool has_grown_in(std::string_view button) {
  const auto found = Child::sprites(button);
  // Only a scale of exactly 1 counts, so a button that is still growing is not pressed too soon.
  // With several sprites of that picture, the first decides.
  return !found.empty() && found.front()->scale().x == 1 && Child::sees(*found.front());
}
}  // namespace

PlayerOptions usual_options(Gate gate) {
  return {.assets = QUILLOBAR_ASSETS,
          .answers = {{"isLoadinterstitialAd", "YES"},
                      {"MoreCall(4)", gate == Gate::Open ? "1000000" : "0"}}};
}

const Node& Child::layer() {
  if (!stage().top()) throw std::runtime_error("the game has ended");
  return *stage().top()->children().front();
}

void Child::visit(const std::function<void(const Node&)>& visitor, const Node* node) {
  if (!node) node = &layer();
  visitor(*node);
  for (const auto& child : node->children()) visit(visitor, child.get());
}

std::vector<const Sprite*> Child::sprites(std::string_view image) {
  auto found = all<Sprite>();
  std::erase_if(found, [image](const Sprite* sprite) { return sprite->image() != image; });
  return found;
}

const Sprite& Child::sprite(std::string_view image) {
  const auto found = sprites(image);
  if (found.empty()) throw std::runtime_error(scene_name() + " has no " + std::string(image));
  return *found.front();
}

bool Child::sees(const Node& node) {
  // Touching the design area with one corner is enough. What other nodes cover still counts as
  // seen.
  return is_shown(node) && node.opacity() > 0 &&
         node.to_window().apply(Rect::of(node.size())).intersects(Rect::of(kDesignSize));
}

bool Child::sees(std::string_view image) {
  return std::ranges::any_of(sprites(image), [](const Sprite* sprite) { return sees(*sprite); });
}

int Child::count_seen(std::string_view image) {
  return static_cast<int>(
      std::ranges::count_if(sprites(image), [](const Sprite* sprite) { return sees(*sprite); }));
}

bool Child::sees_particles(std::string_view file) {
  return std::ranges::any_of(all<Particles>(), [file](const Particles* particles) {
    return particles->file() == file && sees(*particles);
  });
}

Vec2 Child::centre_of(const Node& node) {
  // Goes through the window because the node may sit deep in the tree with its own scale and
  // offset. If the layer cannot map the point back, the window point is used as it is.
  const Vec2 in_window = node.to_window().apply(node.size() * 0.5);
  return layer().from_window(in_window).value_or(in_window);
}

std::optional<Vec2> Child::fingertip() {
  for (const Sprite* hand : sprites("Handpuppy.png")) {
    // Hands with the same picture but another rotation are passed over. The offset is added in the
    // space of the hand's parent, and holds for this rotation only.
    if (hand->rotation() == 90 && hand->visible()) return hand->position() + kFingertip;
  }
  return std::nullopt;
}

std::vector<std::string> Child::names_of(Event::Kind kind) const {
  std::vector<std::string> names;
  for (const Event& event : events()) {
    if (event.kind == kind) names.push_back(event.call());
  }
  return names;
}

int Child::times_heard(std::string_view sound) const {
  return static_cast<int>(std::ranges::count(names_of(Event::Kind::Sound), sound));
}

void Child::snapshot(const std::string& name) {
  if (const char* folder = std::getenv("QUILLOBAR_SHOTS")) {
    std::filesystem::create_directories(folder);
    write_png(screenshot(), std::filesystem::path(folder) / (name + ".png"));
  }
}

void Child::touch(TouchPhase phase, Vec2 point, int finger) {
  send(phase, point, finger);
  run_ahead_to_a_new_scene();
}

void Child::send(TouchPhase phase, Vec2 point, int finger) {
  // Kept in layer space, before the mapping to the window, since up() and slide_to() read it back
  // as a layer point.
  fingers_[finger] = point;
  engine().touch(phase, {finger, layer().to_window().apply(point)});
}

void Child::run_ahead_to_a_new_scene() {
  if (stage().is_due()) run_ahead();
}

void Child::down(Vec2 point, int finger) { touch(TouchPhase::Began, point, finger); }

void Child::move(Vec2 point, int finger) {
  touch(TouchPhase::Moved, point, finger);
  wait(kFrame);
}

void Child::up(int finger) { touch(TouchPhase::Ended, fingers_[finger], finger); }

void Child::tap(Vec2 point) {
  down(point);
  up();
}

void Child::tap_with_two_fingers(Vec2 point) {
  // Both fingers are down before either is lifted, and no frame runs in between: send() is used
  // because touch() could run one ahead after the first finger.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    for (const int finger : {0, 1}) send(phase, point, finger);
  }
  run_ahead_to_a_new_scene();
}

void Child::slide_to(Vec2 point) {
  // Finger 0 must be down already: its last point is the start of the way.
  const Vec2 from = fingers_[0];
  const Vec2 way = point - from;
  // Steps are never longer than kSlideStep. From {60, 100} to {60, 740} is 640 long, so 1 + 32 =
  // 33 moves of about 19.4 each, and as many frames. A way of no length still makes one move.
  const int moves = 1 + static_cast<int>(std::hypot(way.x, way.y) / kSlideStep);
  for (int i = 1; i <= moves; ++i) {
    move(from + way * (static_cast<float>(i) / static_cast<float>(moves)));
  }
}

void Child::drag(Vec2 from, Vec2 to) {
  down(from);
  slide_to(to);
  up();
}

void Child::rub(Vec2 point, int moves) {
  // Alternates between 2 right and 2 left of the point, so that every move after the first really
  // shifts the finger, by 4.
  for (int i = 0; i < moves; ++i) move(point + Vec2{i % 2 == 0 ? 2.f : -2.f, 0});
}

Seconds Child::wait_until(const std::function<bool()>& happened, Seconds patience) {
  const Seconds start = time();
  // The condition is asked before the patience is checked, so one that already holds costs no time
  // and gives zero. It may have side effects, as in wait_for_hint().
  while (!happened()) {
    if (time() - start > patience) throw std::runtime_error("waited in vain in " + scene_name());
    wait(kFrame);
  }
  return time() - start;
}

Seconds Child::wait_for_scene(std::string_view name, Seconds patience) {
  // No frame was run here for the scene, so none is owed.
  if (scene_name() == name) return 0s;
  const Seconds waited = wait_until([name] { return scene_name() == name; }, patience);
  // The frame that brought it up has run it too: as for a touch, that frame was run ahead.
  owe_frame();
  return waited;
}

void Child::wait_for_hint() {
  // The order matters: after a press of Continue the answer is false for this frame, and the hand
  // is looked for again from the next one.
  wait_until([this] { return !continue_if_asked() && fingertip(); });
  wait(0.4s);
}

Vec2 Child::take_what_the_hint_shows() {
  // A hand already on its way would give a start from the middle of its path, so it first has to
  // go and come back.
  wait_until([] { return !fingertip(); });
  wait_for_hint();
  const Vec2 start = fingertip().value_or(Vec2{});
  // The end is read where the hand is 1.3 s after the start was read. If it is hidden at either
  // reading, that point falls back to {0, 0}.
  wait(1.3s);
  const Vec2 end = fingertip().value_or(Vec2{});
  down(start);
  return end;
}

bool Child::continue_if_asked() {
  if (!has_grown_in("zq_task_Continue.png")) return false;
  tap("zq_task_Continue.png");
  return true;
}

bool Child::sees_level_complete() { return has_grown_in("zq_level_complete_Next.png"); }

void Child::open_level_list() {
  wait_for_scene("main_screen", 70s);
  wait(1s);
  tap("zq_Paly.png");
  wait(1.5s);
}

void Child::open_level(int level) {
  if (scene_name() != "LevelScreen_New") open_level_list();
  // Levels from 5 on need the list scrolled first; the wait lets it settle before the button's
  // centre is read.
  if (level > 4) {
    drag({60, 100}, {60, 740});
    wait(2s);
  }
  tap(numbered("Level_Screen_%d.png", level));
}

}  // namespace quillobar
