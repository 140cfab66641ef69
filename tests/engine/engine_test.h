/*
 * Sets up a running engine on a scratch folder for each test. The constructor writes the assets,
 * sprites name them by file, and the player drives time, touches and drawing, while log collects
 * what a test wants to compare.
 */
#pragma once

#include <filesystem>

#include "engine/motion/actions.h"
#include "engine/render/image_io.h"
#include "engine/scene/sprite.h"
#include "support/play_through.h"
#include "support/scratch_folder.h"

namespace quillobar {

/// The engine with no game: an empty layer, and a few plain assets.
class EngineTest : public testing::Test {
 protected:
  class EmptyGame final : public Application {
    ContextAttributes context_attributes() const override { return {8, 8, 8, 8, 0, 0, 0}; }
    // Without this scene layer() would have nothing to return.
    void launch() override { stage().replace(make_scene<Layer>); }
    void enter_background() override { window().stop_animation(); }
    void enter_foreground() override { window().start_animation(); }
  };

  // The members are built before this body runs, so the player gets the folder while it still
  // lacks these files.
  EngineTest() {
    paint("red.png", {100, 50}, [](int, int) { return 0xff0000ffU; });
    paint("blue.png", {40, 40}, [](int, int) { return 0x0000ffffU; });
    for (const char* sound : {"a.mp3", "b.mp3", "c.mp3"}) folder.write(sound, "ID3");
    std::filesystem::copy(QUILLOBAR_ASSETS "/arial.ttf", folder.path());
  }

  /// Writes a picture whose pixels, counted from the top left, are given as 0xRRGGBBAA.
  void paint(const char* name, std::array<int, 2> size, std::uint32_t (*pixel)(int x, int y)) {
    Image image{size[0], size[1]};
    for (int i = 0; i < size[0] * size[1]; ++i) {
      // Red first and alpha last, each shift keeping the low byte: 0xff0000ff becomes ff, 00, 00,
      // ff.
      for (const int shift : {24, 16, 8, 0}) {
        image.bytes.push_back(pixel(i % size[0], i / size[0]) >> shift);
      }
    }
    write_png(image, folder.path() / name);
  }

  static Node& layer() { return *stage().top()->children().front(); }
  static Sprite* red(Vec2 position = {}, const Look& look = {}) {
    return layer().add_sprite("red.png", position, look);
  }
  Action note(const std::string& word) {
    // The action holds the fixture's address, so it must not run after the test.
    return call([this, word] { log.push_back(word); });
  }

  // Declared before player, which is built from its path and destroyed before it.
  ScratchFolder folder;
  std::vector<std::string> log;
  EmptyGame game;
  Player player{{.assets = folder.path()}, game};
};

MATCHER_P4(IsBox, left, bottom, right, top, "") {
  *result_listener << arg.left << ' ' << arg.bottom << ' ' << arg.right << ' ' << arg.top;
  // Each corner may be off by less than 0.01.
  return std::hypot(arg.left - left, arg.bottom - bottom) < 0.01 &&
         std::hypot(arg.right - right, arg.top - top) < 0.01;
}

}  // namespace quillobar
