// The room is furnished from a catalogue. Once every part of it has been chosen, a button ends it.
#include "activities/common/items.h"
#include "activities/home/nursery/decoration_view.h"

namespace quillobar {
namespace {
// The four slots form a column about 85 apart, with an arrow above the top one and another below
// the bottom one. The catalogue waits at x -200, beyond the left edge.
constexpr Catalogue::Design kCatalogue{
    .keys = "decorationview_%d_%d",
    .slots = {{{55.2, 697.7}, {55.2, 613}, {55.2, 527.3}, {55.2, 444.4}}},
    .parked = {-200, 570},
    .arrow_down = {51.6, 365.1},
    .arrow_up = {51.6, 775.2},
    .backdrop = {57.6, 572.4}};

// In the order of Layout's button array: curtain, cradle, wall, floor.
constexpr std::array<Vec2, 4> kButtons{{{114, 73.9}, {291.6, 73.9}, {470.4, 73.9}, {644.4, 73.9}}};
constexpr Vec2 kRoomSparkle{379.2, 604.8};
// Both the growing of a preview and the wait before the real part changes. They must stay equal,
// so that the part takes its new image just as the preview vanishes.
constexpr Seconds kPreviewTime = 0.7s;

// Shrinks the preview before showing it, because the last run left it hidden at full size and it
// would otherwise flash up whole.
void grow(Sprite* preview, std::string_view image) {
  preview->set_scale(0);
  preview->set_image(image);
  preview->show();
  preview->run(sequence(scale_to(1, kPreviewTime), vanish()));
}
}  // namespace

// The floor comes before the wall in the stored keys, though its button stands after the wall's.
Catalogue decoration_view::make_catalogue() {
  // Makes one category from what differs between the four. The number is the category's part in
  // the stored keys, so renumbering would tie stored items to another category. The inner lambda
  // copies pick, as it is called long after this helper is gone.
  const auto category = [this](int number, Sprite* tab, std::string_view thumbnails,
                               void (decoration_view::*pick)(int item), Seconds unlock_delay,
                               Seconds praise_delay) {
    return Catalogue::Category{.number = number,
                               .tab = tab,
                               .thumbnails = thumbnails,
                               .thumbnail_scale = 0.8,
                               .on_pick =
                                   [this, pick](const Catalogue::Pick& picked) {
                                     (this->*pick)(picked.item);
                                     // Runs after every pick in any category, since any of them
                                     // may be the one that completes the room.
                                     offer_done_button();
                                   },
                               .unlock_delay = unlock_delay,
                               .praise_delay = praise_delay};
  };
  // The names follow the order of the button array, from left to right. The categories below are
  // listed in another order, so each tab is passed by name.
  const auto [curtain_tab, cradle_tab, wall_tab, floor_tab] = button;
  return Catalogue(
      *this, kCatalogue, decoration_panel_,
      {category(2, cradle_tab, "cradle_panel_%d.png", &decoration_view::pick_cradle, 0.5s, 0.1s),
       category(1, curtain_tab, "curtain_panel_%d.png", &decoration_view::pick_curtain, 0.8s, 0.7s),
       category(3, floor_tab, "floor_panel_%d.png", &decoration_view::pick_floor, 0.5s, 0.1s),
       category(4, wall_tab, "wall_panel_%d.png", &decoration_view::pick_wall, 0.5s, 0.1s)});
}

void decoration_view::open_decorating() { schedule_once(&decoration_view::dress_up_btn_come, 2s); }

/// One after another, the buttons leap up from below the screen and bounce to rest.
void decoration_view::dress_up_btn_come() {
  Seconds delay = 0s;
  // The buttons start at 0.5, 1, 1.5 and 2 s. Each needs 1 s to leap and 1 s to bounce, so the
  // last one rests at 4 s, and touches are unlocked 0.1 s later.
  for (std::size_t i = 0; i < button.size(); ++i) {
    delay += 0.5s;
    button[i]->run(after(
        delay, call([this, i] { button[i]->set_z(5); }), play_sound("panel_come.mp3"),
        together(zoom_to(kButtons[i], 1, 1s), hop(200, 1s)), jump_to(kButtons[i], 30, 2, 1s)));
  }
  unlock_after(4.1s);
}

// --- Picks ---

void decoration_view::pick_curtain(int item) {
  curtain_preview->set_z(2);
  grow(curtain_preview, numbered("curtain_use_%d.png", item));
  // The file name is not passed on: texture_change_curtain reads it back from the preview. The
  // wall and the floor work in the same way.
  schedule_once(&decoration_view::texture_change_curtain, kPreviewTime);
}

void decoration_view::pick_cradle(int item) {
  // The cradle has no preview, so it changes at once.
  change(cradle_use, numbered("cradle_use_%d.png", item));
}

void decoration_view::pick_wall(int item) {
  grow(wall_preview, numbered("wall_use_%d.png", item));
  schedule_once(&decoration_view::texture_change_wall, kPreviewTime);
}

void decoration_view::pick_floor(int item) {
  grow(floor_preview, numbered("floor_use_%d.png", item));
  schedule_once(&decoration_view::texture_change_floor, kPreviewTime);
}

void decoration_view::texture_change_curtain() { change(curtain_use, curtain_preview->image()); }
void decoration_view::texture_change_wall() { change(wall_use, wall_preview->image()); }
void decoration_view::texture_change_floor() { change(floor_use, floor_preview->image()); }

// Every pick ends here, directly for the cradle and after the preview for the others. The sparkle
// has one fixed place, whichever part has changed.
void decoration_view::change(Sprite* part, std::string_view image) {
  part->set_image(image);
  audio().play("coloring_selected.mp3");
  burst("FINAL_DONUT_MAIN.plist", kRoomSparkle);
}

// --- The done button ---

void decoration_view::offer_done_button() {
  // Once the button is visible later picks stop here, so the pulse is started only once.
  if (Close_Button->visible() || !catalogue.has_pick_in_every_category()) return;
  Close_Button->show();
  Close_Button->run(pulse(0.5, 0.4));
}

void decoration_view::tap_done_button() {
  // This runs even while touches are locked, so it needs a guard of its own. Marking the button as
  // held below makes a second tap stop here.
  if (!Close_Button->visible() || !is(Close_Button, ItemState::Free)) return;
  if (!touches(Close_Button)) return;

  mark(Close_Button, ItemState::Held);
  audio().play("button_touch.mp3");
  catalogue.put_away();
  // Lets the touch handler finish first; the ending then runs from the scheduler.
  schedule_once(&decoration_view::end_particle, 1ms);
}

// Tidies up this scene and then calls the ending of Activity. The lock comes first, so that no
// pick can start while the scene ends.
void decoration_view::end_particle() {
  lock_for_good();
  Close_Button->hide();
  Close_Button->set_position(Catalogue::kPutAway);
  Activity::end_particle();
}

}  // namespace quillobar
