/*
 * Checks where nodes stand, which values they hold to a range, and what they do with missing or
 * broken files. Results are read from boxes, transforms, events and the stamps of a frame, so no
 * pixels are compared.
 */
#include "engine/engine_test.h"
#include "engine/scene/label.h"
#include "engine/scene/particles.h"
#include "engine/scene/progress_bar.h"

namespace quillobar {
namespace {

using Nodes = EngineTest;

TEST_F(Nodes, ABoxFollowsScaleRotationAndAnchorWhetherSeenOrNot) {
  EXPECT_THAT(red({200, 300})->box(), IsBox(150, 275, 250, 325));
  EXPECT_THAT(red({200, 300}, {.scale = 2, .opacity = 0, .visible = false})->box(),
              IsBox(100, 250, 300, 350));
  // A quarter turn clockwise about the lower-left corner swings the picture below it.
  EXPECT_THAT(red({200, 300}, {.rotation = 90, .anchor = {0, 0}})->box(),
              IsBox(200, 200, 250, 300));

  const Rect box = red({200, 300})->box();
  EXPECT_TRUE(box.contains(Vec2{250, 325}));
  // Edges belong to a box here, so a shared corner is enough to meet.
  EXPECT_TRUE(box.intersects({250, 325, 260, 330}));
  EXPECT_FALSE(box.contains(Vec2{250.1, 325}));
}

TEST_F(Nodes, AChildCountsFromItsParentsLowerLeftCorner) {
  // The doubled parent has its lower-left corner at {100, 250}. The child's centre is twice {10,
  // 5} from there, at {120, 260}, and {20, 20} is that centre in its own 40 x 40.
  const Sprite* child = red({200, 300}, {.scale = 2})->add_sprite("blue.png", {10, 5});
  EXPECT_THAT(child->to_window().apply(Vec2{20, 20}), IsAt(120, 260));
}

TEST_F(Nodes, ALayerStandsOnItsCornerAndScalesAboutItsAnchor) {
  auto* inner = layer().add<Layer>({10, 20}, {.scale = 0.5});
  // The layer is 768 x 1024 and would span 10 to 778 and 20 to 1044. Halving it about its centre
  // {394, 532} gives this box.
  EXPECT_THAT(inner->box(), IsBox(202, 276, 586, 788));
  inner->set_anchor({0.5, 0});
  inner->set_scale({1, 0.75});
  EXPECT_THAT(inner->box(), IsBox(10, 20, 778, 788));
}

TEST_F(Nodes, ANewPictureBringsItsSizeAndAnAnimationStaysOnItsLastFrame) {
  Sprite* sprite = red();
  sprite->run(animate({"red.png", "blue.png"}, 0.1s));
  player.wait(1s);
  EXPECT_EQ(sprite->image(), "blue.png");
  EXPECT_THAT(sprite->size(), IsAt(40, 40));
}

TEST_F(Nodes, ATurnIsInPerspective) {
  Sprite* sprite = red();
  sprite->set_turn(60);
  const auto height_at = [&](float x) {
    // The height of an upright line through the picture at x, 50 before the turn. One side comes
    // nearer and grows, the other shrinks.
    return sprite->to_parent().apply(Rect{x, 0, x, 50}).size().y;
  };
  EXPECT_GT(height_at(0), 51);
  EXPECT_LT(height_at(100), 49);
  // 100 x cos 60° = 50.
  EXPECT_NEAR(sprite->box().size().x, 50, 1);
}

TEST_F(Nodes, ABarAndAnOpacityAreHeldToTheirRanges) {
  auto* bar = layer().add<ProgressBar>({}, {.opacity = 300}, "red.png", ProgressBar::Fill::Upwards);
  // Held at 0, or the next raise would not end at 0.25.
  bar->raise(-3);
  bar->raise(0.25);
  EXPECT_EQ(bar->percent(), 0.25);
  bar->raise(200);
  EXPECT_EQ(bar->percent(), 100);
  EXPECT_EQ(bar->opacity(), 255);
}

TEST_F(Nodes, ALabelStartsAtItsBoxsTopLeftAndWrapsAtWords) {
  // The box is 120 x 200 about {300, 300}, so its top left is {240, 400}. The degree sign counts
  // as one letter of the seven.
  auto* label = layer().add<Label>({300, 300}, {.opacity = 0}, "aaa 8°C",
                                   TextStyle{.font = "arial.ttf", .size = 40, .box = {{120, 200}}});
  ASSERT_EQ(label->length(), 7);
  EXPECT_THAT(player.engine().frame().stamps, IsEmpty());

  for (const int index : {0, 3, 4}) label->paint_letter(index, {.colour = {76, 37, 63}});
  const auto stamps = player.engine().frame().stamps;
  ASSERT_EQ(stamps.size(), 2) << "a space has no picture";
  const auto top_left = [](const Stamp& stamp) {
    return stamp.to_window.apply(Vec2{0, stamp.part.top});
  };
  EXPECT_THAT(top_left(stamps[0]), IsAt(240, 400));
  EXPECT_THAT(top_left(stamps[1]), IsAt(240, 400 - 46));
}

// A valid effect even without entries, so a refusal is down to the entry added.
std::string effect_with(const std::string& entries) {
  return "<plist><dict><key>pictures</key><array><string>blue.png</string></array>" + entries +
         "</dict></plist>";
}

TEST_F(Nodes, EndlessParticlesAreInFullFlowAtOnceAndHiddenOrSpentOnesDrawNothing) {
  folder.write("e.plist", effect_with("<key>rate</key><real>20</real>"));
  const auto drawn = [this] { return player.engine().frame().stamps.size(); };

  auto* endless = layer().add<Particles>({300, 300}, kHidden, "e.plist", kEndless);
  EXPECT_EQ(drawn(), 0);
  endless->show();
  // At 20 a second about 20 are alive at once, without waiting for them to build up. Half a second
  // after the flow stops about half are left.
  EXPECT_GE(drawn(), 18);
  endless->stop_emitting();
  player.wait(0.5s);
  EXPECT_NEAR(drawn(), 10, 1);
  player.wait(0.6s);

  // Starts empty and emits for half a second, about 10 particles. They are all still there at 0.75
  // s and gone at 1.55 s.
  layer().add<Particles>({300, 300}, {}, "e.plist", 0.5s);
  EXPECT_EQ(drawn(), 0);
  player.wait(0.75s);
  EXPECT_NEAR(drawn(), 10, 1);
  player.wait(0.8s);
  EXPECT_EQ(drawn(), 0);
}

TEST_F(Nodes, ParticleFilesThatWouldHangOrMisdrawAreRefused) {
  for (const char* entry :
       {"<key>rate</key><real>9999</real>", "<key>rate</key><real>-1</real>",
        "<key>life</key><real>0</real>", "<key>speed</key><real>nan</real>",
        "<key>size</key><string>big</string>", "<key>colours</key><string>red</string>"}) {
    EXPECT_FALSE(ParticleEffect::parse(effect_with(entry))) << entry;
  }
  EXPECT_TRUE(ParticleEffect::parse(effect_with("")));
}

TEST_F(Nodes, WhatIsMissingOrBrokenIsReportedAndTheGameGoesOn) {
  folder.write("cut.png", assets().read("red.png").substr(0, 60));
  folder.write("junk.plist", "<plist><dict>");
  folder.write("junk.mp3", "junk");
  folder.write("junk.ttf", "junk");
  // The last name leads out of the asset folder and counts as missing although the file name
  // itself exists inside.
  for (const char* image : {"absent.png", "cut.png", "../red.png"})
    layer().add_sprite(image, {9, 9});
  layer().add<Particles>({9, 9}, {}, "junk.plist");
  layer().add<Label>({9, 9}, {}, "text", TextStyle{"junk.ttf", 20});
  audio().loop("junk.mp3");
  audio().play_music("absent.mp3");
  player.wait(1s);

  for (const Event& event : player.events()) {
    // Scene changes are events too and are skipped, which leaves one entry for each bad file in
    // the order it was asked for.
    if (event.kind != Event::Kind::Scene) log.push_back(event.name);
  }
  EXPECT_THAT(log, ElementsAre("absent.png", "cut.png", "../red.png", "junk.plist", "junk.ttf",
                               "junk.mp3", "absent.mp3"));
  EXPECT_THAT(player.engine().frame().stamps, IsEmpty());
  EXPECT_THAT(audio().audible_loops(), IsEmpty());
  EXPECT_FALSE(audio().is_music_playing());
}

}  // namespace
}  // namespace quillobar
