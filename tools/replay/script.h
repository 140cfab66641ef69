#pragma once

#include <iosfwd>

#include "replay/player.h"

namespace quillobar {

/// Carries out a script, a command a line, and prints events and replies as JSON (see
/// docs/replay.md). False if any line could not be carried out.
bool run_script(Player& player, std::istream& script, std::ostream& output);

}  // namespace quillobar
