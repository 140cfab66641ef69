#pragma once

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace quillobar {

/// The processor time of this process so far, on all its threads, the driver's too.
inline double cpu_milliseconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

template <class Work>
double milliseconds_of(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

/// The processor time that `work` takes, on all of this process's threads, the driver's too. Unlike
/// the time on the clock, it hardly moves with what else the machine does: other work takes turns
/// on the cores, but it does not make this work any larger.
template <class Work>
double processor_milliseconds_of(Work work) {
  const double start = cpu_milliseconds();
  work();
  return cpu_milliseconds() - start;
}

/// Which a stray slow one does not move. Of an even number, the mean of the two in the middle.
inline double median(std::vector<double> values) {
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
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

/// The allocator, set so that the memory figures repeat. By default every thread that decodes a
/// picture may take a heap of its own, and what is freed in one cannot serve another, so memory
/// crept up from loop to loop by as much as the scheduler happened to spread them; and the size
/// from which blocks are mapped rises with the first large ones freed, after which pictures come
/// from the heap, where they leave holes. It is for the memory figures alone: with blocks that size
/// mapped afresh each time, the software driver faults in new pages on every draw call, which cost
/// a small frame many times what its drawing does.
inline void steady_allocator() {
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

}  // namespace quillobar
