/*
 * Lays text out letter by letter and draws it from glyph textures. set_text() moves a pen right
 * from the box's top left, and down at each wrap, so y goes below zero; draw() turns these places
 * into lower-left corners. The letters share ownership of their textures, so drawing needs no
 * font.
 */
#include "engine/scene/label.h"

#include <bit>

#include "engine/engine.h"
#include "engine/render/canvas.h"

namespace engine {
namespace {

// One leading 1 bit marks a byte that continues a character; other counts begin one. C3 A9 gives
// 3, then 3 << 6 | 0x29 = 0xE9.
std::u32string decode_utf8(std::string_view text) {
  std::u32string characters;
  for (const unsigned char byte : text) {
    const int leading_ones = std::countl_one(byte);
    const char32_t payload = byte & (0x7fU >> leading_ones);
    if (leading_ones == 1 && !characters.empty()) {
      characters.back() = characters.back() << 6 | payload;
    } else {
      characters.push_back(payload);
    }
  }
  return characters;
}

}  // namespace

Label::Label(std::string_view text, const TextStyle& style)
    : font_(style.font), font_size_(style.size), colour_(style.colour), box_(style.box) {
  set_text(text);
}

void Label::set_text(std::string_view text) {
  text_ = text;
  letters_.clear();
  Font& font = textures().font(font_, font_size_);

  Vec2 pen;
  std::size_t word = 0;  // index of the present word's first letter
  for (const char32_t character : decode_utf8(text)) {
    const Glyph& glyph = font.glyph(character);
    const bool is_space = character == U' ';
    letters_.push_back({is_space ? nullptr : glyph.texture, pen, std::nullopt});
    pen.x += glyph.advance;

    if (is_space) {
      word = letters_.size();
    } else if (box_ && pen.x > box_->x && letters_[word].top_left.x > 0) {
      // In a box 100 wide, a word that starts at x 80 and takes the pen to 105 moves left by 80,
      // and the pen to 25. A word already at x 0 stays, however long.
      const Vec2 to_next_line{-letters_[word].top_left.x, -font.line_height()};
      for (Letter& moved : std::span(letters_).subspan(word)) {
        moved.top_left = moved.top_left + to_next_line;
      }
      pen = pen + to_next_line;
    }
  }
  set_size(box_.value_or(Size{pen.x, font.line_height()}));
}

void Label::draw(const Canvas& canvas) const {
  for (const Letter& letter : letters_) {
    if (!letter.texture) continue;
    const Vec2 corner = letter.top_left + Vec2{0, size().y - letter.texture->size().y};
    canvas.draw(*letter.texture, Transform::translation(corner),
                letter.tint.value_or(Tint{colour_, opacity()}));
  }
}

}  // namespace engine
