/*
 * Draws small scenes through the player and checks the colours at single points, the number of
 * draw calls, and that a frame drawn in part equals the same frame drawn whole. Tests add sprites
 * to the layer and then ask for colours; the first question takes the screenshot that answers all
 * later ones. A scene must therefore be complete before that, or the screenshot reset. Window
 * points count from the lower left, and a sprite's position is its centre unless an anchor says
 * otherwise.
 */
#include "engine/engine_test.h"
#include "engine/scene/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "support/png_parts.h"

namespace quillobar {
namespace {

class Drawing : public EngineTest {
 protected:
  /// The drawn colour at a point of the window.
  std::array<int, 3> at(int x, int y) {
    // Taken once and kept: a later change to the scene goes unseen until shot is emptied.
    if (shot.bytes.empty()) shot = player.screenshot();
    // The bytes start with the top row while y counts from the bottom, so in a picture 1024 high y
    // 0 is row 1023. Each pixel takes four bytes.
    const std::uint8_t* pixel = &shot.bytes[((shot.height - 1 - y) * shot.width + x) * 4UL];
    return {pixel[0], pixel[1], pixel[2]};
  }
  static Sprite* blue(Node& parent, Vec2 position, const Look& look = {}) {
    return parent.add_sprite("blue.png", position, look);
  }

  Image shot;
};

// The channel that is furthest off decides; a difference of 3 leaves room for rounding in blending
// and filtering.
MATCHER_P3(IsColour, red, green, blue, "") {
  return std::max({std::abs(arg[0] - red), std::abs(arg[1] - green), std::abs(arg[2] - blue)}) <= 3;
}
const auto kRed = IsColour(255, 0, 0);
const auto kBlue = IsColour(0, 0, 255);
const auto kBlack = IsColour(0, 0, 0);

TEST_F(Drawing, OrderGoesByGlobalOrderThenZThenAdding) {
  // Added first and lowered to the z of the blue one added next, so the tie goes to the later one
  // and blue is on top.
  Sprite* raised_and_lowered = red({100, 100}, {.z = 3});
  blue(layer(), {100, 100});
  raised_and_lowered->set_z(0);
  blue(layer(), {300, 100}, {.z = 1});
  red({300, 100});
  // A negative z puts a child behind its own parent; {50, 25} is the middle of the red picture, so
  // both are centred on the same point.
  blue(*red({500, 100}), {50, 25}, {.z = -1});
  // A global order of 1 outweighs z: -9 still lies over the red one's 9.
  blue(layer(), {100, 300}, {.z = -9})->set_global_order(1);
  red({100, 300}, {.z = 9});

  EXPECT_THAT(at(100, 100), kBlue);
  EXPECT_THAT(at(300, 100), kBlue);
  EXPECT_THAT(at(500, 100), kRed);
  EXPECT_THAT(at(100, 300), kBlue);
}

TEST_F(Drawing, VisibilityPassesToChildrenAndOpacityDoesNot) {
  blue(*red({100, 100}, kHidden), {50, 25});
  // The red one spans x 250 to 350 and its child 280 to 320. Blue at 300 shows that the child
  // keeps its own opacity, black at 260 that the parent is not seen.
  blue(*red({300, 100}, {.opacity = 0}), {50, 25});
  red({500, 100});
  blue(layer(), {500, 100}, {.opacity = 128});

  EXPECT_THAT(at(100, 100), kBlack);
  EXPECT_THAT(at(300, 100), kBlue);
  EXPECT_THAT(at(260, 100), kBlack);
  // Half blue over red: 128 of 255 parts blue leave 127 of red.
  EXPECT_THAT(at(500, 100), IsColour(127, 0, 128));
}

TEST_F(Drawing, AScrollViewClips) {
  // The view shows x 200 to 400. The red picture is centred on its right edge and would reach 450,
  // so 399 is the last red column. The blue sprite added afterwards lies outside the view and must
  // not be clipped with it.
  auto* view = layer().add<ScrollView>({300, 300}, {}, ScrollView::Axis::Horizontal, Size{200, 200},
                                       Size{900, 200});
  view->container().add_sprite("red.png", {200, 100});
  blue(layer(), {500, 300});

  EXPECT_THAT(at(399, 300), kRed);
  EXPECT_THAT(at(400, 300), kBlack);
  EXPECT_THAT(at(500, 300), kBlue);
}

TEST_F(Drawing, BarsFillFromTheirOwnEdge) {
  using enum ProgressBar::Fill;
  // Each bar covers 100 x 50 from its lower-left corner. At 40 percent the first fills columns 100
  // to 139, the second rows 100 to 119, and the third a corner 40 wide and 20 high, x 500 to 539
  // and y 130 to 149.
  for (const auto& [fill, x] : {std::pair{Rightwards, 100.f}, {Upwards, 300}, {FromTopLeft, 500}}) {
    layer().add<ProgressBar>({x, 100}, {.anchor = {0, 0}}, "red.png", fill)->set_percent(40);
  }
  for (const auto& [x, y] : {std::pair{139, 149}, {399, 119}, {539, 130}})
    EXPECT_THAT(at(x, y), kRed);
  for (const auto& [x, y] : {std::pair{140, 100}, {300, 120}, {540, 149}, {500, 129}}) {
    EXPECT_THAT(at(x, y), kBlack);
  }
}

TEST_F(Drawing, PicturesKeepTheirPlaceInsideTransparentMarginsAndLeaveNoFringe) {
  // A blue square at the top left, in transparent green that must never show.
  paint("corner.png", {200, 200},
        [](int x, int y) { return x < 50 && y < 50 ? 0xffffU : 0xff0000U; });
  // Half a pixel off, the blue square covers x 100.5 to 150.5, so column 150 is half blue, with no
  // green mixed in. A scale of 1.1 puts its rows at 255 to 310.
  layer().add_sprite("corner.png", {200.5, 200})->set_scale({1, 1.1});
  // Flipped, the square moves to the right end of the picture, x 550 to 600.
  layer().add_sprite("corner.png", {500, 200})->set_flipped(true);

  EXPECT_THAT(at(125, 275), kBlue);
  EXPECT_THAT(at(150, 275), IsColour(0, 0, 128));
  EXPECT_THAT(at(125, 125), kBlack);
  EXPECT_THAT(at(575, 275), kBlue);
}

TEST_F(Drawing, WhatShowsThroughOrBesideAnOpaquePictureIsStillDrawn) {
  // Blue, with one pixel missing and one half transparent.
  paint("holed.png", {100, 100}, [](int x, int y) {
    // Row 49 from the top is window row 105 for a picture centred at y 105. Its missing pixel 31
    // falls on x 84 and the half transparent pixel 70 on x 123, as the left edge is at 53.
    return y != 49 ? 0xffffU : x == 31 ? 0U : x == 70 ? 0xff80U : 0xffffU;
  });
  // 3000 x 1500 about the middle of the window, so red lies under everything.
  red({384, 512}, {.scale = 30});
  layer().add_sprite("holed.png", {103, 105});
  layer().add_sprite("holed.png", {303, 105}, {.opacity = 128});
  // The bar spans y 55 to 155, and 30 percent of it ends after row 84.
  layer()
      .add<ProgressBar>({503, 105}, {}, "holed.png", ProgressBar::Fill::Upwards)
      ->set_percent(30);

  EXPECT_THAT(at(84, 105), kRed);
  EXPECT_THAT(at(85, 105), kBlue);
  EXPECT_THAT(at(123, 105), IsColour(127, 0, 128));
  EXPECT_THAT(at(52, 105), kRed);
  EXPECT_THAT(at(53, 105), kBlue);
  EXPECT_THAT(at(303, 80), IsColour(127, 0, 128));
  EXPECT_THAT(at(503, 84), kBlue);
  EXPECT_THAT(at(503, 85), kRed);
}

TEST_F(Drawing, NothingOfTheFrameBeforeIsLeft) {
  Sprite* backdrop = red({384, 512}, {.scale = 30});
  // This frame paints the whole window red, so the two lowest rows stay red unless they are
  // cleared once the backdrop has moved up.
  player.draw();
  backdrop->set_position({384, 752});  // its lower edge is now at y = 2
  EXPECT_THAT(at(400, 1), kBlack);
  EXPECT_THAT(at(400, 2), kRed);
}

TEST_F(Drawing, APictureAtAQuarterOfItsSizeStaysSmooth) {
  // One column in four is white. At a quarter of the size each pixel stands for four columns, and
  // their mean is 255 / 4, about 64; picking single columns would give stripes of black and white.
  paint("lines.png", {256, 256}, [](int x, int) { return x % 4 == 0 ? 0xffffffffU : 0xffU; });
  layer().add_sprite("lines.png", {300, 300}, {.scale = 0.25});
  for (int x = 280; x < 320; ++x) EXPECT_THAT(at(x, 300), IsColour(64, 64, 64));
}

TEST_F(Drawing, ManyNewPicturesAreDrawnAtOnceAndEachThatCannotBeDecodedIsReportedOnce) {
  // Whole chunks, but what they hold is no compressed picture.
  for (const char* name : {"spoilt_1.png", "spoilt_2.png"}) {
    folder.write(name, png_file(100, 50, std::string(300, '\x55')));
  }

  std::vector<std::string> shown;
  // Copies under twelve names, so that each is a picture of its own to load.
  for (int i = 0; i < 12; ++i) {
    shown.push_back("red_" + std::to_string(i) + ".png");
    std::filesystem::copy(folder.path() / "red.png", folder.path() / shown.back());
  }
  // The broken ones end up at index 5 and 13 of 14, one amid good pictures and one at the end.
  shown.insert(shown.begin() + 5, "spoilt_1.png");
  shown.push_back("spoilt_2.png");
  std::vector<Sprite*> sprites;
  // Rows of seven, 50 apart: index 5 is centred at {310, 100}, which gives the box expected below.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    sprites.push_back(layer().add_sprite(
        shown[i], {60.f + 50 * static_cast<float>(i % 7), 100.f + 200 * (i / 7)}));
  }
  EXPECT_THAT(sprites[5]->box(), IsBox(260, 75, 360, 125)) << "as its header says, until drawn";
  player.draw();
  // A second frame, in which nothing may be reported again.
  player.draw();

  for (const Event& event : player.events()) {
    if (event.kind == Event::Kind::Missing) log.push_back(event.name);
  }
  // The order in which the two are found broken is left open.
  EXPECT_THAT(log, testing::UnorderedElementsAre("spoilt_1.png", "spoilt_2.png"));
  EXPECT_THAT(at(10, 100), kRed);
  EXPECT_THAT(at(109, 300), kRed);
  // A picture that is found broken is a missing one, for the sprites that show it and any to come.
  for (const Sprite* spoilt :
       {sprites[5], sprites.back(), layer().add_sprite("spoilt_1.png", {})}) {
    EXPECT_EQ(spoilt->size(), Size{}) << spoilt->image();
  }
  // A good neighbour keeps its size and place.
  EXPECT_THAT(sprites[4]->box(), IsBox(210, 75, 310, 125));
}

TEST_F(Drawing, APictureShowsNothingInTheFrameThatFindsItBroken) {
  folder.write("spoilt.png", png_file(100, 50, std::string(300, '\x55')));
  red({384, 512}, {.scale = 30});
  // Turned clockwise by 45 degrees, the corner at {-50, -25} from the centre moves to about {-53,
  // 18}, so the point looked at below is just inside the picture. No frame is drawn before the
  // screenshot.
  layer().add_sprite("spoilt.png", {500, 300}, {.rotation = 45});
  EXPECT_THAT(at(450, 318), kRed) << "its lower left corner";
}

TEST_F(Drawing, APictureThatIsCutShortOrDamagedAnywhereIsMissingBeforeItIsDrawn) {
  const std::string whole = assets().read("red.png");
  std::string changed = whole;
  // One bit flipped in the middle, with the length unchanged; a PNG chunk carries a checksum that
  // shows it.
  changed[changed.size() / 2] ^= 0x01;
  struct Case {
    const char* name;
    std::string file;
  };
  for (const auto& [name, file] :
       {Case{"cut.png", whole.substr(0, whole.size() - 1)}, Case{"changed.png", changed},
        Case{"nothing_after_its_header.png", png_start(100, 50)},
        Case{"without_pixels.png", png_start(100, 50) + png_chunk("IEND", "")}}) {
    folder.write(name, file);
    // The size is empty as soon as the sprite is added, unlike that of a picture whose chunks are
    // whole, which keeps the size from its header until it is drawn.
    EXPECT_EQ(layer().add_sprite(name, {})->size(), Size{}) << name;
  }
  EXPECT_EQ(layer().add_sprite("red.png", {})->size(), (Size{100, 50}));
}

TEST_F(Drawing, SpritesOfOnePictureShareADrawCall) {
  // A hundred sprites, each overlapping the next, yet one call does for all.
  for (float x = 0; x < 700; x += 7) blue(layer(), {x, 100});
  EXPECT_EQ(player.draw().draw_calls, 1);
}

TEST_F(Drawing, APictureShownApartFromWhatLiesBetweenSharesADrawCallAndStaysInItsPlace) {
  // In the first case the red picture touches neither blue one, so both blue ones can go into one
  // call. In the second it spans x 100 to 200, over the back one (80 to 120) and under the front
  // one (180 to 220), and three calls keep that order.
  struct Case {
    Vec2 back, middle, front;  // blue, red and blue again
    int draw_calls;
    bool red_over_back;
  };
  // The red picture is 100 x 50, the blue 40 x 40.
  for (const auto& [back, middle, front, draw_calls, red_over_back] :
       {Case{{100, 100}, {300, 300}, {500, 500}, 2, false},
        Case{{100, 100}, {150, 100}, {200, 100}, 3, true}}) {
    auto* group = layer().add<Layer>({});
    blue(*group, back);
    group->add_sprite("red.png", middle);
    blue(*group, front);
    EXPECT_EQ(player.draw_whole(), draw_calls);
    // The picture of the case before must not answer for this one.
    shot = {};
    const auto x = [](Vec2 point, float offset) { return static_cast<int>(point.x + offset); };
    const auto y = [](Vec2 point) { return static_cast<int>(point.y); };
    EXPECT_THAT(at(x(back, -15), y(back)), kBlue);
    if (red_over_back) {
      EXPECT_THAT(at(x(back, 15), y(back)), kRed);
    } else {
      EXPECT_THAT(at(x(back, 15), y(back)), kBlue);
    }
    EXPECT_THAT(at(x(middle, 0), y(middle) + 20), kRed);
    // In the second case this is x 185, where red lies underneath.
    EXPECT_THAT(at(x(front, -15), y(front)), kBlue);
    // The group stays in the layer, so it is hidden to leave the next case alone.
    group->hide();
  }
}

TEST_F(Drawing, WhatStaysUnderWhatMovesIsCopiedRatherThanDrawnAgain) {
  struct Case {
    Surface surface;
    std::uint8_t opacity;  // of what moves; opaque, it hides other parts of what lies under it
    // Empty where no count is expected and the pixels alone are compared.
    std::optional<int> draw_calls;  // of a frame once it has moved for a while
  };
  // A copy and what moves.
  for (const auto& [surface, opacity, draw_calls_moving] :
       {Case{Surface::Unknown, 128, 2}, Case{Surface::Kept, 128, 2},
        Case{Surface::Unknown, 255, {}}}) {
    SCOPED_TRACE(testing::Message() << (surface == Surface::Kept ? "kept, " : "unknown, ")
                                    << static_cast<int>(opacity));
    player.lose_context();  // a renderer that knows nothing of the case before
    // Three draw calls under it, which cannot be one: the red lies over both blue.
    auto* bottom = layer().add<Layer>({});
    blue(*bottom, {100, 100});
    bottom->add_sprite("red.png", {150, 100});
    Sprite* last_blue = blue(*bottom, {200, 100});
    // Moves by {3, 1} a frame, so the 120 frames of a case take it from {100, 90} to {460, 210},
    // off the pictures it started over.
    Sprite* mover = blue(layer(), {100, 90}, {.opacity = opacity});
    player.draw(surface);

    std::vector<int> draw_calls;
    const auto move_and_check = [&] {
      mover->set_position(mover->position() + Vec2{3, 1});
      player.wait(Player::kFrame);
      draw_calls.push_back(player.draw(surface).draw_calls);
      // Byte for byte, in every frame: a stale copy or a part that was not drawn again shows up at
      // once.
      EXPECT_EQ(Renderer::read_pixels(player.viewport()).bytes,
                player.drawn_whole_apart(surface).bytes);
    };
    for (int frame = 0; frame < 40; ++frame) move_and_check();
    if (draw_calls_moving) {
      EXPECT_EQ(draw_calls.back(), *draw_calls_moving);
    }
    // What lies under it changes: all of that is drawn again, and copied again once it stays, for
    // longer than the first time, as the first backdrop did not last.
    last_blue->set_position({220, 100});
    draw_calls.clear();
    for (int frame = 0; frame < 80; ++frame) move_and_check();
    if (draw_calls_moving) {
      // The first frame after the change cannot use the old copy, so it takes more than the two
      // calls of a settled one.
      EXPECT_GT(draw_calls.front(), 2);
      EXPECT_EQ(draw_calls.back(), *draw_calls_moving);
    }
    bottom->hide();
    mover->hide();
  }
}

// What lies over the bottom hides another part of it every half second, before a backdrop of it
// could pay for itself; once it stays, a backdrop lasts again.
TEST_F(Drawing, ABackdropThatDoesNotLastIsTakenLessOften) {
  auto* bottom = layer().add<Layer>({});
  blue(*bottom, {100, 100});
  bottom->add_sprite("red.png", {150, 100});
  blue(*bottom, {200, 100});
  blue(layer(), {100, 90}, {.opacity = 128})
      ->run(forever(sequence(move_by({60, 0}, 1s), move_by({-60, 0}, 1s))));
  Sprite* hider = red({150, 110});
  // Moves up by 20 and back, which covers and uncovers strips of what lies under it while the blue
  // sprite goes on moving.
  hider->run(forever(sequence(wait(0.5s), place({150, 130}), wait(0.5s), place({150, 110}))));

  FramesDrawn drawn = player.draw_frames(600, Surface::Kept);
  EXPECT_LE(drawn.counts.backdrops_taken, 3);
  EXPECT_EQ(Renderer::read_pixels(player.viewport()).bytes, player.drawn_whole_apart().bytes);
  // From here on only the blue sprite moves, so one backdrop has to serve all 300 frames.
  hider->stop_actions();
  drawn = player.draw_frames(300, Surface::Kept);
  EXPECT_EQ(drawn.counts.backdrops_taken, 1);
  EXPECT_EQ(drawn.counts.backdrops_dropped, 0);
  EXPECT_EQ(Renderer::read_pixels(player.viewport()).bytes, player.drawn_whole_apart().bytes);
}

TEST_F(Drawing, ManyThingsThatMoveApartAreDrawnThroughTheStencilInOnePass) {
  // The test's kept surface has no stencil; the renderer's own buffer has one.
  for (const Surface surface : {Surface::Unknown, Surface::Kept}) {
    SCOPED_TRACE(surface == Surface::Kept ? "kept" : "unknown");
    auto* bottom = layer().add<Layer>({});
    // Nine pictures of 700 x 350, 100 apart, so each overlaps its neighbours.
    for (float y = 100; y < 1000; y += 100) bottom->add_sprite("red.png", {384, y}, {.scale = 7});
    auto* movers = layer().add<Layer>({});
    // Five columns by seven rows, 35 sprites 40 wide with gaps of 120: one box around all of them
    // would be mostly unchanged pixels.
    for (float x = 60; x < 768; x += 160) {
      for (float y = 60; y < 1024; y += 160) blue(*movers, {x, y}, {.opacity = 128});
    }
    player.draw(surface);
    // Ends as the count of the last frame, when the copy of what lies underneath has had time to
    // be made.
    int draw_calls = 0;
    for (int frame = 0; frame < 40; ++frame) {
      movers->set_position(movers->position() + Vec2{2, 1});
      player.wait(Player::kFrame);
      draw_calls = player.draw(surface).draw_calls;
      EXPECT_EQ(Renderer::read_pixels(player.viewport()).bytes,
                player.drawn_whole_apart(surface).bytes);
    }
    // A copy of what lies under them and one for all of them; or both for each box around some.
    if (surface == Surface::Unknown) {
      EXPECT_EQ(draw_calls, 2);
    } else {
      EXPECT_GT(draw_calls, 2);
    }
    bottom->hide();
    movers->hide();
  }
}

}  // namespace
}  // namespace quillobar
