#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "activities/common/activity.h"
#include "activities/common/unlock_popup.h"
#include "bridge/plumera.h"

namespace quillobar {

/// Categories of eight items, shown four at a time, with two page arrows. Once a rewarded video has
/// loaded, all but the first two items of a category are locked until a video has been watched for
/// that category.
///
/// The activity adds the tabs and the backdrop, brings the tabs in, passes its touches on to
/// press(), and puts picked items to use. The catalogue does the rest.
class Catalogue final : private PlumeraRewardListener {
 public:
  static constexpr int kItems = 8;
  static constexpr int kSlots = 4;
  /// Off the screen, where put_away() leaves things.
  static constexpr Vec2 kPutAway{2000, 2000};

  struct Pick {
    /// From 1, as in the names of the pictures.
    int item;
    /// Where its thumbnail stands.
    Vec2 from;
  };

  /// Who is heard when the page is turned back: the first thumbnail as it sets off, all four of
  /// them, or the arrow as it is tapped.
  enum class Heard { FirstThumbnail, EveryThumbnail, Arrow };

  struct Category {
    /// In the stored keys.
    int number;
    Sprite* tab;
    /// With a "%d" for the item.
    std::string_view thumbnails;
    float thumbnail_scale;
    std::function<void(const Pick&)> on_pick;
    /// Both count from a pick.
    Seconds unlock_delay;
    Seconds praise_delay;
    Heard paging_back = Heard::FirstThumbnail;
  };

  struct Design {
    /// The stored keys: a "%d" for the category's number, and one for the item.
    std::string_view keys;
    std::array<Vec2, kSlots> slots;
    /// Off the screen, where thumbnails wait.
    Vec2 parked;
    Vec2 arrow_down;
    Vec2 arrow_up;
    /// Where the backdrop stands once a category is open.
    Vec2 backdrop;
  };

  /// Adds the arrows and the thumbnails, and decides what is locked.
  Catalogue(Activity& activity, const Design& design, Sprite* backdrop,
            std::vector<Category> categories);
  /// To be called once, when all else in the scene stands.
  void add_unlock_popup();

  /// For every touch that passes the activity's lock.
  void press();
  /// Already counts the pick whose `on_pick` is running.
  bool has_pick_in_every_category() const;
  /// Takes all of it off the screen for good, the tabs and the backdrop too.
  void put_away();

 private:
  struct Item {
    int number;
    std::string key;
    Sprite* thumbnail;
    /// The item is locked while this is visible.
    Sprite* lock;

    void remove_lock() const;
  };

  struct Shelf : Category {
    std::vector<Item> items = {};
    bool picked = false;
  };

  enum class Page { First, Second };

  Item add_item(const Category& category, int number) const;
  void open(Shelf& shelf);
  void turn_page(Page page);
  std::span<const Item> clear_for(Page page);
  void Next_Move();
  void pick(const Item& item);
  void watch_video();
  void onUserEarnedReward() override;

  Activity& activity;
  Design design;
  Sprite* backdrop;
  Sprite* arrow_down = activity.add_sprite("arrow_down.png", design.arrow_down, kHidden);
  Sprite* arrow_up = activity.add_sprite("arrow_up.png", design.arrow_up, kHidden);
  std::vector<Shelf> shelves;
  std::unique_ptr<UnlockPopup> popup;

  Shelf* open_shelf = nullptr;
  /// What the latest video is for. Another tab may be open by the time its reward comes.
  const Shelf* promised_shelf = nullptr;
};

}  // namespace quillobar
