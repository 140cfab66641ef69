#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/texture.h"

struct SDL_Surface;

namespace engine {

/// The size that a PNG file declares; nothing if it is no PNG, is cut short or damaged, or is too
/// large to draw. It reads every byte but inflates none, so compressed data that was garbage before
/// its checksum was taken passes: only decoding finds that.
std::optional<Size> png_size(std::string_view file);
/// A PNG file's pixels with premultiplied alpha; empty if it cannot be decoded. Any thread may call
/// it.
Image decode_png(std::string_view file);
/// Says whether the file was written.
bool write_png(const Image& image, const std::filesystem::path& path);

/// Frees a surface and gives its pixels with premultiplied alpha; empty for null.
Image take_pixels(SDL_Surface* surface);

}  // namespace engine
