/*
 * Opens a TrueType font with SDL_ttf from bytes in memory, and draws a character the first time it
 * is asked for, keeping the result for later calls. A font that does not open gives a line height
 * of 0 and empty glyphs.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include "engine/render/image_io.h"

namespace engine {

struct Font::Face {
  Face(std::string content, int size) : file(std::move(content)) {
    // SDL_ttf counts these calls, so each face pairs its own with the TTF_Quit in its destructor.
    TTF_Init();
    if (file.empty()) return;
    font = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, size);
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(font);
    TTF_Quit();
  }

  std::string file;  // read for as long as the font is open
  TTF_Font* font = nullptr;
};

Font::Font(std::string file, int size) : face_(std::make_unique<Face>(std::move(file), size)) {}

Font::~Font() = default;

bool Font::is_usable() const { return face_->font != nullptr; }

float Font::line_height() const {
  return is_usable() ? static_cast<float>(TTF_FontLineSkip(face_->font)) : 0;
}

// Adding to a std::map moves no entry, so the reference stays good as long as the font lives.
const Glyph& Font::glyph(char32_t character) {
  const auto [entry, is_new] = glyphs_.try_emplace(character);
  Glyph& glyph = entry->second;
  if (!is_new || !is_usable()) return glyph;

  int advance = 0;
  TTF_GlyphMetrics32(face_->font, character, nullptr, nullptr, nullptr, nullptr, &advance);
  glyph.advance = static_cast<float>(advance);

  Image image =
      take_pixels(TTF_RenderGlyph32_Blended(face_->font, character, {255, 255, 255, 255}));
  if (!image.bytes.empty()) {
    const Size size{static_cast<float>(image.width), static_cast<float>(image.height)};
    glyph.texture = std::make_shared<Texture>(size, [image = std::move(image)] { return image; });
  }
  return glyph;
}

}  // namespace engine
