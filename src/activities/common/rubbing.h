#pragma once

#include <functional>
#include <vector>

#include "activities/common/tool.h"
#include "engine/scene/progress_bar.h"

namespace quillobar {

/// Rubbing something on or off. Each move of the tool over a target changes that target's opacity a
/// little, so the targets themselves hold all the progress, and it survives letting the tool go.
struct Rubbing {
  const Tool& tool;
  std::vector<Sprite*> targets;
  /// Per target and move: positive fades it in, negative fades it out.
  int opacity_step;
  /// A target that reaches this opacity is done, and jumps to 255 or 0.
  int done_at;
  ProgressBar* bar = nullptr;
  /// Per target and move.
  float percent_step = 0;
  std::function<void(Sprite& target)> on_target_done = nullptr;

  /// One move: works every unfinished target whose box meets `reach`, and says how many.
  int stroke(const Rect& reach) const;
  bool is_done() const;

 private:
  int final_opacity() const { return opacity_step > 0 ? 255 : 0; }
  void work(Sprite& target) const;
};

}  // namespace quillobar
