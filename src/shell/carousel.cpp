/*
 * Lays the level pictures out in a horizontal strip by rising play count and holds the two steps
 * that follow a tap. choose must come before start_chosen, which starts whatever level LEVELNO
 * then names.
 */
#include "shell/carousel.h"

#include "bridge/plumera.h"
#include "shell/level_map.h"
#include "shell/play_counts.h"

namespace quillobar {

ScrollView* ActivityCarousel::add_to(Node& parent, const LevelHandler& on_tap) const {
  auto* strip = parent.add<ScrollView>(position, {}, ScrollView::Axis::Horizontal, view, container);
  const auto order = least_played_first();
  for (int level = 1; level <= MaxLevel; ++level) {
    // A level's slot is its rank: in an order that begins 3, 1, level 1 gets slot 1 and stands one
    // slot_width to the right of first_slot.
    const auto slot = static_cast<float>(std::ranges::find(order, level) - order.begin());
    add_level_picture(strip->container(), level, first_slot + Vec2{slot * slot_width, 0}, pictures,
                      on_tap);
  }
  return strip;
}

void ActivityCarousel::choose(int level) {
  raisePlayCount(level);
  LEVELNO = level;
  Plumera::showInterstitialAds();
  Plumera::showBannerAdsTop();
  Plumera::hideIconAd();
  Plumera::hideRectangleBanner();
}

void ActivityCarousel::start_chosen() {
  audio().resume_all();
  stage().replace(levelScene(LEVELNO));
}

}  // namespace quillobar
