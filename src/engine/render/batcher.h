#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/damage.h"
#include "engine/render/gl_objects.h"
#include "engine/render/occlusion.h"
#include "engine/render/pixel_grid.h"
#include "engine/render/upload.h"

namespace engine {

/// What must be the same for stamps to share a draw call.
struct State {
  unsigned texture;
  Filter filter;
  bool blended;
  Rect clip;

  bool operator==(const State&) const = default;
};

struct Batch {
  State state;
  Rect bounds;                   // in the window
  std::vector<Rect> quads;       // the bounds of each, in the window, from front to back
  std::vector<Vertex> vertices;  // from front to back
  int first = 0;                 // of them in the vertex buffer

  int count() const { return static_cast<int>(vertices.size()); }
};

/// Turns a frame's stamps into batches of quads, a draw call each, cutting away what opaque
/// pictures in front hide. It keeps the pictures' uploads.
class Batcher {
 public:
  /// Lets go of the uploads of pictures that are gone.
  void forget_gone_pictures();
  /// A scene's first frame brings many new pictures, and would wait for each in turn: those that
  /// it may show are decoded side by side. What the pictures known so far hide is left alone.
  void upload_new_pictures(const Frame& frame, const PixelGrid& grid);

  /// Works out what of each stamp is seen, from the front, as vertices and batches, and says what
  /// all of them hide. No batch holds stamps both of the first `bottom` and of those over them.
  Occlusion lay_out(const Frame& frame, std::size_t bottom, const PixelGrid& grid);
  /// Adds where a stamp that is as it was is cut into other pieces than in the last frame laid
  /// out. Filtering gives the same pixel a slightly different shade in another piece, so those are
  /// drawn again too.
  void recut(const std::vector<std::optional<std::size_t>>& was, std::vector<Rect>& boxes) const;
  /// The frame laid out is drawn: the next one is compared with it.
  void remember_pieces() { std::swap(last_pieces_, pieces_); }

  /// From front to back.
  std::span<const Batch> batches() const { return std::span(batches_).first(live_batches_); }
  /// Of the frame laid out, the batches that lie over its bottom, and what they hide of it.
  std::span<const Batch> top() const { return std::span(batches_).first(top_batches_); }
  const Occlusion& hidden_under_top() const { return hidden_under_top_; }
  /// Of all batches, from the back, as they are drawn. Whatever else is drawn goes at the end.
  std::vector<Vertex>& vertices() { return vertices_; }

 private:
  bool is_uploaded(const Texture& texture) const;
  Upload& upload(const Texture& texture, Image image);
  Upload& upload_of(const Texture& texture);
  Filter choose_filter(Stamp& stamp) const;
  void add_behind(Stamp stamp, Occlusion& occlusion, std::optional<std::size_t> index,
                  std::vector<const Texture*>* fresh = nullptr);
  void add_quad(const State& state, const Stamp& stamp, const Rect& box, const Transform& to_window,
                const Transform& to_picture);
  Batch& batch_for(const State& state, const Rect& bounds);
  std::span<Batch> live() { return std::span(batches_).first(live_batches_); }

  std::map<std::weak_ptr<const Texture>, Upload, std::owner_less<>> uploads_;
  const PixelGrid* grid_ = nullptr;  // of the frame being laid out
  /// Of the frame laid out: what the stamps over its bottom hide of it, the batches that no stamp
  /// behind them may join, and those that lie over the bottom.
  Occlusion hidden_under_top_{{1, 1}};
  std::size_t sealed_batches_ = 0;
  std::size_t top_batches_ = 0;
  /// Of each stamp that is filtered, the boxes that it is drawn in: of this frame and the last.
  std::vector<std::vector<Rect>> pieces_;
  std::vector<std::vector<Rect>> last_pieces_;
  /// From front to back, the first `live_batches_` of them; the rest keep their storage for the
  /// frames to come.
  std::vector<Batch> batches_;
  std::size_t live_batches_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
