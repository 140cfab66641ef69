#include "engine/services/assets.h"

#include <algorithm>

#include "engine/services/files.h"

namespace engine {

std::string Assets::read(const std::string& name) const {
  // Particle files name pictures, and must not reach outside the folder.
  if (name.find('/') != std::string::npos) return {};
  return read_file(folder_ / name);
}

bool holds_pictures(const std::filesystem::path& folder) {
  std::error_code error;
  return std::ranges::any_of(std::filesystem::directory_iterator(folder, error),
                             [](const auto& file) { return file.path().extension() == ".png"; });
}

}  // namespace engine
