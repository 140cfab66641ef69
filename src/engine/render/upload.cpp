/*
 * Puts an image into an OpenGL texture, shrunk to one pixel when it is all of one colour.
 */
#include "engine/render/upload.h"

#include <GLES3/gl3.h>

#include <utility>

namespace engine {
namespace {
// Compares the bytes with themselves one pixel on: byte 4 must equal byte 0, byte 5 byte 1, and so
// on to the end.
bool is_one_colour(const std::vector<std::uint8_t>& bytes) {
  return bytes.empty() || std::equal(bytes.begin() + 4, bytes.end(), bytes.begin());
}
}  // namespace

Upload::Upload(const Image& image) : coverage_(image), flat_(is_one_colour(image.bytes)) {
  glGenTextures(1, &name_);
  if (image.bytes.empty()) return;
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, flat_ ? 1 : image.width, flat_ ? 1 : image.height, 0,
               GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
}

Upload::~Upload() { glDeleteTextures(1, &name_); }

void Upload::need_mipmaps() {
  if (std::exchange(has_mipmaps_, true)) return;
  glBindTexture(GL_TEXTURE_2D, name_);
  glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
