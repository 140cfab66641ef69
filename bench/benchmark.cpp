// Plays the whole game and prints what it costs, as Markdown. Run it on an idle machine, with a
// display: `make bench` gives it a virtual one where there is none.
//
// Drawing, opening a screen and the desktop game at rest are timed in processor time against the
// floor, drawn in this process just before each timing, so that what else the machine does at that
// moment weighs on both alike; each figure is the median of such ratios, and those of a screen are
// taken in rounds over every screen, since the machine's speed drifts over seconds.
#include <cstdio>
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

/// A frame is timed so many times at first, and so many more if it may be the dearest.
constexpr int kFirstTimings = 3;
/// Of each screen at rest, the frames that are drawn, of those the dearest that are timed again
/// once all screens are at rest, and of those the dearest then that are timed in rounds. Timed as
/// they come, the steps cost more and scatter more than later, as the renderer and the caches are
/// not yet where they are at rest; so the few that are timed in rounds are chosen among many, timed
/// the way that they will be.
constexpr int kFramesAtRest = 180;
constexpr std::size_t kShortlistAtRest = 30;
constexpr int kShortlistTimings = 5;
constexpr std::size_t kDearestAtRest = 6;
/// The frames that seemed dearest are timed in rounds over every screen, so many times a round: the
/// machine's speed drifts over seconds, and not for drawing as for the floor alike.
constexpr int kFrameRounds = 21;
constexpr int kTimingsARound = 3;
/// Before each round's timings of a screen, so many of its last frames at rest are drawn again, so
/// that the renderer is where it was there: it keeps what lies under a change only once that has
/// stayed as it is for a while.
constexpr std::size_t kFramesResettling = 40;
/// Of the frames met in play, every so many is timed, and of each screen's the dearest timed again
/// after play, and of those the dearest then in rounds, as for the frames at rest.
constexpr int kFramesBetweenTimings = 30;
constexpr std::size_t kShortlistInPlay = 30;
constexpr std::size_t kDearestInPlay = 6;
/// The processor time at rest is taken over so many turns, each after a few frames that let the
/// game settle into the way that it draws in that turn.
constexpr int kCpuTurns = 40;
constexpr auto kCpuSettling = 100ms;
constexpr auto kCpuTurn = 300ms;
/// Every screen is opened once a round, and after each round a process is started afresh and a loop
/// played, so that a while in which the machine is slow weighs on one of each of them, not on all.
/// Of an opening's processor time in floors the median counts. Of its wait on the clock, of the
/// launches and of the loops the fastest counts, since on a shared machine whatever else runs can
/// only make one slower, and a slow while of the machine's may last minutes: the game is launched
/// again after each screen's turns at rest, so that the launches are spread over the whole run.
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
  /// How long it is left alone before it is at rest; a view also waits for its button. The splash
  /// and the loading screen move on by themselves after a few seconds, and so are watched for a
  /// third of the turns.
  Seconds settling = 3s;
  bool moves_on = false;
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
  screens.push_back({.create = VexmoLoading_Screen::createScene, .settling = 2s, .moves_on = true});
  for (const auto create : {main_screen::createScene, LevelScreen_New::createScene,
                            Setting_screen::createScene, Exit_PopUp_Ad_View_New::scene}) {
    screens.push_back({create});
  }
  screens.push_back({.create = Loading_screen_new::createScene, .settling = 2s, .moves_on = true});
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
  stage().replace(screen.create());
  wait(Player::kFrame);
  screen.then();
  wait(screen.settling);
  const auto has_grown_in = [&screen] {
    const auto buttons = Child::sprites(screen.button);
    return !buttons.empty() && buttons.front()->scale().x == 1 && Child::sees(*buttons.front());
  };
  // On the real clock a busy machine may leave the game's time far behind.
  for (int waits = 0; !screen.button.empty() && !has_grown_in(); ++waits) {
    if (waits == 600) throw std::runtime_error(std::string(screen.view) + " never grows in");
    wait(0.1s);
  }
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
  options.open_audio = open_silent_device;
  return options;
}

/// The first line that a program beside this one prints, and how long that took to come.
std::pair<std::string, double> first_line_of(const std::string& program, const char* flag = "") {
  setenv("QUILLOBAR_PROGRAM", (program_folder() / program).c_str(), 1);  // spares us the quoting
  std::array<char, 200> line{};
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

/// Building a screen and drawing its first frame, with nothing cached. Gives the screen's name too.
std::pair<Opening, std::string> open(const Screen& screen) {
  Child child(desktop_options());
  child.draw();
  stage().replace(make_scene<Layer>());
  child.wait(Player::kFrame);
  child.draw();
  std::vector<double> floors(kFirstTimings);
  {
    const Floor floor;
    std::ranges::generate(floors, [&floor] { return floor.processor_milliseconds(); });
  }
  const double cpu = cpu_milliseconds();
  const double wait = milliseconds_of([&] {
    stage().replace(screen.create());
    child.wait(Player::kFrame);
    child.draw();
  });
  return {{(cpu_milliseconds() - cpu) / median(floors), wait}, Child::scene_name()};
}

struct Rounds {
  std::vector<Row> rows;
  std::vector<double> launches;  // ms
  double speed;                  // times real time
};

/// Opens every screen in rounds, and launches the game and plays a loop after each.
Rounds open_every_screen(const std::vector<Screen>& screens) {
  std::vector<Row> rows;
  for (const Screen& screen : screens) rows.push_back({screen.view ? screen.view : ""});
  std::vector<std::vector<double>> floors(screens.size());
  std::vector<std::vector<double>> waits(screens.size());
  std::vector<double> launches;
  std::vector<double> speeds;
  for (int round = 0; round < kRounds; ++round) {
    for (std::size_t i = 0; i < screens.size(); ++i) {
      if (screens[i].view) continue;
      Opening opening{};
      std::tie(opening, rows[i].screen) = open(screens[i]);
      floors[i].push_back(opening.floors);
      waits[i].push_back(opening.wait);
    }
    launches.push_back(launch_milliseconds());
    speeds.push_back(times_real_time());
  }
  for (std::size_t i = 0; i < screens.size(); ++i) {
    if (screens[i].view) continue;
    rows[i].opening = median(floors[i]);
    rows[i].wait = std::ranges::min(waits[i]);
  }
  return {rows, launches, std::ranges::max(speeds)};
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

/// A frame at rest after the one before it, and how much it seems to cost.
struct Step {
  HeldFrame before;
  HeldFrame frame;
  double cost;
};

/// A screen at rest, held so that it can be timed again after the others: its first frame there,
/// its last frames, and the steps from one frame to the next that seemed dearest.
struct Rest {
  HeldFrame frame;
  std::vector<HeldFrame> last;
  std::vector<Step> dearest;
  bool moves = false;
};

/// Drawing the frame before takes the renderer back to where it was, and is not timed.
auto timing(Redrawer& redrawer, const HeldFrame& before, const HeldFrame& frame,
            Drawn* drawn = nullptr) {
  return [&redrawer, &before, &frame, drawn] {
    redrawer.draw(before.frame);
    return redrawer.draw(frame.frame, drawn);
  };
}

Rest watch_rest(Child& child, const Floor& floor, Redrawer& redrawer) {
  Rest rest{.frame = HeldFrame(child.engine().frame()), .last = {}, .dearest = {}};
  const std::string scene = Child::scene_name();
  HeldFrame before = rest.frame;
  for (int frame = 0; frame < kFramesAtRest; ++frame) {
    child.wait(Player::kFrame);
    HeldFrame next(child.engine().frame());
    Drawn drawn;
    const double cost = in_floors(floor, kFirstTimings, timing(redrawer, before, next, &drawn));
    rest.moves |= drawn.changed;
    rest.dearest.push_back({before, next, cost});
    keep_dearest(rest.dearest, kShortlistAtRest);
    if (frame >= kFramesAtRest - static_cast<int>(kFramesResettling)) rest.last.push_back(next);
    before = std::move(next);
  }
  if (Child::scene_name() != scene) throw std::runtime_error(scene + " moved on while at rest");
  return rest;
}

/// Of the steps that seemed dearest as they came, keeps those that seem dearest when timed again.
void choose_dearest(Rest& rest, const Floor& floor, Redrawer& redrawer) {
  for (const HeldFrame& frame : rest.last) redrawer.draw(frame.frame);
  for (Step& step : rest.dearest) {
    step.cost = in_floors(floor, kShortlistTimings, timing(redrawer, step.before, step.frame));
  }
  keep_dearest(rest.dearest, kDearestAtRest);
}

/// Each screen is watched at rest, and then its first frame there, drawn whole, and the steps that
/// seemed dearest are timed in rounds over every screen, so that no hiccup and no slow while of the
/// machine can make one dear.
void time_every_rest(const std::vector<Screen>& screens, std::vector<Row>& rows) {
  Child child(timed_options());
  child.draw();  // opens OpenGL
  const Floor floor;
  Redrawer redrawer;
  std::vector<Rest> rests;
  for (const Screen& screen : screens) {
    bring_to_rest(screen, [&](Seconds time) { child.wait(time); });
    rests.push_back(watch_rest(child, floor, redrawer));
  }
  for (Rest& rest : rests) choose_dearest(rest, floor, redrawer);
  std::vector<std::vector<double>> whole(rests.size());
  std::vector<std::vector<std::vector<double>>> steps(rests.size());
  for (int round = 0; round < kFrameRounds; ++round) {
    for (std::size_t i = 0; i < rests.size(); ++i) {
      const Rest& rest = rests[i];
      for (const HeldFrame& frame : rest.last) redrawer.draw(frame.frame);
      steps[i].resize(rest.dearest.size());
      for (std::size_t step = 0; step < rest.dearest.size(); ++step) {
        const Step& dear = rest.dearest[step];
        steps[i][step].push_back(
            in_floors(floor, kTimingsARound, timing(redrawer, dear.before, dear.frame)));
      }
      whole[i].push_back(
          in_floors(floor, kTimingsARound, [&] { return redrawer.draw_whole(rest.frame.frame); }));
    }
  }
  for (std::size_t i = 0; i < rests.size(); ++i) {
    rows[i].moves = rests[i].moves;
    rows[i].whole = median(whole[i]);
    for (const auto& step : steps[i]) rows[i].at_rest = std::max(rows[i].at_rest, median(step));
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

/// Those that seemed dearest are timed again in rounds, so that no hiccup can make one so.
void time_frames_in_play(std::vector<Row>& rows) {
  Child child(timed_options());
  child.draw();  // opens OpenGL
  const Floor floor;
  Redrawer redrawer;
  Dearest dearest(rows.size());
  child.after_frame = [&, frames = 0]() mutable {
    if (++frames % kFramesBetweenTimings == 0) time_frame(child, floor, redrawer, rows, dearest);
  };
  child.open_level(1);
  child.tap("level_Button.png");
  child.wait(2s);
  child.tap("zq_setting_Close.png");
  child.press_key();
  child.wait(1s);
  child.tap("Exit_No_New.png");
  play_one_loop(child);
  child.after_frame = [] {};
  for (std::vector<Met>& kept : dearest) {
    for (Met& met : kept) {
      met.cost =
          in_floors(floor, kShortlistTimings, [&] { return redrawer.draw_whole(met.frame.frame); });
    }
    keep_dearest(kept, kDearestInPlay);
  }

  std::vector<std::vector<std::vector<double>>> timings(rows.size());
  for (int round = 0; round < kFrameRounds; ++round) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      timings[i].resize(dearest[i].size());
      for (std::size_t frame = 0; frame < dearest[i].size(); ++frame) {
        timings[i][frame].push_back(in_floors(floor, kTimingsARound, [&] {
          return redrawer.draw_whole(dearest[i][frame].frame.frame);
        }));
      }
    }
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (const auto& frame : timings[i]) rows[i].worst = std::max(rows[i].worst, median(frame));
  }
}

/// The desktop game in its window, at rest on each screen, in floors of processor time a second;
/// after each screen the game is launched in a process of its own, and `launches` takes how long
/// that took. Gives the window's size.
Size time_cpu_at_rest(const std::vector<Screen>& screens, std::vector<Row>& rows,
                      std::vector<double>& launches) {
  DesktopHost host(load_library(), {.assets = QUILLOBAR_ASSETS, .data = {}}, seeded_random(1));
  const Floor floor;  // in the game's context, which the host keeps current
  for (std::size_t i = 0; i < screens.size(); ++i) {
    bring_to_rest(screens[i],
                  [&](Seconds time) { host.run_for(std::chrono::round<Clock::duration>(time)); });
    const std::string scene = Child::scene_name();
    // Drawing what changed and redrawing all take short turns, so that both see the same share of
    // whatever comes and goes on the screen. What a frame costs is counted for a second of frames
    // at the game's beat: on a busy machine the game may miss some, and so would seem to cost less.
    std::array<double, 2> cpu{};
    std::array<long, 2> frames{};
    std::vector<double> floors;
    const int turns = screens[i].moves_on ? kCpuTurns / 3 : kCpuTurns;
    for (int turn = 0; turn < turns; ++turn) {
      const bool redraws_all = turn % 2 == 1;
      host.set_redraws_all(redraws_all);
      host.run_for(kCpuSettling);
      floors.push_back(floor.processor_milliseconds());
      const double start_cpu = cpu_milliseconds();
      const long start = host.frames_played();
      host.run_for(kCpuTurn);
      cpu.at(redraws_all) += cpu_milliseconds() - start_cpu;
      frames.at(redraws_all) += host.frames_played() - start;
    }
    host.set_redraws_all(false);
    if (Child::scene_name() != scene) throw std::runtime_error(scene + " moved on while at rest");
    const double beat = 1s / window().frame_interval();
    const double unit = median(floors);
    rows[i].cpu = cpu[0] / static_cast<double>(frames[0]) * beat / unit;
    rows[i].cpu_redrawing_all = cpu[1] / static_cast<double>(frames[1]) * beat / unit;
    launches.push_back(launch_milliseconds());
  }
  return window().pixels();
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
  report("opening every screen, launches and loops");
  const std::vector<Screen> screens = every_screen();
  auto [rows, launches, speed] = open_every_screen(screens);
  report("frames at rest");
  time_every_rest(screens, rows);
  report("frames in play");
  time_frames_in_play(rows);
  report("the desktop game at rest");
  const Size window = time_cpu_at_rest(screens, rows, launches);
  report("done");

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
  print_goal("launch to the first frame", std::ranges::min(launches), "ms", 500);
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
