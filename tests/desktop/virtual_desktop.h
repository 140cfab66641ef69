#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "support/process.h"

namespace quillobar {

/// An X server of its own, without a window manager. It is small, so that frames are cheap.
class VirtualDesktop {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 400;

  /// Red, green and blue of each pixel, row by row, each from 0 to 255 whatever the depth.
  using Picture = std::vector<std::array<int, 3>>;

  /// Of that many bits a pixel.
  explicit VirtualDesktop(int depth = 24);
  ~VirtualDesktop();

  /// The setting with which a Process appears here.
  std::string setting() const { return "DISPLAY=" + name_; }
  /// Gives its output.
  std::string xdotool(const std::vector<std::string>& arguments) const;
  bool is_black_at(int x, int y) const;
  /// What the whole desktop shows.
  Picture picture() const;
  /// Puts a black window over everything for a moment, and takes it away again.
  void cover_for_a_moment() const;
  /// As a window manager does when the close button is clicked.
  void ask_to_close(const std::string& window) const;

 private:
  struct Connection;  // keeps Xlib's macros away from the tests

  Process server_;
  std::string name_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace quillobar
