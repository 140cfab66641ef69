#include "engine/render/image_io.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {
using namespace std::string_view_literals;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::size_t kSignatureSize = 8;
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;  // then the width and the height
constexpr auto kPngEnd = "\0\0\0\0IEND\xae\x42\x60\x82"sv;
constexpr std::uint32_t kLongestSide = 2048;  // what every OpenGL ES 3 device can hold

std::uint32_t big_endian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes) value = value << 8 | byte;
  return value;
}

/// True if chunk follows chunk up to the closing one. The decoder never returns from a file in
/// which they lead past the end.
bool chunks_add_up(std::string_view chunks) {
  while (chunks.size() > kPngEnd.size()) {
    const std::size_t size = kPngEnd.size() + big_endian(chunks.substr(0, 4));
    chunks.remove_prefix(std::min(size, chunks.size()));
  }
  return chunks == kPngEnd;
}

/// SDL keeps an error text for each thread, and frees it only for threads that it started itself.
struct ThreadCleanUp {
  ~ThreadCleanUp() { SDL_TLSCleanup(); }
};

void premultiply(std::span<std::uint8_t> bytes) {
  for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
    const unsigned alpha = bytes[pixel + 3];
    if (alpha == 255) continue;
    for (std::uint8_t& channel : bytes.subspan(pixel, 3)) channel = (channel * alpha + 127) / 255;
  }
}

}  // namespace

std::optional<Size> png_size(std::string_view file) {
  if (!file.starts_with(kPngStart) || !chunks_add_up(file.substr(kSignatureSize)))
    return std::nullopt;
  const std::uint32_t width = big_endian(file.substr(kPngStart.size(), 4));
  const std::uint32_t height = big_endian(file.substr(kPngStart.size() + 4, 4));
  if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return std::nullopt;
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

Image decode_png(std::string_view file) {
  // Left to itself the decoder would start up on first use, which several threads may share.
  static const bool has_decoder = IMG_Init(IMG_INIT_PNG) != 0;
  if (!has_decoder || !png_size(file)) return {};
  thread_local const ThreadCleanUp clean_up;
  SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  return take_pixels(IMG_LoadTyped_RW(source, SDL_TRUE, "PNG"));
}

bool write_png(const Image& image, const std::filesystem::path& path) {
  auto bytes = image.bytes;  // SDL wants them writable
  const SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), image.width, image.height, 32,
                                         image.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Image take_pixels(SDL_Surface* surface) {
  SurfacePtr rgba(surface, SDL_FreeSurface);
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba) return {};

  Image image{rgba->w, rgba->h};
  const auto row_bytes = static_cast<std::size_t>(rgba->w) * 4;
  image.bytes.reserve(row_bytes * rgba->h);
  const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y, row += rgba->pitch) {
    image.bytes.insert(image.bytes.end(), row, row + row_bytes);
  }
  premultiply(image.bytes);
  return image;
}

}  // namespace engine
