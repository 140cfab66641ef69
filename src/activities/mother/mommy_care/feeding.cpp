// The salad is back on the table, and she is fed two pieces of each of its fruits.
#include "activities/common/items.h"
#include "activities/mother/mommy_care/mommy_care_view.h"

namespace quillobar {
namespace {
using namespace mommy_care;

constexpr Vec2 kMouth{285.6, 650.8};
constexpr Vec2 kInMouth{283.2, 678.8};
constexpr HintPath kBowlToMouth{{226.8, 381.3}, {226.8, 663.4}};
constexpr TapHint kTapGlass{{470.4, 407.4}, {460, 407.4}};
}  // namespace

// Feeding starts once the salad's close-up is being folded away: the pieces are shown in the bowl
// on the table while the big salad shrinks into that same bowl.
void mommy_care_view::open_feeding() {
  salad_state = SaladStep::TakeBite;
  unlock_after(0.6s);
  hide_hint();
  hint_after(1s, kBowlToMouth);

  // Servings whose fruit was not ordered stay hidden. bowl_pieces has one serving per fruit, so an
  // order of three different fruits gives 3 * 2 = 6 bites.
  for (const int piece : {0, 1}) {
    for (const Serving& serving : bowl_pieces) {
      if (std::ranges::count(salad_order, serving.fruit)) bites.push_back(serving.pieces[piece]);
    }
  }
  for (Sprite* bite : bites) bite->show();
  dim_overlay->hide();
  salad_view.shrink_into(bowl_back->position());
  audio().play("panel_come.mp3");
}

// eat_lock keeps a second bite from being taken while one is held or has just been eaten or
// dropped.
void mommy_care_view::take_bite() {
  if (eat_lock) return;
  held_bite = free_item_at(bites, touch_point);
  if (!held_bite) return;

  salad_state = SaladStep::CarryBite;
  eat_lock = true;
  hide_hint();
  audio().play("button_touch.mp3");
  // The home must be read before the bite jumps to the finger, or release_bite() would send it
  // back to the finger.
  piece_home = held_bite->position();
  held_bite->set_position(touch_point);
  mark(held_bite, ItemState::Held);
}

void mommy_care_view::drag_bite() {
  held_bite->set_position(touch_point);
  if (!held_bite->box().contains(kMouth)) return;

  // The kind of fruit is read from the picture's name, so the cucumber's pictures must keep that
  // prefix; its comment on the taste comes 0.1 s later.
  const bool is_crunchy = held_bite->image().starts_with("cucumber");
  schedule_once(&mommy_care_view::eat_random_sound, is_crunchy ? 0.6s : 0.5s);
  run(sequence(loop_sound("eating_short.mp3"), wait(0.4s), stop_all_sounds()));
  mark(held_bite, ItemState::Delivered);
  held_bite->set_position(kInMouth);
  held_bite->run(scale_to(0, 0.5s));
  // With six bites the sixth brings fed_count to 6, and the early return keeps the step from going
  // back to TakeBite.
  if (++fed_count == std::ssize(bites)) return end_feeding();

  salad_state = SaladStep::TakeBite;
  schedule_once(&mommy_care_view::eat_touch_manage, 0.5s);
  hide_hint();
  hint_after(0.5s, kBowlToMouth);
}

void mommy_care_view::release_bite() {
  salad_state = SaladStep::TakeBite;
  schedule_once(&mommy_care_view::eat_touch_manage, 0.6s);
  let_go({held_bite, piece_home, kBowlToMouth});
  mark(held_bite, ItemState::Free);
}

void mommy_care_view::end_feeding() {
  // Waiting matches no branch of press(), which is what lets the juice steps, tested after the
  // salad's, have their turn.
  salad_state = SaladStep::Waiting;
  lock_for_good();
  cancel_pending_hint();
  set_tap_hint(kTapGlass);
  hand_over(&mommy_care_view::open_juice);
}

}  // namespace quillobar
