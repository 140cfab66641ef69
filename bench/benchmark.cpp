// Times the game's frames at rest on every screen, and the desktop game's processor time at rest,
// and prints them as Markdown. Run it with a display: `make bench` gives it a virtual one where
// there is none. The method is in README.md beside this file.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/game_application.h"
#include "app/shared_state.h"
#include "engine/services/files.h"
#include "floor.h"
#include "hosts/desktop/desktop_host.h"
#include "measure.h"
#include "support/autoplay.h"
#include "support/screens.h"

namespace quillobar {
namespace {
using Clock = std::chrono::steady_clock;

/// Of each screen at rest, so many frames are timed as the game draws them, and then so many floors
/// drawn; of the same frames, the first so many are timed drawn whole.
constexpr int kFramesAtRest = 300;
constexpr int kFramesWhole = 30;
constexpr int kFloors = 9;
/// Each kind of pass (a surface, drawn as the game draws or whole) runs in a process of its own,
/// so many times, in turn with the other kinds: the game plays the same frames in each, and each
/// frame's figure is the median of its passes, in floors.
constexpr int kPasses = 9;
/// The desktop game at rest takes so many turns on each screen, redrawing all and then drawing
/// what changed, each after a few frames that let it settle into the way it draws in that turn: a
/// slow while of the machine's then weighs on both ways alike. What changed costs little, and the
/// machine's own comings and goings weigh on it most, so it is timed longer. Each turn starts at
/// about the same game time after the screen came up in every run, and so meets the same of what
/// moves there. The screens are shared out between so many games, side by side.
constexpr int kCpuTurns = 5;
constexpr int kDesktopGames = 5;
/// A desktop game takes its screens in so many rounds, each screen brought up afresh in each: the
/// machine's comings and goings follow the passes beside it, and a turn costs one of about two
/// amounts as it meets them, so a screen's turns are spread over the run. A screen that moves on
/// by itself takes one turn, in the first round.
constexpr int kCpuRounds = 2;
constexpr auto kCpuSettling = 100ms;
constexpr std::array kCpuTurn{2000ms, 400ms};  // drawing what changed, redrawing all
/// The floors are drawn before a turn's settling frames, as a frame drawn just after one costs
/// more.
constexpr int kFloorsATurn = 3;
/// Of the logic's speed and the launch the fastest counts: whatever else runs can only make them
/// slower.
constexpr int kLaunches = 5;
constexpr int kLoops = 3;
/// The memory of the game is taken over so many loops of play, in a process of its own.
constexpr int kMemoryLoops = 10;

/// As the desktop host draws: on a surface that keeps its pixels, or on one that keeps nothing and
/// is not swapped after a frame with nothing new.
constexpr std::array kSurfaces{Surface{.age = 1, .skips_unchanged = true},
                               Surface{.age = 0, .skips_unchanged = true}};
constexpr std::array kSurfaceNames{"kept", "unknown"};

/// As the desktop plays, but sounds end as soon as they start, so that play does not wait on the
/// clock of a sound card: every pass plays the same frames.
PlayerOptions timed_options() {
  PlayerOptions options = usual_options();
  options.answers.erase("MoreCall(4)");  // the gate closes once a minute, as on the desktop
  return options;
}

/// As the desktop plays, sounds really decoded.
PlayerOptions desktop_options() {
  PlayerOptions options = timed_options();
  options.open_audio = open_sound_device;
  return options;
}

/// What a program beside this one prints, and how long it took to print its first line.
struct Output {
  std::vector<std::string> lines;
  double first_line_ms = 0;
};

/// Runs a program beside this one, with its flags. Their folder is in QUILLOBAR_PROGRAMS, which
/// spares the quoting.
Output output_of(const std::string& program, const std::string& flags = "") {
  Output output;
  const auto start = Clock::now();
  std::FILE* pipe = popen(("exec \"$QUILLOBAR_PROGRAMS/" + program + "\" " + flags).c_str(), "r");
  if (!pipe) throw std::runtime_error("the benchmark could not run itself");
  std::string line;
  for (int c = 0; (c = std::fgetc(pipe)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    if (output.lines.empty()) {
      output.first_line_ms =
          std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    output.lines.push_back(std::exchange(line, {}));
  }
  if (pclose(pipe) != 0) throw std::runtime_error(program + " " + flags + " failed");
  return output;
}

/// A pass over every screen in a process of its own: brings each to rest on the surface, drawing
/// every frame as the game does, and times the frames that follow. Drawn whole, the frames that
/// lead up to the rest are not drawn, and only the first of those that follow. Prints a line for
/// each screen: the median of the floors drawn after its frames, in ms, and then each frame's
/// processor time, in ms. The floors come after, as a frame that follows one costs more.
void print_pass(Surface surface, bool whole) {
  Child child(timed_options());
  child.draw();
  const Floor floor;
  for (const Screen& screen : every_screen()) {
    child.after_frame = [&] {
      if (!whole) child.draw(surface);
    };
    bring_to_rest(screen, [&](Seconds time) { child.wait(time); });
    child.after_frame = nullptr;
    const int timed = whole ? kFramesWhole : kFramesAtRest;
    const std::vector<double> frames = child.draw_frames(timed, surface, whole).milliseconds;
    // As many frames in every pass, so that each plays the same.
    if (timed < kFramesAtRest) child.wait(Player::kFrame * (kFramesAtRest - timed));
    std::vector<double> floors(kFloors);
    std::ranges::generate(floors, [&floor] { return floor.processor_milliseconds(); });
    std::cout << median(floors);
    for (const double frame : frames) std::cout << ' ' << frame;
    std::cout << std::endl;
  }
}

/// Of each screen, pass by pass, the floor and each frame's processor time, in ms.
struct Pass {
  double floor;
  std::vector<double> frames;
};
using Passes = std::vector<std::vector<Pass>>;

void take_pass(Passes& passes, Surface surface, bool whole) {
  const Output output =
      output_of("benchmark", std::string("--pass ") + (surface.is_kept() ? "kept" : "unknown") +
                                 (whole ? " whole" : ""));
  passes.resize(output.lines.size());
  for (std::size_t screen = 0; screen < output.lines.size(); ++screen) {
    std::istringstream line(output.lines[screen]);
    Pass& pass = passes[screen].emplace_back();
    line >> pass.floor;
    for (double frame = 0; line >> frame;) pass.frames.push_back(frame);
  }
}

/// Of each frame, the median of its passes, each in floors of its own pass.
std::vector<double> median_of_passes(const std::vector<Pass>& passes) {
  std::vector<double> medians;
  for (std::size_t frame = 0; frame < passes.front().frames.size(); ++frame) {
    std::vector<double> timings;
    for (const Pass& pass : passes) timings.push_back(pass.frames.at(frame) / pass.floor);
    medians.push_back(median(timings));
  }
  return medians;
}

/// The value that 99 of a hundred are at most.
double percentile_99(std::vector<double> values) {
  std::ranges::sort(values);
  const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(values.size())));
  return values.at(rank - 1);
}

double mean(const std::vector<double>& values) {
  double sum = 0;
  for (const double value : values) sum += value;
  return sum / static_cast<double>(values.size());
}

/// A screen's frames at rest on one surface, in floors.
struct AtRest {
  double mean = 0;
  double p99 = 0;
  double most = 0;
  double whole = 0;  // the median of the same frames drawn whole
};

int rounds_on(const Screen& screen) { return screen.moves_on ? 1 : kCpuRounds; }
int turns_a_round(const Screen& screen) { return screen.moves_on ? 1 : kCpuTurns; }

/// The screens that each desktop game takes, in its order: shared out so that the games end at
/// about the same time. One that ended early would leave the machine idler for the others, and
/// their waits would cost more from then on: alone on the machine, the still view cost a desktop
/// game two thirds more than beside the passes.
std::vector<std::vector<std::size_t>> desktop_shares() {
  const std::vector<Screen> screens = every_screen();
  std::vector<std::vector<std::size_t>> shares(kDesktopGames);
  std::vector<int> turns(kDesktopGames);  // bringing a screen to rest takes about one
  for (std::size_t screen = 0; screen < screens.size(); ++screen) {
    const auto game = static_cast<std::size_t>(std::ranges::min_element(turns) - turns.begin());
    shares[game].push_back(screen);
    turns[game] += rounds_on(screens[screen]) * (1 + turns_a_round(screens[screen]));
  }
  return shares;
}

/// What a desktop game took of a screen at rest so far: the processor time and the frames of each
/// way, and the floors drawn on the way.
struct AtRestOnDesktop {
  std::array<double, 2> cpu{};  // drawing what changed, redrawing all
  std::array<long, 2> frames{};
  std::vector<double> floors;

  /// The processor time of a second of frames at the game's beat, in floors, of each way. Counted
  /// for a second of frames: on a busy machine the game may miss some, and so would seem to cost
  /// less.
  [[nodiscard]] std::array<double, 2> per_second() const {
    const double beat = 1s / window().frame_interval();
    const double unit = median(floors);
    std::array<double, 2> figures{};
    for (const int way : {0, 1}) {
      figures.at(way) = cpu.at(way) * beat / static_cast<double>(frames.at(way)) / unit;
    }
    return figures;
  }
};

/// Brings the screen up in the window and takes `turns` at rest on it, drawing what changed and
/// redrawing all by turns, so that both see the same share of whatever comes and goes.
void take_turns(DesktopHost& host, const Floor& floor, const Screen& screen, int turns,
                AtRestOnDesktop& taken) {
  bring_to_rest(screen,
                [&](Seconds time) { host.run_for(std::chrono::round<Clock::duration>(time)); });
  const std::string scene = Child::scene_name();
  for (int turn = 0; turn < turns; ++turn) {
    for (const bool redraws_all : {true, false}) {
      for (int i = 0; i < kFloorsATurn; ++i) taken.floors.push_back(floor.processor_milliseconds());
      host.set_redraws_all(redraws_all);
      host.run_for(kCpuSettling);
      const double start_cpu = cpu_milliseconds();
      const long start = host.frames_played();
      host.run_for(kCpuTurn.at(redraws_all));
      taken.cpu.at(redraws_all) += cpu_milliseconds() - start_cpu;
      taken.frames.at(redraws_all) += host.frames_played() - start;
    }
  }
  host.set_redraws_all(false);
  if (Child::scene_name() != scene) throw std::runtime_error(scene + " moved on while at rest");
}

/// The desktop game in its window at rest on the `game`'s share of the screens, in a process of its
/// own. It takes its screens in rounds, each brought up afresh in each round, so that a screen's
/// turns are spread over the run. Prints the window's size, and then a line for each screen: its
/// processor time a second drawing what changed and then redrawing all, in floors.
void print_cpu_at_rest(std::size_t game) {
  DesktopHost host(load_library(), {.assets = QUILLOBAR_ASSETS, .data = {}}, seeded_random(1));
  const Floor floor;  // in the game's context, which the host keeps current
  const std::vector<Screen> screens = every_screen();
  host.run_for(Clock::duration(1));  // opens the window
  std::cout << window().pixels().x << " x " << window().pixels().y << std::endl;
  const std::vector<std::size_t> share = desktop_shares().at(game);
  std::vector<AtRestOnDesktop> taken(share.size());
  for (int round = 0; round < kCpuRounds; ++round) {
    for (std::size_t i = 0; i < share.size(); ++i) {
      const Screen& screen = screens[share[i]];
      if (round < rounds_on(screen)) {
        take_turns(host, floor, screen, turns_a_round(screen), taken[i]);
      }
    }
  }
  for (const AtRestOnDesktop& screen : taken) {
    const auto [changed, all] = screen.per_second();
    std::cout << changed << ' ' << all << std::endl;
  }
}

struct Memory {
  double peak, in_2nd, in_last;
};

/// The memory of the game that plays kMemoryLoops loops, in a process of its own, so that its peak
/// is its own, and so that its allocator's setting does not weigh on what is timed. Prints its
/// peak, and its median in the 2nd loop and in the last, in MB.
void print_memory() {
  steady_allocator();
  Child child(desktop_options());
  child.after_frame = [&, frames = 0]() mutable {
    if (++frames % 120 == 0) child.draw();
  };
  child.open_level(1);
  Memory memory{};
  Autoplay autoplay(child);
  for (int loop = 1; loop <= kMemoryLoops; ++loop) {
    // Taken as each level has been drawn, less the freed blocks that the allocator keeps. The
    // software driver may still hold a big picture of some earlier frame at one of them, so a loop
    // is judged by the median.
    std::vector<double> levels;
    for (int level = 1; level <= MaxLevel; ++level) {
      autoplay.play_on();
      child.draw();
      malloc_trim(0);
      levels.push_back(megabytes("VmRSS:"));
    }
    child.forget_events();
    if (loop == 2) memory.in_2nd = median(levels);
    if (loop == kMemoryLoops) memory.in_last = median(levels);
  }
  memory.peak = megabytes("VmHWM:");
  std::cout << memory.peak << ' ' << memory.in_2nd << ' ' << memory.in_last << std::endl;
}

/// Game time against the processor time of a loop of every level, played without drawing.
double times_real_time() {
  Child child(desktop_options());
  child.open_level(1);
  const Seconds start = child.time();
  const double cpu = cpu_milliseconds();
  Autoplay autoplay(child);
  for (int level = 1; level <= MaxLevel; ++level) autoplay.play_on();
  return (child.time() - start) / 1ms / (cpu_milliseconds() - cpu);
}

double shipped_megabytes() {
  double bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(QUILLOBAR_ASSETS)) {
    bytes += static_cast<double>(file.file_size());
  }
  return bytes / 1e6;
}

/// Below one to three figures, so that a small one is not rounded by a tenth. What costs next to
/// nothing, less than half a hundredth, is shown as nothing: a frame that draws nothing costs about
/// a thousandth, and the cheapest screen that draws now and then some 0.008 a frame.
std::string floors_cell(double value) {
  std::array<char, 32> text{};
  if (value < 0.005) return "0.00";
  std::snprintf(text.data(), text.size(), value < 1 ? "%#.3g" : "%.2f", value);
  return text.data();
}

/// The run takes minutes: it says how far it has got.
void report(const std::string& step) {
  static const Clock::time_point start = Clock::now();
  std::fprintf(stderr, "%5.0f s  %s\n", std::chrono::duration<double>(Clock::now() - start).count(),
               step.c_str());
}

struct Goal {
  std::string what;
  double measured;
  double goal;
  std::string unit;
  bool at_most = true;
};

/// A share to three figures, what is next to nothing as nothing; anything else to a tenth.
std::string goal_cell(const Goal& goal) {
  std::array<char, 32> text{};
  if (goal.unit != "of whole") {
    std::snprintf(text.data(), text.size(), "%.1f", goal.measured);
  } else if (goal.measured < 0.001) {
    return "0.000";
  } else {
    std::snprintf(text.data(), text.size(), "%#.3g", goal.measured);
  }
  return text.data();
}

void print_goal(const Goal& goal) {
  const bool met = goal.at_most ? goal.measured <= goal.goal : goal.measured >= goal.goal;
  std::printf("| %s | %s %s | %s %g | %s |\n", goal.what.c_str(), goal_cell(goal).c_str(),
              goal.unit.c_str(), goal.at_most ? "at most" : "at least", goal.goal,
              met ? "met" : "MISSED");
}

void run_benchmark() {
  setenv("QUILLOBAR_PROGRAMS", program_folder().c_str(), 1);
  report("the desktop game at rest and the memory, beside the passes");
  // The desktop game runs on the clock and waits most of the time, and the memory is no time:
  // beside the passes, which keep the processor busy, they take no longer.
  std::array<Output, kDesktopGames + 1> beside;  // the last: the memory
  std::array<std::exception_ptr, beside.size()> failures;
  std::vector<std::jthread> threads;
  for (std::size_t i = 0; i < beside.size(); ++i) {
    threads.emplace_back([&, i] {
      try {
        beside.at(i) =
            output_of("benchmark", i < kDesktopGames ? "--cpu-at-rest " + std::to_string(i)
                                                     : std::string("--memory"));
      } catch (...) {
        failures.at(i) = std::current_exception();
      }
    });
  }

  const std::vector<Screen> screens = every_screen();
  std::array<Passes, 2> at_rest;  // on each surface
  std::array<Passes, 2> whole;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (std::size_t way = 0; way < kSurfaces.size(); ++way) {
      report(std::string("pass ") + std::to_string(pass + 1) + " " + kSurfaceNames[way]);
      take_pass(at_rest[way], kSurfaces[way], false);
      take_pass(whole[way], kSurfaces[way], true);
    }
  }
  std::vector<double> floors;
  for (const Passes& passes : {at_rest[0], at_rest[1], whole[0], whole[1]}) {
    for (const auto& screen : passes) {
      for (const Pass& pass : screen) floors.push_back(pass.floor);
    }
  }
  std::vector<double> launches;
  for (int launch = 0; launch < kLaunches; ++launch) {
    launches.push_back(output_of("benchmark", "--first-frame").first_line_ms);
  }
  std::vector<double> speeds;
  for (int loop = 0; loop < kLoops; ++loop) speeds.push_back(times_real_time());
  const double bare = std::stod(output_of("benchmark_bare").lines.at(0));
  report("waiting for the desktop games and the memory");
  threads.clear();  // joins them
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  report("done");
  Memory memory{};
  std::istringstream(beside.back().lines.at(0)) >> memory.peak >> memory.in_2nd >> memory.in_last;

  std::vector<std::array<AtRest, 2>> rows(screens.size());
  for (std::size_t screen = 0; screen < screens.size(); ++screen) {
    for (std::size_t way = 0; way < kSurfaces.size(); ++way) {
      const std::vector<double> frames = median_of_passes(at_rest[way][screen]);
      rows[screen][way] = {.mean = mean(frames),
                           .p99 = percentile_99(frames),
                           .most = std::ranges::max(frames),
                           .whole = median(median_of_passes(whole[way][screen]))};
    }
  }
  std::vector<std::array<double, 2>> cpu(screens.size());
  const std::vector<std::vector<std::size_t>> shares = desktop_shares();
  for (std::size_t game = 0; game < shares.size(); ++game) {
    for (std::size_t i = 0; i < shares[game].size(); ++i) {
      std::istringstream line(beside.at(game).lines.at(1 + i));
      line >> cpu[shares[game][i]][0] >> cpu[shares[game][i]][1];
    }
  }

  std::printf("A floor took %.2f ms of processor time, the median of %zu.\n\n", median(floors),
              floors.size());
  std::printf(
      "| screen | kept: mean | 99th | most | whole | unknown: mean | 99th | most | whole | "
      "desktop at rest | redrawing all |\n"
      "|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n");
  for (std::size_t screen = 0; screen < screens.size(); ++screen) {
    std::cout << "| " << screens[screen].name;
    for (const AtRest& way : rows[screen]) {
      for (const double figure : {way.mean, way.p99, way.most, way.whole}) {
        std::cout << " | " << floors_cell(figure);
      }
    }
    std::cout << " | " << floors_cell(cpu[screen][0]) << " | " << floors_cell(cpu[screen][1])
              << " |\n";
  }

  // Each goal is the screen that comes nearest to missing it.
  double p99_kept = 0;
  double mean_unknown = 0;
  double still = 0;
  double share = 0;
  double still_share = 0;
  for (std::size_t screen = 0; screen < screens.size(); ++screen) {
    const auto& [kept, unknown] = rows[screen];
    p99_kept = std::max(p99_kept, kept.p99 / kept.whole);
    const double cpu_share = cpu[screen][0] / cpu[screen][1];
    if (screens[screen].still) {
      still = std::max({still, kept.mean / kept.whole, unknown.mean / unknown.whole});
      still_share = std::max(still_share, cpu_share);
    } else {
      mean_unknown = std::max(mean_unknown, unknown.mean / unknown.whole);
      share = std::max(share, cpu_share);
    }
  }
  std::printf("\n| what | measured | goal | |\n|---|--:|--:|---|\n");
  for (const Goal& goal :
       {Goal{"99th percentile at rest, kept, against whole", p99_kept, 1, "of whole"},
        Goal{"mean at rest, unknown, against whole", mean_unknown, 0.6, "of whole"},
        Goal{"mean at rest where nothing moves, against whole", still, 0.1, "of whole"},
        Goal{"desktop at rest against redrawing all", share, 0.5, "of whole"},
        Goal{"the same where nothing moves", still_share, 0.1, "of whole"},
        Goal{"logic without drawing", std::ranges::max(speeds), 200, "x real time", false},
        Goal{"launch to the first frame", std::ranges::min(launches), 500, "ms"},
        Goal{"peak memory above bare OpenGL", memory.peak - bare, 120, "MB"},
        Goal{"memory in the last loop against the 2nd", 100 * memory.in_last / memory.in_2nd, 102,
             "%"},
        Goal{"shipped assets", shipped_megabytes(), 25, "MB"}}) {
    print_goal(goal);
  }
  std::printf("\nThe desktop game's window had %s pixels.\n", beside[0].lines.at(0).c_str());
}

}  // namespace
}  // namespace quillobar

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  try {
    if (!args.empty() && args[0] == "--pass") {
      const bool kept = args.size() > 1 && args[1] == "kept";
      quillobar::print_pass(quillobar::kSurfaces.at(kept ? 0 : 1),
                            args.size() > 2 && args[2] == "whole");
    } else if (args.size() == 2 && args[0] == "--cpu-at-rest") {
      quillobar::print_cpu_at_rest(std::stoul(std::string(args[1])));
    } else if (!args.empty() && args[0] == "--memory") {
      quillobar::print_memory();
    } else if (!args.empty() && args[0] == "--first-frame") {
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
