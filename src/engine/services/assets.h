#pragma once

#include <filesystem>
#include <string>

#include "engine/services/observer.h"

namespace engine {

/// The asset folder, whose files go by their bare names.
class Assets {
 public:
  Assets(std::filesystem::path folder, Observer& observer)
      : folder_(std::move(folder)), observer_(observer) {}

  /// The file's content; empty when it cannot be read or the name is not a bare one.
  std::string read(const std::string& name) const;
  /// For whoever finds an asset unusable. The game goes on without it.
  void report_missing(const std::string& name) const { observer_.asset_missing(name); }

 private:
  std::filesystem::path folder_;
  Observer& observer_;
};

/// Whether the folder holds a picture at all. Without one the game would show a blank window.
bool holds_pictures(const std::filesystem::path& folder);

}  // namespace engine
