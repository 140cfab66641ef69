#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "engine/services/host_port.h"

namespace quillobar {

// The Java classes of the host.
inline constexpr const char* kHostActivity = "com/quillobar/HostActivity";
inline constexpr const char* kHostBanner = "com/quillobar/HostBanner";
inline constexpr const char* kHostNativeAd = "com/quillobar/HostNativeAd";
inline constexpr const char* kAdvertisingBridge = "com/sdk/plumera/PlumeraBridge";

/// Calls a method of the host. The answer is empty when there is none.
std::string call_host(const engine::HostMethod& method, std::initializer_list<int> arguments = {});

/// The decimal number at the start of an answer, after any white space; nothing when there is none
/// or it does not fit.
std::optional<int> leading_number(const std::string& answer);

}  // namespace quillobar
