// The headphones go on her belly, and the baby gets its music.
#include "activities/mother/mommy_care/mommy_care_view.h"

namespace quillobar {
namespace {
using namespace mommy_care;

constexpr Vec2 kMusicSparkle{376.8, 557.1};
constexpr Seconds kListening = 5.5s;
}  // namespace

void mommy_care_view::open_headphones() {
  headphone_step = HeadphoneStep::Take;
  hint_after(0.5s, kHeadphonesToBelly);
  unlock_after(0.6s);
}

void mommy_care_view::take_headphones() {
  if (!touches(headphone_thumb)) return;

  // The music is made ready at the take and held back, so that drag_headphones() can let it sound
  // at the moment of contact. A release before that stops it, and the next take starts it afresh.
  headphone_sound.start_paused();
  take(headphone_tool);
  headphone_step = HeadphoneStep::Carry;
  touch_lock = true;
}

void mommy_care_view::drag_headphones() {
  headphone_thumb->set_position(touch_point);
  headphone_thumb->set_z(6);
  // A mere overlap of the two boxes is enough. The worn headphones are still hidden here, and
  // serve as the target on the belly.
  if (!headphone_thumb->box().intersects(headphone_worn->box())) return;

  headphone_step = HeadphoneStep::Waiting;
  hide_hint();
  headphone_sound.resume();
  burst("Background1.plist", kMusicSparkle, kBurst, kEndless)->run(after(kListening, vanish()));
  headphone_thumb->hide();
  headphone_worn->show();
  headphone_worn->run(after(kListening, vanish()));
  praise_after(kListening);
  // At 5.5 + 0.5 = 6 s, when the worn headphones have vanished and the praise has begun.
  schedule_once(&mommy_care_view::finish, kListening + 0.5s);
}

void mommy_care_view::release_headphones() {
  headphone_step = HeadphoneStep::Take;
  headphone_sound.stop();
  let_go(headphone_tool);
}

void mommy_care_view::finish() {
  headphone_sound.stop();
  end_particle();
}

}  // namespace quillobar
