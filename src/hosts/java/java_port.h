#pragma once

#include <jni.h>

#include <mutex>
#include <set>
#include <string>

#include "engine/services/host_port.h"

namespace quillobar {

/// Calls the host's static Java methods. Whatever a method does, or if there is none, a call leaves
/// neither a pending exception nor a local reference behind. A class or method that cannot be found
/// is skipped, and named once on standard error, so that a host missing a piece hears of it.
class JavaPort final : public engine::HostPort {
 public:
  explicit JavaPort(JavaVM& machine) : machine_(machine) {}

  std::string call(const engine::HostMethod& method, std::span<const int> arguments) override;

 private:
  void report_missing(const std::string& what);

  JavaVM& machine_;
  std::mutex mutex_;
  std::set<std::string> missing_;
};

/// A Java string in standard UTF-8; empty for null.
std::string to_utf8(JNIEnv& java, jstring text);

}  // namespace quillobar
