/*
 * Keeps the state of a level that runs from one task to the next. Three step variables say which
 * touch handlers may act, and the method that ends a task hands over to the one that opens the
 * next: phone call, packing, dress, glass, mask. The nodes come from the Layout base, and the
 * methods work on them directly.
 */
#pragma once

#include "activities/common/activity.h"
#include "activities/mother/bag_pack/layout.h"

namespace quillobar {

/// Level 1, the hospital bag: ring the hospital, pack nine things, then give the mother her dress,
/// a glass of water and oxygen.
class bag_pack_view final : public Activity, private bag_pack::Layout {
 public:
  static ScenePtr createScene() { return make_scene<bag_pack_view>(); }
  bag_pack_view();

 private:
  enum class PhoneStep { OnTable, Dialling, Over };
  enum class TaskStep { Waiting, TakeItem, CarryItem, TakeDress, CarryDress };
  enum class CareStep { Waiting, TakeGlass, CarryGlass, TakeMask, CarryMask, MaskOn };

  void press() override;
  void drag() override;
  void release() override;

  // phone_call.cpp
  void open_phone();
  void dial();
  void press_key(const Sprite* key);
  void end_call();

  // packing.cpp
  void open_packing();
  void take_item();
  void drag_item();
  void pack_item();
  void release_item();
  void remind_of_items();
  void hide_indicator();
  void random_particle();
  void table_object_scalling();

  // getting_ready.cpp
  void open_dress();
  void take_dress();
  void drag_dress();
  void open_glass();
  void take_glass();
  void drag_glass();
  void release_glass();
  void open_mask();
  void take_mask();
  void drag_mask();
  void release_mask();
  void take_mask_off();
  void finish();

  // The phone is the one stage open from the start; the others wait for their open method.
  PhoneStep phone_step = PhoneStep::OnTable;
  TaskStep task_step = TaskStep::Waiting;
  CareStep care_step = CareStep::Waiting;

  int key_count = 0;
  int packed_count = 0;
  Sprite* held_item = nullptr;
  Vec2 item_home;

  // Bases are built before members, so the sprites exist by the time the tools take their
  // pointers.
  const Tool dress_tool{dress_panel, bag_pack::kDressHome, bag_pack::kDressToMother};
  const Tool glass_tool{glass, bag_pack::kGlassHome, bag_pack::kGlassToMouth};
  const Tool mask_tool{mask, bag_pack::kMaskHome, bag_pack::kMaskToFace, mask_panel};
};

}  // namespace quillobar
