#pragma once

#include <array>
#include <atomic>

// What the screens share for the length of a run. All but LockManage belong to the engine's thread.
namespace quillobar {

inline constexpr int MaxLevel = 8;

/// The current level, from 1; 0 until one has been chosen.
inline int LEVELNO = 0;
/// By level: how often it was started, as last read from the store.
inline std::array<int, MaxLevel + 1> LevelValue{};
/// By level: its slot in the level list as the host wishes it, or -1.
inline std::array<int, MaxLevel + 1> Show_Lvl_Thumb{};

/// The loading screen may ask for a review: this is not the first run.
inline bool RateUsManage = false;
/// A rewarded video has loaded, so catalogue items may be shown locked. Set from the advertising
/// layer's thread.
inline std::atomic<bool> LockManage = false;

/// Seconds of play since the last task-complete view, and how many bring up the next one.
inline int NativeADTimeCount = 0;
inline int Firebase_NativeADTimeCount = 0;

/// In pixels, as it was at launch.
inline float Device_Resosultion_Height = 0;

/// Puts everything above back to its value at load.
void reset_shared_state();

}  // namespace quillobar
