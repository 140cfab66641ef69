#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

struct TextStyle {
  std::string_view font;
  int size;
  Colour colour = {};
  /// Text starts at the box's top left and wraps at words. Without a box it is one line.
  std::optional<Size> box = std::nullopt;
};

/// Text, positioned by the centre of its box.
class Label final : public Node {
 public:
  /// `text` is UTF-8.
  Label(std::string_view text, const TextStyle& style);

  const std::string& text() const { return text_; }
  /// Undoes every paint_letter().
  void set_text(std::string_view text);

  /// The number of characters, spaces included.
  std::size_t length() const { return letters_.size(); }
  /// Gives one character a colour and an opacity of its own, in place of the label's.
  void paint_letter(std::size_t index, Tint tint) { letters_.at(index).tint = tint; }

 private:
  struct Letter {
    TexturePtr texture;  // null for a space
    Vec2 top_left;       // from the box's top left
    std::optional<Tint> tint;
  };

  void draw(const Canvas& canvas) const override;

  std::string text_;
  std::string font_;
  int font_size_;
  Colour colour_;
  std::optional<Size> box_;
  std::vector<Letter> letters_;
};

}  // namespace engine
