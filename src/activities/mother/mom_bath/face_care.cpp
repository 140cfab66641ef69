// A face mask is brushed on and rinsed off; after the hair wash, steam ends the bath.
#include "activities/mother/mom_bath/mom_bath_view.h"

namespace quillobar {
namespace {
using namespace mom_bath;

constexpr Vec2 kBristles{-20, 0};  // from the finger
constexpr float kProbeScale = 0.6;
constexpr float kSteamPercentPerMove = 0.5;
constexpr float kSteamedAtPercent = 95;
}  // namespace

// --- The mask ---

void mom_bath_view::open_mask() {
  offer(brush_tool, &mom_bath_view::brush_mask, 1s);
  bring_bar_in();
}

void mom_bath_view::brush_mask() {
  probe->set_scale(kProbeScale);  // the shower goes on using it at this size
  brushing.stroke(reach(probe, kBristles));
  if (!brushing.is_done()) return;

  end_rubbing(face_mask);
  hand_over(&mom_bath_view::open_mask_rinse);
}

void mom_bath_view::open_mask_rinse() {
  offer(face_shower, &mom_bath_view::rinse_mask, 1s);
  bring_bar_in();
}

void mom_bath_view::rinse_mask() {
  mask_rinsing.stroke(reach(probe, kShowerRose));
  if (!mask_rinsing.is_done()) return;

  end_rubbing(face_mask);
  set_hint_path(hair_shower.hint);
  hand_over(&mom_bath_view::open_wetting);
}

// --- The steamer: its bar counts below the screen ---

void mom_bath_view::open_steamer() { offer(steamer_tool, &mom_bath_view::steam_face, 1s); }

void mom_bath_view::steam_face() {
  // The mask is gone by now, but its box still stands for the face.
  if (!steamer->box().intersects(face_mask->box())) return;
  steamer_tool.start_working();
  progress.bar->raise(kSteamPercentPerMove);
  if (progress.bar->percent() < kSteamedAtPercent) return;

  end_work();
  progress.bar->set_percent(100);
  burst("okicon.plist", face_mask->position());
  steamer_tool.put_back(0.5s);
  hand_over_directly(&mom_bath_view::finish);
}

void mom_bath_view::finish() {
  tool_step = ToolStep::Waiting;
  end_particle();
}

}  // namespace quillobar
