#include "engine/services/assets.h"

#include "engine/services/files.h"

namespace engine {

std::string Assets::read(const std::string& name) const {
  // Particle files name pictures, and must not reach outside the folder.
  if (name.find('/') != std::string::npos) return {};
  return read_file(folder_ / name);
}

}  // namespace engine
