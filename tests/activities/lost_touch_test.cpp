// A touch that an activity loses, to the system or to a scene that covers it, ends as a lift there.
#include "support/catalogues.h"
#include "support/housework.h"
#include "support/play_through.h"
#include "support/shortcuts.h"

namespace quillobar {
namespace {

/// Something that a finger can hold.
struct Hold {
  const char* name;
  /// To the moment that it can be taken.
  void (*reach)(Child&);
  /// What is touched to take it, and what is seen at its home again once it is let go.
  const char* handle;
  Vec2 home;
  /// Where the finger keeps it: at its work if it rubs, and on its way if it is carried.
  Vec2 point;
  /// Heard while it works there.
  const char* loop = nullptr;
  /// A tool goes home with a sound; the remote's arrow only springs back.
  bool is_tool = true;
  /// The fruit salad's scene does not listen to the key: no quit pop-up can come over it.
  bool key_asks_to_quit = true;
};

const std::vector<Hold> kHolds{
    {"BagItem",
     [](Child& child) {
       hang_up_without_dialling(child);
       child.wait_for_hint();
     },
     "bag_item_5.png",
     {564, 878},
     {464, 878}},
    {"Thermometer",
     [](Child& child) { play_check_up_until_seen(child, "Cap-Use.png"); },
     "thermometer_thumb.png",
     {105.6, 659.83},
     {150, 700}},
    {"Gel",
     [](Child& child) { play_check_up_until_seen(child, "1-BP-Tool-Use-Press.png"); },
     "Gel-on-Table.png",
     {751.2, 604.85},
     {440, 250},
     "zel_rubbing_cream.mp3"},
    {"Needle",
     [](Child& child) {
       child.open_level(3);
       child.wait_for_hint();
     },
     "nedal.png",
     {369.6, 51.38},
     {520, 200}},
    {"Shower",
     [](Child& child) {
       child.open_level(4);
       child.wait_for_hint();
     },
     "Shower_panel.png",
     {72, 723.83},
     {440, 480},
     "shower_new_1.mp3"},
    {"Oil",
     [](Child& child) {
       skip_the_bath(child);
       child.wait_for_hint();
     },
     "oil_bottle_panel.png",
     {72, 723.83},
     {428.4, 428.76},
     "zel_rubbing_cream.mp3"},
    {"Remover",
     [](Child& child) {
       child.open_level(5);
       Autoplay(child).step_until([] { return Child::sprite("fream.png").rotation() == 0; });
       child.wait_for_hint();
     },
     "dust_remover.png",
     {622.8, 96.5},
     {208.8, 332.3},
     "towel_use.mp3"},
    {"MaskBrush",
     [](Child& child) {
       scatter_the_flowers(child);
       child.wait_until([] { return housework::hint_points_at("mask_brush_panel.png"); });
       child.wait(0.4s);
     },
     "mask_brush_panel.png",
     {595.2, 933},
     {314, 740},
     "broom1.mp3"},
    // The first hand in the scene: the other is the hint's.
    {"CreamHand",
     open_the_leg_view,
     "Handpuppy.png",
     {573.6, 249.7},
     {362, 411},
     /*loop=*/nullptr,
     /*is_tool=*/true,
     /*key_asks_to_quit=*/false},
    {"Mop",
     [](Child& child) {
       housework::tidy_the_living_room(child);
       child.wait_for_hint();
     },
     "mop.png",
     {697.2, 140.62},
     {357.6, 487.34},
     "salting.mp3"},
    {"RemoteArrow",
     housework::open_the_remote,
     "arrow_left_M.png",
     {338.4, 417.35},
     {338, 417},
     "targetDetected.mp3",
     /*is_tool=*/false},
};

/// How the activity loses the touch.
enum class Loss { Cancelled, Paused, AskedToQuit };

struct Case {
  Hold hold;
  Loss loss;

  std::string name() const {
    constexpr std::array kLosses{"Cancelled", "Paused", "AskedToQuit"};
    return std::string(hold.name) + kLosses[static_cast<int>(loss)];
  }
  friend void PrintTo(const Case& lost, std::ostream* out) { *out << lost.name(); }
};

std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (const Hold& hold : kHolds) {
    for (const Loss loss : {Loss::Cancelled, Loss::Paused, Loss::AskedToQuit}) {
      // Where the key asks nothing, there is no quit pop-up to lose the touch to.
      if (loss != Loss::AskedToQuit || hold.key_asks_to_quit) cases.push_back({hold, loss});
    }
  }
  return cases;
}

std::string case_name(const testing::TestParamInfo<Case>& info) { return info.param.name(); }

class LostTouch : public testing::TestWithParam<Case> {
 protected:
  const Hold& hold = GetParam().hold;

  /// Takes the thing, and keeps it where the finger holds it.
  void take_and_keep() {
    child.down(Child::centre_of(hold.handle));
    child.slide_to(hold.point);
    child.rub(hold.point, 20);
    if (hold.loop) {
      EXPECT_THAT(Child::loops(), ElementsAre(hold.loop)) << "it works";
    }
  }

  /// Takes the touch away, and brings the activity back on top if something came over it.
  void lose_the_touch(const std::string& activity) {
    switch (GetParam().loss) {
      case Loss::Cancelled: return child.touch(TouchPhase::Cancelled, hold.point);
      case Loss::Paused:
        child.down(Child::centre_of("level_Button.png"), 1);
        ASSERT_EQ(Child::scene_name(), "Setting_screen");
        expect_silence_while_covered();
        child.up(1);
        child.up();
        child.wait(1.5s);
        expect_silence_while_covered();
        child.tap("zq_setting_Resume.png");
        break;
      case Loss::AskedToQuit:
        child.press_key();
        ASSERT_EQ(Child::scene_name(), "Exit_PopUp_Ad_View_New");
        expect_silence_while_covered();
        child.up();
        child.wait(1s);
        expect_silence_while_covered();
        child.tap("Exit_No_New.png");
        break;
    }
    child.wait_for_scene(activity);
  }

  /// Nothing of the activity, the way home of what was held included, sounds under the cover.
  static void expect_silence_while_covered() {
    EXPECT_THAT(Child::heard(), IsEmpty()) << "under " << Child::scene_name();
  }

  void expect_home(int returns) {
    const Sprite& thing = Child::sprite(hold.handle);
    EXPECT_TRUE(Child::sees(thing));
    EXPECT_THAT(Child::centre_of(thing), IsAt(hold.home.x, hold.home.y));
    EXPECT_EQ(child.times_heard("return_tool.mp3"), hold.is_tool ? returns : 0);
    EXPECT_THAT(Child::loops(), IsEmpty());
  }

  void TearDown() override { EXPECT_THAT(child.names_of(Event::Kind::Missing), IsEmpty()); }

  Child child;
};

TEST_P(LostTouch, EndsAsALiftAndTheThingCanBeTakenAgain) {
  hold.reach(child);
  const std::string activity = Child::scene_name();
  child.forget_events();
  take_and_keep();

  lose_the_touch(activity);
  EXPECT_THAT(Child::loops(), IsEmpty());
  child.wait(1s);
  expect_home(1);

  // It can be taken again, and goes home again when it is let go.
  take_and_keep();
  child.up();
  child.wait(1s);
  expect_home(2);
}

INSTANTIATE_TEST_SUITE_P(, LostTouch, testing::ValuesIn(all_cases()), case_name);

}  // namespace
}  // namespace quillobar
