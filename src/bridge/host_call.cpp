/*
 * Gives the bridges one way to reach the host and to read numbers from its text answers.
 */
#include "bridge/host_call.h"

#include <sstream>

#include "engine/engine.h"

namespace quillobar {

std::string call_host(const engine::HostMethod& method, std::initializer_list<int> arguments) {
  return engine::host().call(method, arguments);
}

std::optional<int> leading_number(const std::string& answer) {
  std::istringstream stream(answer);
  // "12px" gives 12, while "px" and an empty answer give nothing.
  if (int number = 0; stream >> number) return number;
  return std::nullopt;
}

}  // namespace quillobar
