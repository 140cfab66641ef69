// Clips, hats and outfits from the catalogue. The first pick brings up the way out of the level.
#include "activities/newborn/baby_care/baby_view.h"
#include "shell/completion_panel.h"

namespace quillobar {
namespace {
using namespace baby_care;

// The tabs wait at these same heights, 500 to the left, so decoration_come() slides them in level:
// -425.6 to 74.4, and -419.6 to 80.4.
constexpr Vec2 kClipTab{74.4, 714.82};
constexpr Vec2 kHatTab{74.4, 580.51};
constexpr Vec2 kClothTab{80.4, 417.35};

// Shared by the flight, its sparkles, the change of image on landing and the praise delay for
// clips and hats. Keep them on this one value, or the worn piece shows before or after its copy
// lands.
constexpr Seconds kFlightToBaby = 0.7s;
constexpr float kWornHatScale = 0.8;
}  // namespace

// Clips and hats fly for 0.7 s, so their unlock delay of 1.1 s outlasts the landing. An outfit is
// put on at once and gets shorter delays. The callbacks hold a plain pointer to this view, so they
// must not be called after it is gone.
std::vector<Catalogue::Category> baby_view::categories() {
  return {{.number = 1,
           .tab = clip_tab,
           .thumbnails = "clipart_panel_%d.png",
           .thumbnail_scale = 1,
           .on_pick = std::bind_front(&baby_view::pick_clip, this),
           .unlock_delay = 1.1s,
           .praise_delay = kFlightToBaby,
           .paging_back = Catalogue::Heard::EveryThumbnail},
          {.number = 2,
           .tab = hat_tab,
           .thumbnails = "hat_panel_%d.png",
           .thumbnail_scale = 0.9,
           .on_pick = std::bind_front(&baby_view::pick_hat, this),
           .unlock_delay = 1.1s,
           .praise_delay = kFlightToBaby,
           .paging_back = Catalogue::Heard::Arrow},
          {.number = 3,
           .tab = cloth_tab,
           .thumbnails = "cloth_panel_%d.png",
           .thumbnail_scale = 0.7,
           .on_pick = std::bind_front(&baby_view::pick_outfit, this),
           .unlock_delay = 0.7s,
           .praise_delay = 0.1s}};
}

void baby_view::decoration_come() {
  run(play_sound("panel_come.mp3"));
  decoration_panel_->run(move_to(kPanelHome, 0.5s));
  clip_tab->run(move_to(kClipTab, 0.5s));
  hat_tab->run(move_to(kHatTab, 0.5s));
  cloth_tab->run(move_to(kClothTab, 0.5s));
  // Touches open 0.1 s after the half-second slides end.
  unlock_after(0.6s);
}

// --- Picks ---

void baby_view::pick_clip(const Catalogue::Pick& pick) {
  offer_next_button();
  // Only the flying copy gets the new picture here. A clip worn from an earlier pick stays as it
  // is until the landing.
  clipart_use_fly->set_image(numbered("clipart_use_%d.png", pick.item));
  fly_to_baby(clipart_use_fly, pick.from, clipart_use->position(), 1);
  schedule_once(&baby_view::clip_texture_change, kFlightToBaby);
}

// Reads the choice back from the flying copy, so the copy's image must not change during the
// flight.
void baby_view::clip_texture_change() {
  audio().play("coloring_selected.mp3");
  clipart_use->set_image(clipart_use_fly->image());
  clipart_use->show();
  burst("activitySelection.plist", clipart_use->position(), {.z = 10, .scale = 0.8});
}

void baby_view::pick_hat(const Catalogue::Pick& pick) {
  offer_next_button();
  hat_use_fly->set_image(numbered("hat_use_%d.png", pick.item));
  // The flight ends at the scale that cap_texture_change() gives the worn hat, so there is no jump
  // in size when one replaces the other.
  fly_to_baby(hat_use_fly, pick.from, hat_use->position(), kWornHatScale);
  schedule_once(&baby_view::cap_texture_change, kFlightToBaby);
}

void baby_view::cap_texture_change() {
  audio().play("coloring_selected.mp3");
  hat_use->set_image(hat_use_fly->image());
  hat_use->set_scale(kWornHatScale);
  hat_use->show();
  burst("ZEL_LEVEL.plist", hat_use->position(), {.z = 10, .scale = 0.5});
}

void baby_view::pick_outfit(const Catalogue::Pick& pick) {
  offer_next_button();
  // The plain cloth put on by drag_cloth() gives way to cloth_use, which has the same place and
  // scale. On later picks it is already hidden.
  cloth->hide();
  cloth_use->set_image(numbered("cloth_use_%d.png", pick.item));
  cloth_use->show();
  audio().play("coloring_selected.mp3");
  burst("FINAL_DONUT_MAIN.plist", cloth_use->position());
}

/// The copy grows from nothing on its way, in a cloud of sparkles.
void baby_view::fly_to_baby(Sprite* copy, Vec2 from, Vec2 to, float scale) {
  // The sparkles are endless, so they need the vanish() at the end of their own sequence to go
  // away.
  burst("doneParticles.plist", from, kBurst, kEndless)
      ->run(sequence(move_to(to, kFlightToBaby), vanish()));
  // The last flight left the copy at its landing place and size, so both are reset before it
  // shows.
  copy->set_position(from);
  copy->set_scale(0);
  copy->set_z(2);
  copy->show();
  copy->run(sequence(zoom_to(to, scale, kFlightToBaby), vanish()));
}

// --- The Next button ---

void baby_view::offer_next_button() {
  // Every pick comes through here. The old pulse is stopped first, so that pulses do not pile up,
  // and the scale is reset because it may have stopped halfway.
  next_btn->stop_actions();
  next_btn->set_scale(0.5);
  next_btn->show();
  next_btn->run(pulse(0.4, 0.5));
}

void baby_view::tap_next_button() {
  // A touch on the button's place does not count while the button is hidden.
  if (!next_btn->visible() || !touches(next_btn)) return;
  run(call([this] {
    next_btn->hide();
    panel->NextAdCall();
  }));
}

}  // namespace quillobar
