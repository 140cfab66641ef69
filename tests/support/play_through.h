#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "support/autoplay.h"

namespace engine {
inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
  return out << '(' << point.x << ", " << point.y << ')';
}
}  // namespace engine

namespace quillobar {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P2(IsAt, x, y, "") { return std::hypot(arg.x - x, arg.y - y) < 0.1; }
/// Within a frame or two, which is what each hop from one timer to the next may cost.
MATCHER_P(IsAbout, time, "") { return std::chrono::abs(arg - time) < 2.5 * Player::kFrame; }

/// The conditions under which every activity is played through.
struct Conditions {
  const char* name;
  Gate gate;
  const char* banner_height;

  friend std::ostream& operator<<(std::ostream& out, const Conditions& conditions) {
    return out << conditions.name;
  }
};

inline const auto kAllConditions =
    testing::Values(Conditions{"GateOpen", Gate::Open, ""},
                    Conditions{"GateClosedUnderBanner", Gate::Closed, "100"});

/// A play-through: it fails if any asset was missing on the way.
class PlayThrough : public testing::TestWithParam<Conditions> {
 protected:
  PlayThrough() { child.answer("bannerHeight", GetParam().banner_height); }

  /// Takes a screenshot for looking at, in one of the conditions only.
  void snapshot(const std::string& name) {
    if (GetParam().gate == Gate::Open) child.snapshot(name);
  }

  /// Takes a tool, carries it a little way, lets it go, and expects it to be back at its place.
  void let_go_too_early(std::string_view handle, Vec2 by) {
    const Vec2 home = Child::centre_of(handle);
    const int returns = child.times_heard("return_tool.mp3");
    child.drag(home, home + by);
    child.wait(0.9s);
    EXPECT_EQ(child.times_heard("return_tool.mp3"), returns + 1) << handle;
    EXPECT_TRUE(Child::sees(handle)) << handle;
    EXPECT_THAT(Child::loops(), IsEmpty()) << handle;
  }

  void TearDown() override { EXPECT_THAT(child.names_of(Event::Kind::Missing), IsEmpty()); }

  Child child{usual_options(GetParam().gate)};
};

}  // namespace quillobar
