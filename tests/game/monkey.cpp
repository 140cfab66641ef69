#include "game/monkey.h"

#include "app/shared_state.h"
#include "app/stagecraft.h"
#include "support/shortcuts.h"

namespace quillobar {
namespace {
constexpr int kFingers = 3;
constexpr int kMostBursts = 40;

/// Loops that go on with no finger down: the birth's clock and cries, and the bath's running tap.
/// All others belong to something held, or end on their own within this time of the activity's
/// clock: the headphones' music, the longest, lasts 6 s, and each hop from timer to timer may add a
/// frame.
const std::set<std::string> kLoopsOfTheirOwn{"KWQ-clock-tick.mp3", "crying-18.mp3",
                                             "tap_water_sound.mp3"};
constexpr Seconds kLongestTimedLoop = 6.25s;

struct Interruption {};

PlayerOptions options_for(std::uint32_t seed) {
  const std::uint32_t round = seed / MaxLevel;
  PlayerOptions options = usual_options(round % 2 == 0 ? Gate::Open : Gate::Closed);
  options.seed = seed;
  if (round / 2 % 2 == 1) options.answers["bannerHeight"] = "120";
  return options;
}

bool is_in_activity() { return !Child::sprites("level_Button.png").empty(); }
}  // namespace

Monkey::Monkey(std::uint32_t seed)
    : dice_(seed), level_(static_cast<int>(seed % MaxLevel) + 1), child_(options_for(seed)) {}

void Monkey::play() {
  if (one_in(2)) Child::notify(Player::Reward::Loaded);
  child_.open_level(level_);
  for (int bursts = 1 + below(kMostBursts); bursts > 0 && play_until_interrupted(); --bursts) {
    burst();
    return_to_play();
  }

  // However it was broken in on, and whatever No left behind, calm play finishes the level.
  autoplay_.finish_level();
  child_.wait(1s);
  child_.tap("zq_level_complete_Next.png");
  if (Child::scene_name() != "Loading_screen_new") {
    throw std::runtime_error("Next leads nowhere from " + Child::scene_name());
  }
  check_loops();
  check_play_counts();
  if (const auto missing = child_.names_of(Event::Kind::Missing); !missing.empty()) {
    throw std::runtime_error(missing.front() + " is missing");
  }
}

bool Monkey::play_until_interrupted() {
  // Either after a while, or on the heels of one of the next sounds: that is when states change.
  child_.after_frame = [this, frames = 1 + below(60 * 40), sounds = one_in(2) ? 1 + below(12) : 0,
                        seen = child_.events().size()]() mutable {
    for (; seen < child_.events().size(); ++seen) {
      if (child_.events()[seen].kind == Event::Kind::Sound && --sounds == 0) throw Interruption{};
    }
    if (--frames == 0) throw Interruption{};
  };

  bool interrupted = false;
  try {
    autoplay_.finish_level();
  } catch (const Interruption&) {
    interrupted = true;
  }
  child_.after_frame = nullptr;
  return interrupted;
}

void Monkey::burst() {
  fingers_down_ = {0};  // it may well be
  for (int deeds = 1 + below(one_in(2) ? 12 : 250); deeds > 0; --deeds) {
    do_something();
    check_loops();
    if (one_in(2)) child_.wait(one_in(12) ? 10ms * below(300) : 0s);
  }
  child_.engine().frame();  // whatever state this is, it can be drawn
  for (const int finger : fingers_down_) {
    child_.touch(one_in(4) ? TouchPhase::Cancelled : TouchPhase::Ended, tempting_point(), finger);
  }
  check_silence();
}

void Monkey::check_silence() {
  // The activity's clock stands still until a Resume on its way has brought it back.
  child_.wait_until([] { return !stage().is_changing(); });
  const Seconds lifted = child_.time();
  child_.wait(kLongestTimedLoop);
  for (const std::string& loop : Child::loops()) {
    const auto started = std::ranges::find_if(
        child_.events().rbegin(), child_.events().rend(), [&loop](const Event& event) {
          return event.kind == Event::Kind::Sound && event.name == loop;
        });
    if (kLoopsOfTheirOwn.contains(loop) || started->time > lifted) continue;
    throw std::runtime_error(loop + " is heard with no finger down in " + Child::scene_name());
  }
}

void Monkey::do_something() {
  switch (below(120)) {
    case 0:
      if (Child::scene_name() != "main_screen") press_key();  // there it ends the game
      if (Child::sees("Exit_No_New.png") && !one_in(8)) child_.tap("Exit_No_New.png");
      return;
    case 1: return pause_and_resume();
    case 2:
      child_.enter_background();
      child_.wait(1s);
      return child_.enter_foreground();
    case 3: return Child::notify(static_cast<Player::Reward>(below(3)));
    case 4: return interrupt_a_drag();
    default: return use_finger(one_in(2) ? 0 : below(kFingers));
  }
}

void Monkey::use_finger(int finger) {
  if (fingers_down_.insert(finger).second) return child_.down(tempting_point(), finger);
  if (!one_in(3)) {
    // Several moves may share a frame, as they do with several fingers.
    const Vec2 point = tempting_point();
    for (int moves = one_in(8) ? below(300) : 1; moves > 0; --moves) {
      child_.touch(TouchPhase::Moved, point, finger);
    }
    return;
  }
  fingers_down_.erase(finger);
  if (one_in(6)) return child_.touch(TouchPhase::Cancelled, {}, finger);
  child_.up(finger);
}

void Monkey::interrupt_a_drag() {
  if (!is_in_activity()) return;
  const int finger = below(kFingers);
  if (fingers_down_.insert(finger).second) child_.down(tempting_point(), finger);
  const Vec2 goal = tempting_point();
  for (int moves = 1 + below(30); moves > 0; --moves) child_.move(goal, finger);

  switch (below(3)) {
    case 0:
      fingers_down_.erase(finger);
      return child_.touch(TouchPhase::Cancelled, tempting_point(), finger);
    case 1: return pause_and_resume();
    default:
      press_key();
      if (Child::sees("Exit_No_New.png")) child_.tap("Exit_No_New.png");
  }
}

void Monkey::pause_and_resume() {
  if (!is_in_activity()) return;
  child_.send(TouchPhase::Began, Child::centre_of("level_Button.png"), kFingers);
  maybe_start_something_too();
  if (Child::sees("zq_setting_Resume.png") && !one_in(8)) {
    child_.tap("zq_setting_Resume.png");
    child_.wait(0.6s);
  }
}

void Monkey::press_key() {
  child_.engine().key_released();
  maybe_start_something_too();
}

void Monkey::maybe_start_something_too() {
  if (one_in(2)) {
    const int finger = below(kFingers);
    fingers_down_.insert(finger);
    child_.send(TouchPhase::Began, Child::fingertip().value_or(tempting_point()), finger);
    const Vec2 goal = tempting_point();
    for (int moves = below(4); moves > 0; --moves) child_.send(TouchPhase::Moved, goal, finger);
  }
  child_.run_ahead_to_a_new_scene();
}

Vec2 Monkey::tempting_point() {
  const auto scatter = [this](int spread) {
    return Vec2{static_cast<float>(below(spread) - spread / 2),
                static_cast<float>(below(spread) - spread / 2)};
  };
  Vec2 point = kCentre + scatter(1024);
  if (const auto hint = Child::fingertip(); hint && one_in(4)) {
    point = *hint;
  } else if (!one_in(4)) {
    // Hidden things too: they are where the targets are. The corner buttons have their own turn.
    auto things = Child::all();
    std::erase_if(things, [](const Sprite* thing) {
      return !Rect::of(kDesignSize).contains(Child::centre_of(*thing)) ||
             thing->image() == "level_Button.png";
    });
    const Sprite* thing = things[below(static_cast<int>(things.size()))];
    point = Child::centre_of(*thing) + scatter(one_in(2) ? 20 : 240);
  }
  return {std::clamp(point.x, 0.f, kDesignSize.x), std::clamp(point.y, 0.f, kDesignSize.y)};
}

void Monkey::check_loops() {
  if (!is_in_activity() && !Child::loops().empty()) {
    throw std::runtime_error(Child::loops().front() + " is heard in " + Child::scene_name());
  }
  const std::string scene = Child::scene_name();
  if (scene != "Setting_screen" && scene != "Exit_PopUp_Ad_View_New") return;

  // What started before the cover came up, its way in included, is the activity's.
  const auto& events = child_.events();
  const auto came_up = std::ranges::find_if(events.rbegin(), events.rend(), [](const Event& event) {
    return event.kind == Event::Kind::Scene;
  });
  for (const std::string& sound : Child::heard()) {
    const auto started =
        std::ranges::find_if(events.rbegin(), events.rend(), [&](const Event& event) {
          return event.kind == Event::Kind::Sound && event.name == sound;
        });
    if (started != events.rend() && started > came_up)
      throw std::runtime_error(sound + " of the activity is heard in " + scene);
  }
}

void Monkey::check_play_counts() const {
  std::array<int, MaxLevel + 1> starts{};
  for (const Event& event : child_.events()) {
    const auto activity = std::ranges::find(kActivities, event.name);
    if (event.kind == Event::Kind::Scene && !event.back && activity != kActivities.end()) {
      ++starts.at(activity - kActivities.begin() + 1);
    }
  }
  for (int level = 1; level <= MaxLevel; ++level) {
    const int count = store().get_int(numbered("LevelPlay%d", level));
    if (count != starts.at(level)) {
      throw std::runtime_error("level " + std::to_string(level) + " was started " +
                               std::to_string(starts.at(level)) + " times, and counted " +
                               std::to_string(count));
    }
  }
}

void Monkey::return_to_play() {
  child_.wait(0.6s);  // a Resume may be on its way
  const std::string scene = Child::scene_name();
  if (scene == "Setting_screen") child_.tap("zq_setting_Close.png");
  if (scene == "Exit_PopUp_Ad_View_New") child_.tap("Exit_No_New.png");
  if (scene == "Loading_screen_new") child_.wait_until(is_in_activity);
  if (scene == "main_screen") child_.open_level(level_);
  if (scene == "LevelScreen_New") {
    child_.wait(2s);
    child_.drag({60, 740}, {60, 100});  // back to the top
    child_.wait(2s);
    child_.open_level(level_);
  }
}

}  // namespace quillobar
