#pragma once

#include <span>
#include <string>

namespace engine {

/// A static method of the application that hosts the game, named as Java's native interface does.
struct HostMethod {
  const char* class_path;
  const char* name;
  const char* signature;
};

/// The game's one way to call its host. Calls are made on the engine's thread, and block.
class HostPort {
 public:
  virtual ~HostPort() = default;

  /// Gives the method's string result in UTF-8. It is empty when the method has no result, answers
  /// null, fails or does not exist.
  virtual std::string call(const HostMethod& method, std::span<const int> arguments) = 0;
};

}  // namespace engine
