/*
 * Keeps thumbnails parked off the screen, flies four of them at a time into the slots, and decides
 * which can be picked. A press is tried on the closed tabs, then on the arrows, then on the
 * thumbnails of the open category. Opening and paging both go through clear_for(), which locks
 * touches and parks everything before the new flights start. Picking a locked item opens the popup
 * instead; watching leads to a video, whose reward unlocks the category and stores that.
 */
#include "activities/common/catalogue.h"

#include "app/shared_state.h"

namespace quillobar {
namespace {
constexpr int kFreeItems = 2;
constexpr int kUnlocked = 1;  // as stored
constexpr Seconds kFlight = 1s;
// Slightly longer than the flight, so that a thumbnail stands in its slot before it can be picked
// and its position is handed on.
constexpr Seconds kLockedForFlight = 1.1s;
}  // namespace

// The arrows are built by their member initialisers from the activity and the design, so those two
// must stay declared before them.
Catalogue::Catalogue(Activity& activity, const Design& design, Sprite* backdrop,
                     std::vector<Category> categories)
    : activity(activity), design(design), backdrop(backdrop) {
  arrow_up->set_flipped(true);
  for (Category& category : categories) {
    // open_shelf and promised_shelf will point into this vector, so it must not grow after the
    // constructor.
    Shelf& shelf = shelves.emplace_back(Shelf{std::move(category)});
    for (int number = 1; number <= kItems; ++number) {
      shelf.items.push_back(add_item(shelf, number));
    }
  }

  // Read once, because a video may load at any moment. Without one, nothing could be unlocked.
  const bool has_video = LockManage;
  for (const Shelf& shelf : shelves) {
    for (const Item& item : shelf.items) {
      const int stored = item.number <= kFreeItems ? kUnlocked : store().get_int(item.key);
      store().set_int(item.key, stored);
      // Without a video the lock is taken off the picture but the stored value stays: an item 5
      // stored as 0 can be picked now, and is locked again in a scene built once a video has
      // loaded.
      if (stored == kUnlocked || !has_video) item.remove_lock();
    }
  }
}

void Catalogue::add_unlock_popup() {
  // pick() uses the popup without a null check, so it must exist before a locked item can be
  // touched.
  popup = std::make_unique<UnlockPopup>(activity, [this] { watch_video(); });
}

Catalogue::Item Catalogue::add_item(const Category& category, int number) const {
  Sprite* thumbnail = activity.add_sprite(numbered(category.thumbnails, number), design.parked,
                                          {.scale = category.thumbnail_scale});
  // As a child of the thumbnail, at its middle, the lock flies and turns with it.
  Sprite* lock =
      thumbnail->add_sprite("CPV_Video_Ad_select.png", thumbnail->size() * 0.5, {.scale = 0.7});
  // The category's number is filled in first and the item's second, so "x_%d_%d" gives "x_2_5" for
  // item 5 of category 2.
  return {number, numbered(numbered(design.keys, category.number), number), thumbnail, lock};
}

void Catalogue::Item::remove_lock() const {
  lock->set_opacity(0);
  // pick() goes by visibility, so this is the call that unlocks the item.
  lock->hide();
}

// A touch does one thing: where an arrow's box overlaps a thumbnail's, the arrow has it.
void Catalogue::press() {
  for (Shelf& shelf : shelves) {
    // The open tab is passed over, so a touch on it can still reach an arrow or a thumbnail.
    if (&shelf != open_shelf && activity.touches(shelf.tab)) return open(shelf);
  }
  if (!open_shelf) return;

  if (arrow_down->visible() && activity.touches(arrow_down)) return turn_page(Page::Second);
  if (arrow_up->visible() && activity.touches(arrow_up)) return turn_page(Page::First);
  for (const Item& item : open_shelf->items) {
    if (activity.touches(item.thumbnail)) return pick(item);
  }
}

// --- Tabs and pages ---

void Catalogue::open(Shelf& shelf) {
  // clear_for() takes its items from open_shelf, so this comes first.
  open_shelf = &shelf;
  shelf.tab->run(together(play_sound("woosh-03.mp3"), turn_to(720, 0.5s)));
  const auto items = clear_for(Page::First);
  backdrop->run(together(play_sound("panel_come.mp3"), move_to(design.backdrop, kFlight)));
  for (int slot = 0; slot < kSlots; ++slot) {
    items[slot].thumbnail->run(move_to(design.slots[slot], kFlight));
  }
}

void Catalogue::turn_page(Page page) {
  audio().play("button_touch.mp3");
  // This stops all thumbnail actions, so the new flights must be started after it.
  const auto items = clear_for(page);
  const Heard heard = page == Page::First ? open_shelf->paging_back : Heard::FirstThumbnail;
  if (heard == Heard::Arrow) audio().play("panel_come.mp3");
  for (int slot = 0; slot < kSlots; ++slot) {
    Sprite* thumbnail = items[slot].thumbnail;
    if (heard == Heard::EveryThumbnail || (heard == Heard::FirstThumbnail && slot == 0)) {
      thumbnail->run(play_sound("panel_come.mp3"));
    }
    thumbnail->run(
        together(move_to(design.slots[slot], kFlight, Ease::BackInOut), turn_to(720, kFlight)));
  }
}

/// Makes ready for a page of the open category to fly in, and gives its items.
std::span<const Catalogue::Item> Catalogue::clear_for(Page page) {
  const bool first = page == Page::First;
  activity.lock_for(kLockedForFlight);
  Next_Move();
  (first ? arrow_up : arrow_down)->hide();
  (first ? arrow_down : arrow_up)->run(after(kFlight, appear()));
  // The first page is items 1 to 4 and the second 5 to 8, which relies on the shelf holding all
  // eight.
  return std::span(open_shelf->items).subspan(first ? 0 : kSlots, kSlots);
}

void Catalogue::Next_Move() {
  audio().play("woosh-03.mp3");
  for (const Shelf& shelf : shelves) {
    for (const Item& item : shelf.items) {
      item.thumbnail->stop_actions();  // the rest of a flight would carry it back into view
      // The spin is a turn to 720 degrees, so it has to start from 0 to be seen again on the next
      // flight.
      item.thumbnail->set_turn(0);
      item.thumbnail->set_position(design.parked);
    }
  }
}

void Catalogue::put_away() {
  const auto remove = [](Sprite* part) {
    part->hide();
    // An arrow may still have an appear() pending from clear_for(), so hiding alone would not keep
    // it out of sight.
    part->set_position(kPutAway);
  };
  for (const Shelf& shelf : shelves) remove(shelf.tab);
  for (Sprite* part : {arrow_up, arrow_down, backdrop}) remove(part);
  Next_Move();
}

// --- Picks ---

void Catalogue::pick(const Item& item) {
  if (item.lock->visible()) return popup->open();

  open_shelf->picked = true;
  // Locking before on_pick lets the callback replace this with a lock of its own, such as
  // lock_for_good().
  activity.lock_for(open_shelf->unlock_delay);
  audio().play("starTouch.mp3");
  item.thumbnail->run(sequence(turn_to(180, 0.5s), turn_to(0, 0.5s)));
  open_shelf->on_pick({item.number, item.thumbnail->position()});
  activity.praise_after(open_shelf->praise_delay);
}

bool Catalogue::has_pick_in_every_category() const {
  // With no categories at all this is true.
  return std::ranges::all_of(shelves, &Shelf::picked);
}

// --- Rewards ---

void Catalogue::watch_video() {
  // The popup is opened from pick(), which needs an open shelf, so this is not null.
  promised_shelf = open_shelf;
  Plumera::setPlumeraRewardListener(this);
  Plumera::showRewardAds();
}

void Catalogue::onUserEarnedReward() {
  for (const Item& item : promised_shelf->items) {
    store().set_int(item.key, kUnlocked);
    item.remove_lock();
  }
  Plumera::removePlumeraRewardListener();
}

}  // namespace quillobar
