// The room is furnished from a catalogue. Once every part of it has been chosen, a button ends it.
#include "activities/home/nursery/decoration_view.h"

namespace quillobar {
namespace {
constexpr Catalogue::Design kCatalogue{
    .keys = "decorationview_%d_%d",
    .slots = {{{55.2, 697.7}, {55.2, 613}, {55.2, 527.3}, {55.2, 444.4}}},
    .parked = {-200, 570},
    .arrow_down = {51.6, 365.1},
    .arrow_up = {51.6, 775.2},
    .backdrop = {57.6, 572.4}};

constexpr std::array<Vec2, 4> kButtons{{{114, 73.9}, {291.6, 73.9}, {470.4, 73.9}, {644.4, 73.9}}};
constexpr Vec2 kRoomSparkle{379.2, 604.8};
}  // namespace

// The floor comes before the wall in the stored keys, though its button stands after the wall's.
Catalogue decoration_view::make_catalogue() {
  const auto category = [this](Sprite* tab, std::string_view thumbnails,
                               void (decoration_view::*pick)(int item), Seconds unlock_delay,
                               Seconds praise_delay) {
    return Catalogue::Category{.tab = tab,
                               .thumbnails = thumbnails,
                               .thumbnail_scale = 0.8,
                               .on_pick =
                                   [this, pick](const Catalogue::Pick& picked) {
                                     (this->*pick)(picked.item);
                                     offer_done_button();
                                   },
                               .unlock_delay = unlock_delay,
                               .praise_delay = praise_delay};
  };
  const auto [curtain_tab, cradle_tab, wall_tab, floor_tab] = button;
  return Catalogue(
      *this, kCatalogue, decoration_panel_,
      {category(curtain_tab, "curtain_panel_%d.png", &decoration_view::pick_curtain, 0.8s, 0.7s),
       category(cradle_tab, "cradle_panel_%d.png", &decoration_view::pick_cradle, 0.5s, 0.1s),
       category(floor_tab, "floor_panel_%d.png", &decoration_view::pick_floor, 0.5s, 0.1s),
       category(wall_tab, "wall_panel_%d.png", &decoration_view::pick_wall, 0.5s, 0.1s)});
}

void decoration_view::open_decorating() { schedule_once(&decoration_view::dress_up_btn_come, 2s); }

/// One after another, the buttons leap up from below the screen and bounce to rest.
void decoration_view::dress_up_btn_come() {
  Seconds delay = 0s;
  for (std::size_t i = 0; i < button.size(); ++i) {
    delay += 0.5s;
    button[i]->set_z(5);
    button[i]->run(after(delay, play_sound("panel_come.mp3"),
                         together(zoom_to(kButtons[i], 1, 1s), hop(200, 1s)),
                         jump_to(kButtons[i], 30, 2, 1s)));
  }
  unlock_after(4.1s);
}

// --- Picks ---

void decoration_view::pick_curtain(int item) {
  curtain_preview->set_z(2);
  preview_and_change(curtain_preview, curtain_use, numbered("curtain_use_%d.png", item));
}

void decoration_view::pick_cradle(int item) {
  change(cradle_use, numbered("cradle_use_%d.png", item));
}

void decoration_view::pick_wall(int item) {
  preview_and_change(wall_preview, wall_use, numbered("wall_use_%d.png", item));
}

void decoration_view::pick_floor(int item) {
  preview_and_change(floor_preview, floor_use, numbered("floor_use_%d.png", item));
}

void decoration_view::preview_and_change(Sprite* preview, Sprite* part, const std::string& image) {
  preview->stop_actions();  // a pick that still grows gives way to this one
  preview->set_scale(0);
  preview->set_image(image);
  preview->show();
  preview->run(
      sequence(scale_to(1, 0.7s), vanish(), call([this, part, image] { change(part, image); })));
}

void decoration_view::change(Sprite* part, const std::string& image) {
  part->set_image(image);
  audio().play("coloring_selected.mp3");
  burst("FINAL_DONUT_MAIN.plist", kRoomSparkle);
}

// --- The done button ---

void decoration_view::offer_done_button() {
  if (Close_Button->visible() || !catalogue.has_pick_in_every_category()) return;
  Close_Button->show();
  Close_Button->run(pulse(0.5, 0.4));
}

void decoration_view::finish() {
  lock_for_good();
  audio().play("button_touch.mp3");
  Close_Button->hide();
  catalogue.put_away();
  schedule_once(&decoration_view::end_particle, 1ms);
}

}  // namespace quillobar
