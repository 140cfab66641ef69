/*
 * Sends debug lines to syslog and warnings to standard error, with percent signs in either text
 * kept literal.
 */
#include "engine/services/log.h"

#include <syslog.h>

#include <cstdio>

namespace engine {

void log_debug(const std::string& tag, const std::string& message) {
  syslog(LOG_USER | LOG_DEBUG, "%s: %s", tag.c_str(), message.c_str());
}

void warn(const std::string& message) { std::fprintf(stderr, "warning: %s\n", message.c_str()); }

}  // namespace engine
