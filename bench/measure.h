#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace quillobar {

template <class Work>
double milliseconds_of(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

/// The median of so many runs, which a stray slow one does not move.
template <class Work>
double median_milliseconds_of(int runs, Work work) {
  std::vector<double> times(runs);
  std::ranges::generate(times, [&] { return milliseconds_of(work); });
  std::ranges::sort(times);
  return times[runs / 2];
}

/// A frame's time, for the floor and the screens alike: the best of a few medians, because other
/// work on the machine comes in spells and only ever adds.
template <class Work>
double frame_milliseconds_of(Work work) {
  double best = median_milliseconds_of(31, work);
  for (int spell = 1; spell < 5; ++spell) best = std::min(best, median_milliseconds_of(31, work));
  return best;
}

/// This process's memory: "VmRSS:" is the present size, "VmHWM:" the peak.
inline double megabytes(const std::string& figure) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != figure) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

}  // namespace quillobar
