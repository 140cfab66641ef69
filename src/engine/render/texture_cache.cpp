/*
 * Loads pictures and fonts on first request; a picture's file is read once for its size, and again
 * whenever its pixels are decoded.
 */
#include "engine/render/texture_cache.h"

#include "engine/render/image_io.h"
#include "engine/services/assets.h"

namespace engine {

TexturePtr TextureCache::picture(const std::string& name) {
  const auto [entry, is_new] = pictures_.try_emplace(name);
  if (!is_new) return entry->second;

  const auto size = png_size(assets_.read(name));
  // The null entry stays, so asking again neither reads nor reports until a release drops it.
  if (!size) {
    assets_.report_missing(name);
    return nullptr;
  }
  entry->second = std::make_shared<Texture>(
      *size, [&assets = assets_, name] { return decode_png(assets.read(name)); },
      [&assets = assets_, name] { assets.report_missing(name); });
  return entry->second;
}

Font& TextureCache::font(const std::string& name, int size) {
  if (const auto known = fonts_.find({name, size}); known != fonts_.end()) return known->second;
  Font& font = fonts_.try_emplace({name, size}, assets_.read(name), size).first->second;
  if (!font.is_usable()) assets_.report_missing(name);
  return font;
}

void TextureCache::release_all() {
  pictures_.clear();
  fonts_.clear();
}

void TextureCache::release_unused() {
  // A count of 1 is the cache's own hold. A missing picture's null counts 0 and goes too.
  std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
  fonts_.clear();
}

}  // namespace engine
