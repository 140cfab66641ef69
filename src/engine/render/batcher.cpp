#include "engine/render/batcher.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <thread>

namespace engine {
namespace {

/// Below this scale plain filtering would skip pixels, and mipmaps take over.
constexpr float kMipmapScale = 0.6;
/// How many of a picture's pixels any filter visibly spreads its ink across.
constexpr float kSmear = 4;
/// How many pictures are decoded side by side: each may hold a few megabytes.
constexpr std::size_t kDecodersAtOnce = 4;

/// The pictures' pixels, each decoded on a thread of its own.
std::vector<Image> decode_side_by_side(std::span<const Texture* const> textures) {
  std::vector<Image> images(textures.size());
  std::vector<std::jthread> decoders;
  for (std::size_t i = 0; i < textures.size(); ++i) {
    decoders.emplace_back([&images, &textures, i] { images[i] = textures[i]->decode(); });
  }
  decoders.clear();  // joins them
  return images;
}

}  // namespace

void Batcher::forget_gone_pictures() {
  std::erase_if(uploads_, [](const auto& entry) { return entry.first.expired(); });
}

void Batcher::upload_new_pictures(const Frame& frame, const PixelGrid& grid) {
  if (std::ranges::all_of(frame.stamps,
                          [this](const Stamp& stamp) { return is_uploaded(*stamp.texture); })) {
    return;
  }
  grid_ = &grid;
  std::vector<const Texture*> fresh;
  Occlusion first_look(grid.window);
  std::for_each(frame.stamps.rbegin(), frame.stamps.rend(),
                [&](const Stamp& stamp) { add_behind(stamp, first_look, {}, &fresh); });
  // The largest first, so that the small ones are not kept waiting behind one.
  std::ranges::stable_sort(fresh, std::greater{}, [](const Texture* texture) {
    return texture->size().x * texture->size().y;
  });
  for (std::size_t start = 0; start < fresh.size(); start += kDecodersAtOnce) {
    const auto some =
        std::span(fresh).subspan(start, std::min(kDecodersAtOnce, fresh.size() - start));
    std::vector<Image> images = decode_side_by_side(some);
    for (std::size_t i = 0; i < some.size(); ++i) upload(*some[i], std::move(images[i]));
  }
}

Occlusion Batcher::lay_out(const Frame& frame, std::size_t bottom, const PixelGrid& grid) {
  grid_ = &grid;
  vertices_.clear();
  // The batches and pieces keep their storage from frame to frame, which spares the allocator.
  for (Batch& batch : live()) {
    batch.quads.clear();
    batch.vertices.clear();
  }
  live_batches_ = 0;
  for (std::vector<Rect>& pieces : pieces_) pieces.clear();
  pieces_.resize(frame.stamps.size());
  Occlusion occlusion(grid.window);
  sealed_batches_ = 0;
  for (std::size_t i = frame.stamps.size(); i-- > 0;) {
    if (i + 1 == bottom) {
      hidden_under_top_ = occlusion;
      sealed_batches_ = live_batches_;
    }
    add_behind(frame.stamps[i], occlusion, i);
  }
  top_batches_ = bottom > 0 ? sealed_batches_ : live_batches_;
  sealed_batches_ = 0;
  assert(top_batches_ <= live_batches_);
  for (auto batch = live().rbegin(); batch != live().rend(); ++batch) {
    batch->first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), batch->vertices.rbegin(), batch->vertices.rend());
  }
  return occlusion;
}

void Batcher::recut(const std::vector<std::optional<std::size_t>>& was,
                    std::vector<Rect>& boxes) const {
  const auto add_missing = [&boxes](const std::vector<Rect>& pieces, const std::vector<Rect>& in) {
    for (const Rect& piece : pieces) {
      if (std::ranges::find(in, piece) == in.end()) boxes.push_back(piece);
    }
  };
  for (std::size_t i = 0; i < was.size(); ++i) {
    if (!was[i] || *was[i] >= last_pieces_.size()) continue;
    add_missing(pieces_[i], last_pieces_[*was[i]]);
    add_missing(last_pieces_[*was[i]], pieces_[i]);
  }
}

bool Batcher::is_uploaded(const Texture& texture) const {
  return uploads_.contains(texture.weak_from_this());
}

Upload& Batcher::upload(const Texture& texture, Image image) {
  if (image.bytes.empty()) texture.report_broken();
  return uploads_.try_emplace(texture.weak_from_this(), image).first->second;
}

Upload& Batcher::upload_of(const Texture& texture) {
  if (const auto known = uploads_.find(texture.weak_from_this()); known != uploads_.end()) {
    return known->second;
  }
  return upload(texture, texture.decode());
}

/// A picture shown pixel for pixel is moved onto the pixel grid, where it is sharpest and needs no
/// filtering at all.
Filter Batcher::choose_filter(Stamp& stamp) const {
  const Transform to_pixels = Transform::scaling(grid_->pixels_per_unit()) * stamp.to_window;
  if (to_pixels.is_translation()) {
    const Vec2 corner = to_pixels.apply(Vec2{});
    const Vec2 nudge = Vec2{std::round(corner.x), std::round(corner.y)} - corner;
    stamp.to_window = stamp.to_window * Transform::translation(nudge);
    return Filter::Nearest;
  }
  return to_pixels.least_scale() < kMipmapScale ? Filter::Mipmapped : Filter::Linear;
}

/// Adds what can be seen of a stamp that lies behind all those added so far. Given `fresh`, a stamp
/// of a picture not uploaded yet is only noted there, and hides nothing.
void Batcher::add_behind(Stamp stamp, Occlusion& occlusion, std::optional<std::size_t> index,
                         std::vector<const Texture*>* fresh) {
  Filter filter = choose_filter(stamp);
  if (occlusion.hides(stamp.to_window.apply(stamp.part))) return;
  if (fresh && !is_uploaded(*stamp.texture)) {
    if (std::ranges::find(*fresh, stamp.texture) == fresh->end()) fresh->push_back(stamp.texture);
    return;
  }

  Upload& upload = upload_of(*stamp.texture);
  if (stamp.texture->is_broken()) return;
  const Coverage& coverage = upload.coverage();
  if (upload.is_flat()) filter = Filter::Nearest;
  if (filter == Filter::Mipmapped) upload.need_mipmaps();
  const State state{upload.name(), filter, stamp.tint.opacity < 255 || !coverage.is_opaque(),
                    stamp.clip};

  const auto to_picture = stamp.to_window.inverse();
  if (to_picture && stamp.to_window.is_axis_aligned() && filter != Filter::Mipmapped) {
    for (const Rect& box : occlusion.cut(stamp, coverage, filter == Filter::Linear ? 1 : 0)) {
      add_quad(state, stamp, box, Transform(), *to_picture);
      // Pictures shown pixel for pixel look the same, however they are cut.
      if (index && filter == Filter::Linear) pieces_[*index].push_back(box);
    }
  } else {
    const Rect inked = coverage.bounds().grown(kSmear).overlap(stamp.part);
    if (inked.has_area()) add_quad(state, stamp, inked, stamp.to_window, Transform());
  }
}

/// The two transforms take `box` to the window and to the picture.
void Batcher::add_quad(const State& state, const Stamp& stamp, const Rect& box,
                       const Transform& to_window, const Transform& to_picture) {
  const Rect bounds = to_window.apply(box);
  Batch& batch = batch_for(state, bounds);
  batch.bounds = batch.bounds.joined(bounds);
  batch.quads.push_back(bounds);

  const auto faded = [&](int channel) {
    return static_cast<std::uint8_t>(channel * stamp.tint.opacity / 255);
  };
  const auto [red, green, blue] = stamp.tint.colour;
  const std::array tint{faded(red), faded(green), faded(blue), faded(255)};
  const Size size = stamp.texture->size();
  const Size window = grid_->window;
  const auto corners = box.corners();
  for (const int index : {0, 1, 2, 0, 2, 3}) {
    const auto [x, y, w] = to_window.project(corners[index]);
    const Vec2 pixel = to_picture.apply(corners[index]);
    const float clip_y = 2 * y / window.y - w;
    batch.vertices.push_back({2 * x / window.x - w, grid_->flipped ? -clip_y : clip_y, w,
                              pixel.x / size.x, 1 - pixel.y / size.y, tint});
  }
}

/// The batch for a quad behind all those so far: the last one, or one further to the front of the
/// same state, for a quad that touches none of the pixels of those in between. Either way, every
/// pixel sees its quads drawn in the same order, and a picture shown in several places apart costs
/// one draw call.
Batch& Batcher::batch_for(const State& state, const Rect& bounds) {
  assert(sealed_batches_ <= live_batches_);
  const Pixels reach = grid_->pixels_around(bounds);
  const std::span<Batch> open = live().subspan(sealed_batches_);
  for (auto batch = open.rbegin(); batch != open.rend(); ++batch) {
    if (batch->state == state) return *batch;
    if (grid_->pixels_around(batch->bounds).overlap(reach).has_area()) break;
  }
  if (live_batches_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[live_batches_++];
  batch.state = state;
  batch.bounds = bounds;
  return batch;
}

}  // namespace engine
