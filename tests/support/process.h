#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace quillobar {

/// Asks again and again. Its patience is for a very busy machine; then it throws
/// std::runtime_error, naming what it waited for.
void wait_until(const std::string& what, const std::function<bool()>& happened);

/// Another program, which is ended with this object at the latest.
class Process {
 public:
  /// The command is as for env(1): it may begin with "-u", "NAME" and with "NAME=value".
  explicit Process(std::vector<std::string> command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  bool has_ended();
  void terminate();
  /// As kill -9 does: it has no chance to tidy up.
  void kill();
  /// Waits for the end. A death by signal is 128 and its number.
  int exit_status();

  /// So far.
  std::string output() const;
  std::vector<std::string> error_lines() const;

 private:
  ScratchFolder logs_;
  pid_t id_;
  std::optional<int> exit_status_;
};

}  // namespace quillobar
