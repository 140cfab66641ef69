#pragma once

#include "engine/render/coverage.h"

namespace engine {

/// A texture's copy on the graphics card.
class Upload {
 public:
  explicit Upload(const Image& image);
  Upload(const Upload&) = delete;
  Upload& operator=(const Upload&) = delete;
  ~Upload();

  /// As OpenGL knows it.
  unsigned name() const { return name_; }
  const Coverage& coverage() const { return coverage_; }
  /// All of one colour, as shades are. One pixel of it is kept, and it never needs filtering.
  bool is_flat() const { return flat_; }
  /// Makes them on first use: most pictures are never shown small.
  void need_mipmaps();

 private:
  unsigned name_ = 0;
  Coverage coverage_;
  bool flat_;
  bool has_mipmaps_ = false;
};

}  // namespace engine
