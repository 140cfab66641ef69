/*
 * Brings the textures of a frame onto the graphics card before it is drawn. prepare() drops the
 * uploads of textures that are gone, has the new ones decoded as async tasks, and makes the OpenGL
 * calls itself, on the thread that has the context. of() relies on this having run for the frame.
 */
#include "engine/render/uploads.h"

#include <GLES3/gl3.h>

#include <deque>
#include <future>
#include <utility>

namespace engine {
namespace {
constexpr std::size_t kDecodersAtOnce = 8;  // each may hold a few megabytes

// The members are initialised in this order, each from the one before.
struct Decoded {
  const Texture* texture;
  Image image = texture->decode();
  Coverage coverage{image};
};
}  // namespace

Upload::Upload(const Image& image, Coverage coverage) : coverage_(std::move(coverage)) {
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.bytes.data());
}

Upload::~Upload() { glDeleteTextures(1, &name_); }

void Upload::need_mipmaps() {
  if (std::exchange(has_mipmaps_, true) || !coverage_.bounds().has_area()) return;
  glBindTexture(GL_TEXTURE_2D, name_);
  glGenerateMipmap(GL_TEXTURE_2D);
}

void Uploads::prepare(const Frame& frame) {
  std::erase_if(uploads_, [](const auto& entry) { return entry.first.expired(); });

  std::vector<const Texture*> fresh;
  for (const Stamp& stamp : frame.stamps) {
    if (!uploads_.contains(stamp.texture->weak_from_this()) &&
        std::ranges::count(fresh, stamp.texture) == 0) {
      fresh.push_back(stamp.texture);
    }
  }

  std::deque<std::future<Decoded>> decoding;
  // A sliding window: of ten new pictures eight start at once, and the ninth when the first is
  // uploaded.
  for (auto next = fresh.begin(); next != fresh.end() || !decoding.empty(); decoding.pop_front()) {
    while (next != fresh.end() && decoding.size() < kDecodersAtOnce) {
      decoding.push_back(std::async([texture = *next++] { return Decoded{texture}; }));
    }
    auto [texture, image, coverage] = decoding.front().get();
    if (image.bytes.empty()) texture->report_broken();
    // A broken picture gets an entry too, so of() finds it and later frames do not decode it
    // again.
    uploads_.try_emplace(texture->weak_from_this(), image, std::move(coverage));
  }
}

}  // namespace engine
