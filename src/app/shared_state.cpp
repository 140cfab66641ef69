/*
 * Restores the globals by hand, because a second load within one process would otherwise inherit
 * their values.
 */
#include "app/shared_state.h"

namespace quillobar {

void reset_shared_state() {
  LEVELNO = 0;
  LevelValue = {};
  Show_Lvl_Thumb = {};
  RateUsManage = false;
  LockManage = false;
  NativeADTimeCount = 0;
  Firebase_NativeADTimeCount = 0;
  Device_Resosultion_Height = 0;
}

}  // namespace quillobar
