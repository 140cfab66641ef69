#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace engine {

struct Glyph {
  /// White, and as tall as a line. Null when there is nothing to draw.
  TexturePtr texture;
  float advance = 0;
};

/// A TrueType font at one size. A broken one gives empty glyphs.
class Font {
 public:
  /// `file` is the font file's content.
  Font(std::string file, int size);
  ~Font();

  bool is_usable() const;
  float line_height() const;
  const Glyph& glyph(char32_t character);

 private:
  struct Face;
  std::unique_ptr<Face> face_;
  std::map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
