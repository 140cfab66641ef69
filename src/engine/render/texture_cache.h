#pragma once

#include <map>
#include <string>

#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace engine {

class Assets;

/// Pictures and fonts by file name, each loaded once.
class TextureCache {
 public:
  explicit TextureCache(const Assets& assets) : assets_(assets) {}

  /// Null when the file is missing or broken.
  TexturePtr picture(const std::string& name);
  /// Good until the next release.
  Font& font(const std::string& name, int size);

  /// Forgets everything. A picture that a node still shows lives on with that node.
  void release_all();
  /// Forgets the fonts, and the pictures that no node shows.
  void release_unused();

 private:
  const Assets& assets_;
  std::map<std::string, TexturePtr> pictures_;
  std::map<std::pair<std::string, int>, Font> fonts_;
};

}  // namespace engine
