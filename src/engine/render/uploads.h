#pragma once

#include <map>

#include "engine/render/canvas.h"
#include "engine/render/coverage.h"

namespace engine {

/// A texture's copy on the graphics card.
class Upload {
 public:
  Upload(const Image& image, Coverage coverage);
  Upload(const Upload&) = delete;
  Upload& operator=(const Upload&) = delete;
  ~Upload();

  /// As OpenGL knows it.
  unsigned name() const { return name_; }
  const Coverage& coverage() const { return coverage_; }
  /// Makes them on first use: most pictures are never shown small.
  void need_mipmaps();

 private:
  unsigned name_ = 0;
  Coverage coverage_;
  bool has_mipmaps_ = false;
};

/// The renderer's uploads. Each lasts as long as its texture.
class Uploads {
 public:
  /// Uploads what the frame shows for the first time, decoding on several cores.
  void prepare(const Frame& frame);
  /// Of a texture in the prepared frame.
  Upload& of(const Texture& texture) { return uploads_.at(texture.weak_from_this()); }

 private:
  std::map<std::weak_ptr<const Texture>, Upload, std::owner_less<>> uploads_;
};

}  // namespace engine
