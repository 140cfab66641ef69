#include "engine/render/image_io.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

namespace engine {
namespace {
using namespace std::string_view_literals;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::size_t kSignatureSize = 8;
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;  // then the width and the height
constexpr std::size_t kChunkFrame = 12;  // the length, the type and the checksum around the data
constexpr std::uint32_t kLongestSide = 2048;  // what every OpenGL ES 3 device can hold

enum class Checksums { Skip, Check };

std::uint32_t big_endian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes) value = value << 8 | byte;
  return value;
}

/// True if chunk follows chunk from the header, through pixel data, to the closing one, which ends
/// the file; and, if asked, if every chunk's checksum is right, which any cut or changed byte
/// upsets. The decoder never returns from a file in which the chunks lead past the end.
bool is_whole(std::string_view file, Checksums checksums) {
  if (!file.starts_with(kPngStart)) return false;
  std::string_view chunks = file.substr(kSignatureSize);
  bool has_pixels = false;
  while (chunks.size() >= kChunkFrame) {
    const std::uint32_t length = big_endian(chunks.substr(0, 4));
    if (length > chunks.size() - kChunkFrame) return false;
    const std::string_view typed_data = chunks.substr(4, 4 + length);
    if (checksums == Checksums::Check &&
        crc32_z(0, reinterpret_cast<const Bytef*>(typed_data.data()), typed_data.size()) !=
            big_endian(chunks.substr(8 + length, 4))) {
      return false;
    }
    chunks.remove_prefix(kChunkFrame + length);
    if (typed_data.starts_with("IEND")) return has_pixels && chunks.empty();
    has_pixels |= typed_data.starts_with("IDAT");
  }
  return false;
}

/// What the header of a whole file declares.
std::optional<Size> declared_size(std::string_view file) {
  const std::uint32_t width = big_endian(file.substr(kPngStart.size(), 4));
  const std::uint32_t height = big_endian(file.substr(kPngStart.size() + 4, 4));
  if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return std::nullopt;
  return Size{static_cast<float>(width), static_cast<float>(height)};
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
  if (!is_whole(file, Checksums::Check)) return std::nullopt;
  return declared_size(file);
}

Image decode_png(std::string_view file) {
  // Left to itself the decoder would start up on first use, which several threads may share.
  static const bool has_decoder = IMG_Init(IMG_INIT_PNG) != 0;
  // The decoder checks the checksums as it goes.
  if (!has_decoder || !is_whole(file, Checksums::Skip) || !declared_size(file)) return {};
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
