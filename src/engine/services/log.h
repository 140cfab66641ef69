#pragma once

#include <string>

namespace engine {

/// Writes a debug-level line to the system's log.
void log_debug(const std::string& tag, const std::string& message);
/// Tells the user, on standard error, of something that the game goes on without.
void warn(const std::string& message);

}  // namespace engine
