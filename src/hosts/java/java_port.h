#pragma once

#include <jni.h>

#include "engine/services/host_port.h"

namespace quillobar {

/// Calls the host's static Java methods. Whatever a method does, or if there is none, a call leaves
/// neither a pending exception nor a local reference behind.
class JavaPort final : public engine::HostPort {
 public:
  explicit JavaPort(JavaVM& machine) : machine_(machine) {}

  std::string call(const engine::HostMethod& method, std::span<const int> arguments) override;

 private:
  JavaVM& machine_;
};

/// A Java string in standard UTF-8; empty for null.
std::string to_utf8(JNIEnv& java, jstring text);

}  // namespace quillobar
