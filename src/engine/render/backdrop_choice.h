#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "engine/render/damage.h"
#include "engine/render/occlusion.h"

namespace engine {

/// When the bottom of the frame is worth drawing into a backdrop of its own, and when one no longer
/// holds: no GL, only the stamps and what hides them.
///
/// A backdrop holds the first `stamps` of the frame it was taken from, drawn as they lay under the
/// rest. It is valid for as long as those stamps are the same ones, just so, and the stamps over
/// them hide just the same of them: what lies over the bottom is drawn by cutting away what opaque
/// pictures hide, so a bottom hidden another way would show holes or stale pixels. Taking one
/// costs a whole frame, so it is taken only once the bottom has stayed, and been hidden alike, for
/// a while; the while grows after each backdrop that did not last, so that a screen where none
/// would does not keep drawing them.
class BackdropChoice {
 public:
  /// What a frame does about the backdrop.
  enum class Verdict { None, Keep, Take };

  /// How many of the frame's first stamps are drawn into a backdrop, or kept there: none unless
  /// they have stayed as they are for a while, and something over them has not. A backdrop that
  /// more of them would now fill is dropped, to be taken again. A frame drawn whole because the
  /// last one is not known tells nothing of what stays.
  std::size_t bottom_to_keep(const Damage::Changes& changes);
  /// Given what the stamps over the bottom hide of it, drops the backdrop if that is another part
  /// of it, or takes a new one once that has hidden the same of it for a while.
  Verdict keep_or_take(const Damage::Changes& changes, std::size_t bottom,
                       const Occlusion& hidden_under_top);

  bool has_backdrop() const { return held_.has_value(); }
  long taken() const { return taken_; }
  long dropped() const { return dropped_; }

 private:
  /// For so many frames drawn in a row the bottom of the frame must have stayed as it is, while
  /// what lies over it changed, before it is drawn into a backdrop.
  static constexpr int kFramesBeforeBackdrop = 16;
  /// A backdrop dropped before so many frames were drawn over it has not paid for itself, and the
  /// next one waits twice as long for what lies over the bottom to stay, up to so many frames.
  static constexpr int kFramesThatPayForABackdrop = 120;
  static constexpr int kLongestWaitForABackdrop = 1024;

  struct Held {
    std::size_t stamps;
    Occlusion hidden;
  };

  void drop();

  std::optional<Held> held_;
  /// Of the last few frames drawn, how many stamps at the bottom were as in the frame before.
  std::array<std::size_t, kFramesBeforeBackdrop> unchanged_lately_{};
  /// How many stamps lay at the bottom, and what those over them hid, in so many frames in a row.
  std::optional<std::pair<std::size_t, Occlusion>> hidden_before_;
  int frames_hiding_alike_ = 0;
  /// How many such frames the next backdrop waits for, and how many were drawn over this one.
  int backdrop_wait_ = kFramesBeforeBackdrop;
  int frames_over_backdrop_ = 0;
  long taken_ = 0;
  long dropped_ = 0;
};

}  // namespace engine
