#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/damage_boxes.h"
#include "engine/render/renderer.h"

namespace engine {

/// What the shader program takes of each corner of a quad.
struct Vertex {
  float x, y, w;  // in clip space
  float u, v;
  std::array<std::uint8_t, 4> tint;  // premultiplied
};

/// How a picture's pixels are read. By their order, the samplers of a ShaderProgram.
enum class Filter { Nearest, Linear, Mipmapped };

bool has_gl_extension(std::string_view name);

/// Sets all of the context's state that drawing depends on and does not set as it goes, as a new
/// context has it: the first texture unit active; no depth, stencil or scissor test, culling,
/// blending, polygon offset, coverage or rasterizer discard; blending, where it is turned on, that
/// adds; every colour written; pixels packed and unpacked tightly by rows of four bytes, to and
/// from memory. The state is the game's, but whatever else uses the context may have changed it.
void reset_context_state();

/// The program that draws every quad, and a sampler for each Filter.
class ShaderProgram {
 public:
  /// Throws std::runtime_error if the context cannot run the shaders.
  ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  void use() const;
  unsigned sampler(Filter filter) const { return samplers_.at(static_cast<std::size_t>(filter)); }

 private:
  unsigned program_ = 0;
  std::array<unsigned, 3> samplers_{};
};

/// The vertices of a frame, as the shader program reads them.
class VertexBuffer {
 public:
  VertexBuffer();
  VertexBuffer(const VertexBuffer&) = delete;
  VertexBuffer& operator=(const VertexBuffer&) = delete;
  ~VertexBuffer();

  /// Replaces what it holds.
  void upload(std::span<const Vertex> vertices) const;
  void bind() const;

 private:
  unsigned vertex_array_ = 0;
  unsigned buffer_ = 0;
};

/// A picture of the whole frame that stays as it is, for a surface that cannot be trusted to.
/// Where the driver can hold it in BGRA, it does so upside down: a surface laid out like that takes
/// the copy as a plain copy of memory, where another layout goes through a shader, at some forty
/// times the cost on a software driver. The frame is then drawn upside down into it. It has a
/// stencil.
class OwnBuffer {
 public:
  OwnBuffer(int width, int height);
  OwnBuffer(const OwnBuffer&) = delete;
  OwnBuffer& operator=(const OwnBuffer&) = delete;
  ~OwnBuffer();

  bool fits(const Viewport& viewport) const {
    return viewport.width == width_ && viewport.height == height_;
  }
  unsigned name() const { return framebuffer_; }
  /// Its rows run from the top: what is drawn into it is turned upside down.
  bool flipped() const { return flipped_; }
  /// Copies it all into the viewport of that framebuffer, the right way up, which is then bound.
  void copy_to(unsigned target, const Viewport& viewport) const;

 private:
  int width_;
  int height_;
  bool flipped_;
  unsigned colour_ = 0;   // a renderbuffer, or else
  unsigned texture_ = 0;  // in BGRA
  unsigned stencil_ = 0;  // and depth, which is not used
  unsigned framebuffer_ = 0;
};

/// The storage of a backdrop: a picture of a whole target, taken from it pixel for pixel.
class BackdropPicture {
 public:
  BackdropPicture(int width, int height);
  BackdropPicture(const BackdropPicture&) = delete;
  BackdropPicture& operator=(const BackdropPicture&) = delete;
  ~BackdropPicture();

  unsigned texture() const { return colour_; }
  /// Takes it from that viewport of the framebuffer.
  void copy_from(unsigned framebuffer, const Viewport& viewport) const;
  /// A quad over each box, in clip space, that shows the picture there pixel for pixel: both
  /// upside down on a flipped target.
  void add_copies(std::span<const Pixels> boxes, std::vector<Vertex>& vertices, bool flipped) const;

 private:
  int width_;
  int height_;
  unsigned colour_ = 0;
  unsigned framebuffer_ = 0;
};

}  // namespace engine
