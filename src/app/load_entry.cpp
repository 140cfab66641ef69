/*
 * Owns the one application; a further load resets the shared state, then replaces the application,
 * ending references to the earlier one.
 */
#include <memory>

#include "app/game_application.h"
#include "app/shared_state.h"
#include "engine/services/log.h"

namespace quillobar {
namespace {
std::unique_ptr<GameApplication> application;
}  // namespace

GameApplication& load_library() {
  engine::log_debug("main", "Quillobar is loaded");
  reset_shared_state();
  application = std::make_unique<GameApplication>();
  return *application;
}

}  // namespace quillobar
