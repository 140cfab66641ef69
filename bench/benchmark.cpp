// Plays the whole game and prints what it costs, as Markdown. Run it on an idle machine, with a
// display: `make bench` gives it a virtual one where there is none.
//
// Drawing, opening a screen and the desktop game at rest are timed in processor time against the
// floor, drawn in the same process just before each timing, so that what else the machine does at
// that moment weighs on both alike; each figure is the median of such ratios, which are taken in
// rounds over every screen, spread over the whole run, since the machine's speed drifts over
// seconds and minutes.
#include <cstdio>
#include <deque>
#include <iostream>
#include <sstream>

#include "activities/common/activity.h"
#include "activities/newborn/baby_care/baby_view.h"
#include "app/game_application.h"
#include "app/shared_state.h"
#include "engine/services/files.h"
#include "floor.h"
#include "hosts/desktop/desktop_host.h"
#include "measure.h"
#include "shell/completion_panel.h"
#include "shell/level_list.h"
#include "shell/level_map.h"
#include "shell/loading_screen.h"
#include "shell/main_menu.h"
#include "shell/pause_screen.h"
#include "shell/quit_popup.h"
#include "shell/splash.h"
#include "support/autoplay.h"

namespace quillobar {
namespace {
using Clock = std::chrono::steady_clock;

constexpr const char* kTaskComplete = "task-complete view";
constexpr const char* kLevelComplete = "level-complete view";

/// Of each screen at rest, so many frames are timed, each drawn after the one before it, as the
/// game draws them: the renderer keeps what lies under a change only once that has stayed as it is
/// for a while, so what a frame costs hangs on the frames before it. So the frames that led up to
/// them are drawn first, untimed, as many as it takes the renderer to come to where the game's was.
/// Each round draws them so many times, and a frame's cost in each is against the median of the
/// floors drawn just before each of that pass's frames: a frame at rest is short, and the floor's
/// own scatter would weigh on it more than the machine's drift over a second does.
constexpr std::size_t kFramesAtRest = 180;
constexpr std::size_t kFramesLeadingIn = 120;
constexpr int kPassesARound = 5;
/// The frames drawn whole are timed so many times in each round, over every screen: the machine's
/// speed drifts over seconds and minutes, and not for drawing as for the floor alike.
constexpr int kTimingsARound = 3;
/// Of the frames met in play, every so many is timed so many times, and of each screen's the
/// dearest timed so many more after play, and of those the dearest then in rounds. Timed as they
/// come, frames cost more and scatter more than later, as the caches are not yet where they will
/// be.
constexpr int kFramesBetweenTimings = 30;
constexpr int kFirstTimings = 3;
constexpr int kShortlistTimings = 5;
constexpr std::size_t kShortlistInPlay = 30;
constexpr std::size_t kDearestInPlay = 6;
/// The desktop game's processor time at rest is taken in so many of the rounds, spread over them,
/// each screen brought to rest afresh in each, since the machine's speed drifts over minutes and
/// not for the game's own thread as for the floor. Such a round takes so many turns of each screen,
/// each after a few frames that let the game settle into the way that it draws in that turn.
constexpr int kCpuRounds = 7;
constexpr int kCpuTurns = 16;
constexpr auto kCpuSettling = 100ms;
constexpr auto kCpuTurn = 300ms;
/// A round opens every screen and plays a loop, in a process of its own; then it launches the game
/// afresh, and times once more each of the frames that were chosen to be timed. So a while in which
/// the machine is slow weighs on a few rounds of each figure, not on all, and the rounds of each
/// are spread over the whole run. Of an opening's processor time in floors the median counts. Of
/// its wait on the clock, of the launches and of the loops the fastest counts, since on a shared
/// machine whatever else runs can only make one slower. A launch scatters the most, by a third
/// from one to the next, and so the game is launched once more after each screen's turns at rest.
constexpr int kRounds = 21;

/// What a screen costs. Drawing is in floors, the rest as named.
struct Row {
  std::string screen;
  double opening = -1;  // building it and drawing its first frame, with nothing cached
  double wait = -1;     // the same, the fastest, in ms on the clock
  double at_rest = 0;   // its dearest frame at rest, drawn where it changed
  double whole = 0;     // a frame at rest drawn whole, as every frame was before
  double worst = 0;     // the dearest frame met in play, drawn whole
  bool moves = false;   // at rest, as far as the screen shows
  double cpu = 0;       // processor time a second of frames, at rest, in the desktop game
  double cpu_redrawing_all = 0;
};

/// A screen as the benchmark brings it up: a scene made afresh, or a view called up in the first
/// level as the end of a task or of the level calls it up.
struct Screen {
  std::function<ScenePtr()> create;
  /// Run on its first frame.
  std::function<void()> then = [] {};
  /// The button that the view grows in with.
  std::string_view button = {};
  const char* view = nullptr;
  /// How long it is left alone before it is at rest, once a view's button has grown in, when what
  /// came with it has ended. The splash and the loading screen move on by themselves after a few
  /// seconds, and so settle for less.
  Seconds settling = 3s;
};

Activity& activity() { return dynamic_cast<Activity&>(*stage().top()->children().front()); }

coin_panal& panel() {
  for (const auto& node : activity().children()) {
    if (auto* panel = dynamic_cast<coin_panal*>(node.get())) return *panel;
  }
  throw std::runtime_error("the activity has no completion panel");
}

/// As when the task just done has put its hint away.
void put_hint_away() {
  activity().cancel_pending_hint();
  activity().hide_hint();
}

std::vector<Screen> every_screen() {
  std::vector<Screen> screens;
  screens.push_back({.create = VexmoLoading_Screen::createScene, .settling = 2s});
  for (const auto create : {main_screen::createScene, LevelScreen_New::createScene,
                            Setting_screen::createScene, Exit_PopUp_Ad_View_New::scene}) {
    screens.push_back({create});
  }
  screens.push_back({.create = Loading_screen_new::createScene, .settling = 2s});
  for (int level = 1; level <= MaxLevel; ++level) {
    screens.push_back({[level] { return createLevelScene(level); }});
    if (level == 4) screens.push_back({baby_view::createScene});
  }
  const auto first_level = [] { return createLevelScene(1); };
  screens.push_back({first_level,
                     [] {
                       put_hint_away();
                       NativeADTimeCount = Firebase_NativeADTimeCount;  // an advertisement is due
                       panel().NativeCall([] {});
                     },
                     "zq_task_Continue.png", kTaskComplete});
  screens.push_back({first_level,
                     [] {
                       put_hint_away();
                       activity().end_particle();
                     },
                     "zq_level_complete_Next.png", kLevelComplete});
  return screens;
}

/// Brings the screen up and lets it come to rest. `wait` lets that much time pass in the game.
void bring_to_rest(const Screen& screen, const std::function<void(Seconds)>& wait) {
  stage().replace(screen.create);
  wait(Player::kFrame);
  screen.then();
  const auto has_grown_in = [&screen] {
    const auto buttons = Child::sprites(screen.button);
    return !buttons.empty() && buttons.front()->scale().x == 1 && Child::sees(*buttons.front());
  };
  // On the real clock a busy machine may leave the game's time far behind.
  for (int waits = 0; !screen.button.empty() && !has_grown_in(); ++waits) {
    if (waits == 600) throw std::runtime_error(std::string(screen.view) + " never grows in");
    wait(0.1s);
  }
  wait(screen.settling);
}

/// As the desktop plays: the gate closes once a minute, and sounds are really decoded.
PlayerOptions desktop_options() {
  PlayerOptions options = usual_options();
  options.answers.erase("MoreCall(4)");
  options.open_audio = open_sound_device;
  return options;
}

/// The same, but sounds end as soon as they start, so that play does not wait on the clock of a
/// sound card: every run draws the same frames.
PlayerOptions timed_options() {
  PlayerOptions options = desktop_options();
  options.open_audio = nullptr;
  return options;
}

/// The first line that a program beside this one prints, and how long that took to come.
std::pair<std::string, double> first_line_of(const std::string& program, const char* flag = "") {
  setenv("QUILLOBAR_PROGRAM", (program_folder() / program).c_str(), 1);  // spares us the quoting
  std::array<char, 2000> line{};
  std::FILE* output = nullptr;
  const double time = milliseconds_of([&] {
    output = popen((std::string("exec \"$QUILLOBAR_PROGRAM\" ") + flag).c_str(), "r");
    if (output && !std::fgets(line.data(), line.size(), output)) line = {};
  });
  if (!output || pclose(output) != 0) throw std::runtime_error(program + " failed");
  return {line.data(), time};
}

double launch_milliseconds() { return first_line_of("benchmark", "--first-frame").second; }

void play_one_loop(
    Child& child, const std::function<void()>& after_level = [] {}) {
  Autoplay autoplay(child);
  for (int level = 1; level <= MaxLevel; ++level) {
    autoplay.play_on();
    after_level();
  }
  child.forget_events();
}

/// Game time against the processor time that a loop took, which other work on the machine does not
/// lengthen as it does the time on the clock.
double times_real_time() {
  Child child(desktop_options());
  child.open_level(1);
  const Seconds start = child.time();
  const double cpu = cpu_milliseconds();
  play_one_loop(child);
  return (child.time() - start) / 1ms / (cpu_milliseconds() - cpu);
}

struct Memory {
  double peak, in_2nd, in_20th;
};

/// Prints the memory of the game that plays twenty loops, in a process of its own, so that its peak
/// is its own, and so that its allocator's setting does not weigh on what is timed.
void print_memory_over_twenty_loops() {
  Child child(desktop_options());
  child.after_frame = [&, frames = 0]() mutable {
    if (++frames % 120 == 0) child.draw();
  };
  child.open_level(1);
  Memory memory{};
  for (int loop = 1; loop <= 20; ++loop) {
    // Taken as each level has been drawn, less the freed blocks that the allocator keeps. The
    // software driver may still hold a big picture of some earlier frame at one of them, so a loop
    // is judged by the median.
    std::vector<double> levels;
    play_one_loop(child, [&] {
      child.draw();
      malloc_trim(0);
      levels.push_back(megabytes("VmRSS:"));
    });
    if (loop == 2) memory.in_2nd = median(levels);
    if (loop == 20) memory.in_20th = median(levels);
  }
  memory.peak = megabytes("VmHWM:");
  std::cout << memory.peak << ' ' << memory.in_2nd << ' ' << memory.in_20th << std::endl;
}

Memory memory_over_twenty_loops() {
  std::istringstream line(first_line_of("benchmark", "--memory").first);
  Memory memory{};
  line >> memory.peak >> memory.in_2nd >> memory.in_20th;
  if (!line) throw std::runtime_error("the memory of twenty loops was not given");
  return memory;
}

struct Opening {
  double floors;  // of processor time, against the floor drawn just before
  double wait;    // ms on the clock
};

/// Building a screen and drawing its first frame, with nothing cached.
Opening open(const Screen& screen) {
  Child child(desktop_options());
  child.draw();
  stage().replace(make_scene<Layer>);
  child.wait(Player::kFrame);
  child.draw();
  std::vector<double> floors(kFirstTimings);
  {
    const Floor floor;
    std::ranges::generate(floors, [&floor] { return floor.processor_milliseconds(); });
  }
  const double cpu = cpu_milliseconds();
  const double wait = milliseconds_of([&] {
    stage().replace(screen.create);
    child.wait(Player::kFrame);
    child.draw();
  });
  return {(cpu_milliseconds() - cpu) / median(floors), wait};
}

/// A round of openings, in a process of its own, as only one game runs in a process and the
/// benchmark's holds the frames that it times: opens every screen but the views, and then plays a
/// loop. Prints each opening, and the loop's speed.
void print_openings() {
  for (const Screen& screen : every_screen()) {
    if (screen.view) continue;
    const Opening opening = open(screen);
    std::cout << opening.floors << ' ' << opening.wait << ' ';
  }
  std::cout << times_real_time() << std::endl;
}

/// A frame, and the pictures it shows, which it holds so that it stays good as the game runs on.
struct HeldFrame {
  explicit HeldFrame(Frame shown) : frame(std::move(shown)) {
    for (const Stamp& stamp : frame.stamps) pictures.push_back(stamp.texture->shared_from_this());
  }
  Frame frame;
  std::vector<TexturePtr> pictures;
};

/// Draws frames as Player::draw() does, but on a target of its own that keeps what was drawn, so
/// that one frame can be drawn after another as many times as it takes to time it.
class Redrawer {
 public:
  /// Draws where the frame differs from the one drawn last, to the end, and gives the processor
  /// time that took.
  double draw(const Frame& frame, Drawn* drawn = nullptr) {
    double time = 0;
    target_.draw_into([&] {
      time = processor_milliseconds_of([&] {
        const Drawn done = renderer_.draw(frame, {0, 0, 768, 1024});
        Renderer::finish();
        if (drawn) *drawn = done;
      });
    });
    return time;
  }
  double draw_whole(const Frame& frame) {
    renderer_.redraw_all();
    return draw(frame);
  }

 private:
  Target target_;
  Renderer renderer_;
};

/// The median of so many timings of `work`, each against the floor drawn just before it.
double in_floors(const Floor& floor, int timings, const std::function<double()>& work) {
  std::vector<double> ratios(timings);
  std::ranges::generate(ratios, [&] {
    const double unit = floor.processor_milliseconds();
    return work() / unit;
  });
  return median(ratios);
}

/// Keeps the `count` that seem dearest.
template <class Timed>
void keep_dearest(std::vector<Timed>& timed, std::size_t count) {
  std::ranges::sort(timed, std::greater{}, &Timed::cost);
  if (timed.size() > count) {
    timed.erase(timed.begin() + static_cast<std::ptrdiff_t>(count), timed.end());
  }
}

/// A screen at rest, held so that it can be timed again after the others: the frames that led up
/// to it, its first frame there and the frames that followed it.
struct Rest {
  std::deque<HeldFrame> lead_in;
  HeldFrame frame;
  std::vector<HeldFrame> frames;
  bool moves = false;
};

Rest watch_rest(Child& child, std::deque<HeldFrame> lead_in, Redrawer& redrawer) {
  Rest rest{
      .lead_in = std::move(lead_in), .frame = HeldFrame(child.engine().frame()), .frames = {}};
  const std::string scene = Child::scene_name();
  for (const HeldFrame& frame : rest.lead_in) redrawer.draw(frame.frame);
  redrawer.draw(rest.frame.frame);
  while (rest.frames.size() < kFramesAtRest) {
    child.wait(Player::kFrame);
    Drawn drawn;
    redrawer.draw(rest.frames.emplace_back(child.engine().frame()).frame, &drawn);
    rest.moves |= drawn.changed;
  }
  if (Child::scene_name() != scene) throw std::runtime_error(scene + " moved on while at rest");
  return rest;
}

/// Draws the frames that led up to the rest, untimed, and then times each frame at rest once. A
/// frame that shows just what the one before it showed costs nothing, as the game draws nothing.
void time_pass(const Rest& rest, const Floor& floor, Redrawer& redrawer,
               std::vector<std::vector<double>>& timings) {
  for (const HeldFrame& frame : rest.lead_in) redrawer.draw(frame.frame);
  redrawer.draw(rest.frame.frame);
  std::vector<double> floors;
  std::vector<double> frames;
  const Frame* before = &rest.frame.frame;
  for (const HeldFrame& frame : rest.frames) {
    const bool again = frame.frame.window == before->window && frame.frame.stamps == before->stamps;
    before = &frame.frame;
    if (again) {
      frames.push_back(0);  // the game draws nothing then
      continue;
    }
    floors.push_back(floor.processor_milliseconds());
    frames.push_back(redrawer.draw(frame.frame));
  }
  const double unit = floors.empty() ? 1 : median(floors);
  timings.resize(frames.size());
  for (std::size_t frame = 0; frame < frames.size(); ++frame) {
    timings[frame].push_back(frames[frame] / unit);
  }
}

/// A frame met in play, and how much it seems to cost, drawn whole.
struct Met {
  HeldFrame frame;
  double cost;
};
/// Of each screen, the frames met in play that seemed dearest, in the order of the rows.
using Dearest = std::vector<std::vector<Met>>;

/// Times the frame whole, and keeps it if it seems one of its screen's dearest.
void time_frame(Child& child, const Floor& floor, Redrawer& redrawer, const std::vector<Row>& rows,
                Dearest& dearest) {
  std::string screen = Child::scene_name();
  const auto shades = Child::sprites("ZQ_black part.png");  // of the two views, in this order
  for (std::size_t view = 0; view < shades.size(); ++view) {
    if (Child::sees(*shades[view])) screen = view == 0 ? kTaskComplete : kLevelComplete;
  }
  std::vector<Met>& kept = dearest.at(std::ranges::find(rows, screen, &Row::screen) - rows.begin());
  HeldFrame frame(child.engine().frame());
  const double cost =
      in_floors(floor, kFirstTimings, [&] { return redrawer.draw_whole(frame.frame); });
  if (kept.size() == kShortlistInPlay && cost <= kept.back().cost) return;
  kept.push_back({std::move(frame), cost});
  keep_dearest(kept, kShortlistInPlay);
}

/// A game that times frames, with OpenGL open from the start.
struct TimingChild : Child {
  TimingChild() : Child(timed_options()) { draw(); }
};

/// The frames that are timed in rounds: of each screen at rest, its first frame there, drawn whole,
/// and each of the frames that followed it; and those met in play that seemed dearest, drawn whole.
/// It holds them in a game of its own while the rounds go on, so that no hiccup and no slow while
/// of the machine can make one dear.
class FrameTimings {
 public:
  /// Watches every screen at rest and then plays a loop, and chooses the frames in play. Gives each
  /// row its screen's name.
  FrameTimings(const std::vector<Screen>& screens, std::vector<Row>& rows);
  void time_round();
  /// The median of each frame's rounds, the dearest frame's.
  void give(std::vector<Row>& rows) const;

 private:
  void play(const std::vector<Row>& rows);

  TimingChild child_;
  const Floor floor_;
  Redrawer at_rest_;
  Redrawer in_play_;
  std::vector<Rest> rests_;
  Dearest dearest_;
  std::vector<std::vector<double>> whole_;
  std::vector<std::vector<std::vector<double>>> steps_;
  std::vector<std::vector<std::vector<double>>> in_play_timings_;
};

FrameTimings::FrameTimings(const std::vector<Screen>& screens, std::vector<Row>& rows)
    : dearest_(rows.size()),
      whole_(rows.size()),
      steps_(rows.size()),
      in_play_timings_(rows.size()) {
  for (std::size_t i = 0; i < screens.size(); ++i) {
    std::deque<HeldFrame> lead_in;
    child_.after_frame = [&] {
      lead_in.emplace_back(child_.engine().frame());
      if (lead_in.size() > kFramesLeadingIn) lead_in.pop_front();
    };
    bring_to_rest(screens[i], [&](Seconds time) { child_.wait(time); });
    child_.after_frame = nullptr;
    if (!screens[i].view) rows[i].screen = Child::scene_name();
    rests_.push_back(watch_rest(child_, std::move(lead_in), at_rest_));
  }
  play(rows);
}

void FrameTimings::play(const std::vector<Row>& rows) {
  child_.after_frame = [&, frames = 0]() mutable {
    if (++frames % kFramesBetweenTimings == 0) time_frame(child_, floor_, in_play_, rows, dearest_);
  };
  stage().replace(VexmoLoading_Screen::createScene);  // as the game starts
  child_.open_level(1);
  child_.tap("level_Button.png");
  child_.wait(2s);
  child_.tap("zq_setting_Close.png");
  child_.press_key();
  child_.wait(1s);
  child_.tap("Exit_No_New.png");
  play_one_loop(child_);
  child_.after_frame = [] {};
  for (std::vector<Met>& kept : dearest_) {
    for (Met& met : kept) {
      met.cost = in_floors(floor_, kShortlistTimings,
                           [&] { return in_play_.draw_whole(met.frame.frame); });
    }
    keep_dearest(kept, kDearestInPlay);
  }
}

void FrameTimings::time_round() {
  for (std::size_t i = 0; i < rests_.size(); ++i) {
    const Rest& rest = rests_[i];
    for (int pass = 0; pass < kPassesARound; ++pass) time_pass(rest, floor_, at_rest_, steps_[i]);
    whole_[i].push_back(
        in_floors(floor_, kTimingsARound, [&] { return at_rest_.draw_whole(rest.frame.frame); }));
  }
  for (std::size_t i = 0; i < dearest_.size(); ++i) {
    in_play_timings_[i].resize(dearest_[i].size());
    for (std::size_t frame = 0; frame < dearest_[i].size(); ++frame) {
      in_play_timings_[i][frame].push_back(in_floors(floor_, kTimingsARound, [&] {
        return in_play_.draw_whole(dearest_[i][frame].frame.frame);
      }));
    }
  }
}

void FrameTimings::give(std::vector<Row>& rows) const {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].moves = rests_[i].moves;
    rows[i].whole = median(whole_[i]);
    for (const auto& step : steps_[i]) rows[i].at_rest = std::max(rows[i].at_rest, median(step));
    for (const auto& frame : in_play_timings_[i]) {
      rows[i].worst = std::max(rows[i].worst, median(frame));
    }
  }
}

/// Processor time that the desktop game took in its window at rest, in the two ways of drawing.
struct AtRest {
  std::array<double, 2> cpu{};  // ms, drawing what changed and redrawing all
  std::array<long, 2> frames{};
  std::vector<double> floors;
};

/// Brings the screen up in the window and takes turns at rest on it. Drawing what changed and
/// redrawing all take short turns, so that both see the same share of whatever comes and goes.
AtRest turns_at_rest(DesktopHost& host, const Floor& floor, const Screen& screen) {
  bring_to_rest(screen,
                [&](Seconds time) { host.run_for(std::chrono::round<Clock::duration>(time)); });
  const std::string scene = Child::scene_name();
  AtRest rest;
  for (int turn = 0; turn < kCpuTurns; ++turn) {
    const bool redraws_all = turn % 2 == 1;
    host.set_redraws_all(redraws_all);
    host.run_for(kCpuSettling);
    rest.floors.push_back(floor.processor_milliseconds());
    const double start_cpu = cpu_milliseconds();
    const long start = host.frames_played();
    host.run_for(kCpuTurn);
    rest.cpu.at(redraws_all) += cpu_milliseconds() - start_cpu;
    rest.frames.at(redraws_all) += host.frames_played() - start;
  }
  host.set_redraws_all(false);
  if (Child::scene_name() != scene) throw std::runtime_error(scene + " moved on while at rest");
  return rest;
}

/// A round of the desktop game in its window, at rest on each screen, in a process of its own.
/// Prints for each screen the processor time a second of frames, drawing what changed and then
/// redrawing all, in floors, and how long a launch of the game took after that screen's turns; and
/// then the window's size.
void print_cpu_at_rest() {
  DesktopHost host(load_library(), {.assets = QUILLOBAR_ASSETS, .data = {}}, seeded_random(1));
  const Floor floor;  // in the game's context, which the host keeps current
  // What a frame costs is counted for a second of frames at the game's beat: on a busy machine the
  // game may miss some, and so would seem to cost less.
  const double beat = 1s / window().frame_interval();
  for (const Screen& screen : every_screen()) {
    const AtRest rest = turns_at_rest(host, floor, screen);
    const double unit = median(rest.floors);
    for (const int way : {0, 1}) {
      std::cout << rest.cpu.at(way) / static_cast<double>(rest.frames.at(way)) * beat / unit << ' ';
    }
    std::cout << launch_milliseconds() << ' ';
  }
  std::cout << window().pixels().x << ' ' << window().pixels().y << std::endl;
}

/// What the rounds took in processes of their own, screen by screen in the order of the rows.
struct Rounds {
  explicit Rounds(std::size_t screens) : opening(screens), wait(screens), cpu(screens) {}

  std::vector<std::vector<double>> opening, wait;
  std::vector<std::array<std::vector<double>, 2>> cpu;  // drawing what changed, redrawing all
  std::vector<double> speeds, launches;
  Size window;

  void take_openings(const std::vector<Screen>& screens) {
    std::istringstream line(first_line_of("benchmark", "--openings").first);
    for (std::size_t i = 0; i < screens.size(); ++i) {
      if (screens[i].view) continue;
      line >> opening[i].emplace_back() >> wait[i].emplace_back();
    }
    line >> speeds.emplace_back();
    if (!line) throw std::runtime_error("a round of openings was not given");
  }
  void take_cpu_at_rest() {
    std::istringstream line(first_line_of("benchmark", "--cpu-at-rest").first);
    for (auto& ways : cpu) {
      line >> ways[0].emplace_back() >> ways[1].emplace_back() >> launches.emplace_back();
    }
    line >> window.x >> window.y;
    if (!line) throw std::runtime_error("a round at rest was not given");
  }
  void give(std::vector<Row>& rows) const {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (!opening[i].empty()) {
        rows[i].opening = median(opening[i]);
        rows[i].wait = std::ranges::min(wait[i]);
      }
      rows[i].cpu = median(cpu[i][0]);
      rows[i].cpu_redrawing_all = median(cpu[i][1]);
    }
  }
};

/// Whether a round at rest follows this round, so that they are spread evenly over the rounds.
bool cpu_at_rest_after(int round) {
  return (round + 1) * kCpuRounds / kRounds > round * kCpuRounds / kRounds;
}

double shipped_megabytes() {
  double bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(QUILLOBAR_ASSETS)) {
    bytes += static_cast<double>(file.file_size());
  }
  return bytes / 1e6;
}

/// Blank for what was not measured.
std::string cell(double value, int decimals = 1) {
  std::ostringstream text;
  text.precision(decimals);
  if (value >= 0) text << std::fixed << value;
  return text.str();
}

/// To three figures, so that a small one is not rounded by a tenth; what costs next to nothing is
/// shown as nothing.
std::string floors_cell(double value) { return cell(value, value < 1 && value >= 0.01 ? 3 : 2); }

/// In percent, to two figures.
std::string share_cell(double value) { return cell(value, value < 10 ? 2 : 1); }

void print_goal(const char* what, double figure, const char* unit, double goal,
                bool at_most = true) {
  const std::string_view kind = unit;
  const std::string shown = kind == "floors" ? floors_cell(figure)
                            : kind == "%"    ? share_cell(figure)
                                             : cell(figure);
  std::printf("| %s | %s %s | %g or %s | %s |\n", what, shown.c_str(), unit, goal,
              at_most ? "less" : "more",
              (at_most ? figure <= goal : figure >= goal) ? "met" : "MISSED");
}

/// A figure in percent that is met from `100 - off` to `100 + off`.
void print_goal_about_100(const char* what, double figure, double off) {
  std::printf("| %s | %s %% | %g to %g | %s |\n", what, cell(figure).c_str(), 100 - off, 100 + off,
              std::abs(figure - 100) <= off ? "met" : "MISSED");
}

/// The run takes minutes: it says how far it has got.
void report(const char* step) {
  static const Clock::time_point start = Clock::now();
  std::fprintf(stderr, "%5.0f s  %s\n", std::chrono::duration<double>(Clock::now() - start).count(),
               step);
}

/// In percent.
double share(const Row& row) { return 100 * row.cpu / row.cpu_redrawing_all; }

void run_benchmark() {
  report("memory over twenty loops");
  const Memory memory = memory_over_twenty_loops();
  const double bare = std::stod(first_line_of("benchmark_bare").first);
  const std::vector<Screen> screens = every_screen();
  std::vector<Row> rows;
  for (const Screen& screen : screens) rows.push_back({screen.view ? screen.view : ""});
  report("frames at rest and in play");
  FrameTimings frames(screens, rows);
  Rounds rounds(screens.size());
  for (int round = 0; round < kRounds; ++round) {
    report(("round " + std::to_string(round + 1)).c_str());
    rounds.take_openings(screens);
    rounds.launches.push_back(launch_milliseconds());
    frames.time_round();
    if (cpu_at_rest_after(round)) rounds.take_cpu_at_rest();
  }
  report("done");
  frames.give(rows);
  rounds.give(rows);
  const double speed = std::ranges::max(rounds.speeds);
  const Size window = rounds.window;

  std::printf(
      "The bare OpenGL process holds %.0f MB. The desktop game's window had %.0f x %.0f "
      "pixels.\n\n",
      bare, window.x, window.y);
  std::printf(
      "| screen | moves at rest | at rest (floors) | whole (floors) | worst (floors) | "
      "opening (floors) | CPU at rest (floors/s) | redrawing all (floors/s) | share |\n"
      "|---|---|--:|--:|--:|--:|--:|--:|--:|\n");
  for (const Row& row : rows) {
    std::cout << "| " << row.screen << " | " << (row.moves ? "yes" : "no") << " | "
              << floors_cell(row.at_rest) << " | " << floors_cell(row.whole) << " | "
              << floors_cell(row.worst) << " | " << cell(row.opening, 2) << " | "
              << cell(row.cpu, 2) << " | " << cell(row.cpu_redrawing_all) << " | "
              << share_cell(share(row)) << " % |\n";
  }

  const auto most = [&](double Row::*column) { return std::ranges::max(rows, {}, column).*column; };
  double largest_share = 0;
  double largest_still_share = 0;
  for (const Row& row : rows) {
    largest_share = std::max(largest_share, share(row));
    if (!row.moves) largest_still_share = std::max(largest_still_share, share(row));
  }
  std::printf("\n| what | measured | goal | |\n|---|--:|--:|---|\n");
  print_goal("a frame of any screen at rest", most(&Row::at_rest), "floors", 2);
  print_goal("the worst frame", most(&Row::worst), "floors", 6);
  print_goal("CPU at rest, against redrawing all", largest_share, "%", 50);
  print_goal("CPU at rest where nothing moves, against redrawing all", largest_still_share, "%",
             10);
  print_goal("logic without drawing", speed, "x real time", 200, false);
  print_goal("opening any screen", most(&Row::wait), "ms", 100);
  print_goal("launch to the first frame", std::ranges::min(rounds.launches), "ms", 500);
  print_goal("peak memory above bare OpenGL", memory.peak - bare, "MB", 120);
  print_goal_about_100("memory in the 20th loop against the 2nd",
                       100 * memory.in_20th / memory.in_2nd, 2);
  print_goal("shipped assets", shipped_megabytes(), "MB", 25);
}

}  // namespace
}  // namespace quillobar

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  try {
    if (argc > 1 && std::string_view(argv[1]) == "--memory") {
      quillobar::steady_allocator();
      quillobar::print_memory_over_twenty_loops();
    } else if (argc > 1 && std::string_view(argv[1]) == "--openings") {
      quillobar::print_openings();
    } else if (argc > 1 && std::string_view(argv[1]) == "--cpu-at-rest") {
      quillobar::print_cpu_at_rest();
    } else if (argc > 1 && std::string_view(argv[1]) == "--first-frame") {
      quillobar::Child child(quillobar::desktop_options());
      child.draw();
      std::cout << "drawn" << std::endl;
    } else {
      quillobar::run_benchmark();
    }
  } catch (const std::exception& error) {
    std::cerr << "benchmark: " << error.what() << '\n';
    return 1;
  }
}
