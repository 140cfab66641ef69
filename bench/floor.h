#pragma once

#include <functional>

namespace quillobar {

/// A framebuffer of 768 x 1024 pixels, to draw into in place of the surface. Made, used and
/// destroyed in a current context, like everything here.
class Target {
 public:
  Target();
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  ~Target();

  /// Runs `draw` with this bound, and then binds again the framebuffers that were.
  void draw_into(const std::function<void()>& draw) const;

 private:
  unsigned colour_ = 0;
  unsigned stencil_ = 0;
  unsigned framebuffer_ = 0;
};

/// The benchmark's unit of drawing: clearing a 768 x 1024 picture and blending one picture as large
/// over it, in plain OpenGL. It has a target of its own, so that it can be drawn between the frames
/// of a renderer that keeps what it drew.
class Floor {
 public:
  Floor();
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;
  ~Floor();

  /// Draws it once, to the end, and gives the processor time that took.
  double processor_milliseconds() const;

 private:
  Target target_;
  unsigned program_ = 0;
  unsigned picture_ = 0;
  unsigned vertex_array_ = 0;
};

}  // namespace quillobar
