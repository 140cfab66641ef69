#include "game/monkey.h"

#include <gtest/gtest.h>

namespace quillobar {
namespace {

/// Each level under each of the four mixes of gate and banner, or QUILLOBAR_MONKEYS seeds.
std::uint32_t seed_count() {
  const char* wish = std::getenv("QUILLOBAR_MONKEYS");
  return wish && *wish ? std::stoul(wish) : QUILLOBAR_MONKEYS_BY_DEFAULT;
}

using SmallHands = testing::TestWithParam<std::uint32_t>;
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SmallHands);  // with QUILLOBAR_MONKEYS=0
INSTANTIATE_TEST_SUITE_P(, SmallHands, testing::Range(0U, seed_count()));

TEST_P(SmallHands, CannotWedgeALevel) { Monkey(GetParam()).play(); }

}  // namespace
}  // namespace quillobar
