/*
 * Builds a progress bar as a child of its frame, in two shapes, so that moving the frame carries
 * the bar along.
 */
#include "activities/common/meter.h"

#include "activities/common/tool.h"

namespace quillobar {
namespace {
constexpr Look kBarLook{.z = 10, .anchor = {0.1, 0}};
}  // namespace

Meter Meter::upright(Node& parent, Vec2 position) {
  Sprite* frame = parent.add_sprite("progress_bar.png", position, {.z = 10});
  return {frame, frame->add<ProgressBar>({5.41, 0}, kBarLook, "progress_bar_top.png",
                                         ProgressBar::Fill::Upwards)};
}

Meter Meter::wide(Node& parent, Vec2 position, float scale) {
  Sprite* frame = parent.add_sprite("Progress_Bar_mommy.png", position, {.z = 10, .scale = scale});
  return {frame, frame->add<ProgressBar>({43.2, 5.41}, kBarLook, "progress_mommy.png",
                                         ProgressBar::Fill::Rightwards)};
}

void Meter::fill_and_leave(Seconds delay, Vec2 position) const {
  bar->set_percent(100);
  // The bar's pointer is copied into the callback instead of `this`, because the Meter may be gone
  // when the flight ends. Emptying comes last, so the bar leaves the scene full.
  frame->run(after(delay, play_sound("tool_fly_back.mp3"), fly_to(position),
                   call([bar = bar] { bar->set_percent(0); })));
}

}  // namespace quillobar
