// Plays the whole game and prints what it costs, as Markdown. Run it on an idle machine.
#include <malloc.h>

#include <cstdio>
#include <iostream>
#include <sstream>

#include "activities/newborn/baby_care/baby_view.h"
#include "app/shared_state.h"
#include "engine/services/files.h"
#include "measure.h"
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
constexpr const char* kTaskComplete = "task-complete view";
constexpr const char* kLevelComplete = "level-complete view";

/// In milliseconds.
struct Row {
  std::string screen;
  double opening = 0;  // building it and its first frame, with nothing cached
  double at_rest = 0;  // its dearest frame without particles
  double worst = 0;
};

/// As the desktop plays: the gate closes once a minute, and sounds are really decoded.
PlayerOptions desktop_options() {
  PlayerOptions options = usual_options();
  options.answers.erase("MoreCall(4)");
  options.open_audio = open_sound_device;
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

void play_one_loop(
    Child& child, const std::function<void()>& after_level = [] {}) {
  Autoplay autoplay(child);
  for (int level = 1; level <= MaxLevel; ++level) {
    autoplay.play_on();
    after_level();
  }
  child.forget_events();
}

double times_real_time() {
  Child child(desktop_options());
  const double spent = milliseconds_of([&] {
    child.open_level(1);
    play_one_loop(child);
  });
  return child.time() / 1ms / spent;
}

struct Memory {
  double peak, after_2nd, after_20th;
};

Memory memory_over_twenty_loops() {
  Child child(desktop_options());
  child.after_frame = [&, frames = 0]() mutable {
    if (++frames % 120 == 0) child.draw();
  };
  child.open_level(1);
  Memory memory{};
  for (int loop = 1; loop <= 20; ++loop) {
    // The software driver may or may not still hold one big picture of some earlier frame, so a
    // loop is judged by the mean after its eight levels, less the freed blocks that the allocator
    // keeps.
    double mean = 0;
    play_one_loop(child, [&] {
      child.draw();
      malloc_trim(0);
      mean += megabytes("VmRSS:") / MaxLevel;
    });
    (loop <= 2 ? memory.after_2nd : memory.after_20th) = mean;
  }
  memory.peak = megabytes("VmHWM:");
  return memory;
}

std::vector<Row> open_every_screen() {
  std::vector<std::function<ScenePtr()>> screens{
      VexmoLoading_Screen::createScene, main_screen::createScene,
      LevelScreen_New::createScene,     Setting_screen::createScene,
      Exit_PopUp_Ad_View_New::scene,    Loading_screen_new::createScene};
  for (int level = 1; level <= MaxLevel; ++level) {
    screens.emplace_back([level] { return createLevelScene(level); });
    if (level == 4) screens.emplace_back(baby_view::createScene);
  }

  std::vector<Row> rows;
  for (const auto& create : screens) {
    Child child(desktop_options());
    child.draw();
    stage().replace(make_scene<Layer>());
    child.wait(Player::kFrame);
    child.draw();
    const double opening = milliseconds_of([&] {
      stage().replace(create());
      child.wait(Player::kFrame);
      child.draw();
    });
    rows.push_back({Child::scene_name(), opening});
  }
  rows.push_back({kTaskComplete});
  rows.push_back({kLevelComplete});
  return rows;
}

bool shows_particles() {
  return std::ranges::any_of(Child::all<Particles>(), [](const Particles* particles) {
    Frame own{kDesignSize};
    if (Child::sees(*particles)) particles->paint(Canvas(own));
    return !own.stamps.empty();
  });
}

void time_frame(Child& child, std::vector<Row>& rows) {
  std::string screen = Child::scene_name();
  bool at_rest = !shows_particles();
  const auto shades = Child::sprites("ZQ_black part.png");  // of the two views, in this order
  for (std::size_t view = 0; view < shades.size(); ++view) {
    if (!Child::sees(*shades[view])) continue;
    screen = view == 0 ? kTaskComplete : kLevelComplete;
    at_rest &= !shades[view]->parent()->runs_action();  // it has grown in
  }
  Row& row = *std::ranges::find(rows, screen, &Row::screen);

  // A frame that looks like a new record is measured again, so that no hiccup can set one.
  const auto draw = [&] { child.draw(); };
  if (median_milliseconds_of(3, draw) <= (at_rest ? row.at_rest : row.worst)) return;
  const double time = frame_milliseconds_of(draw);
  row.worst = std::max(row.worst, time);
  if (at_rest) row.at_rest = std::max(row.at_rest, time);
}

void time_frames(std::vector<Row>& rows) {
  Child child(desktop_options());
  child.after_frame = [&, frames = 0]() mutable {
    if (++frames % 30 == 0) time_frame(child, rows);
  };
  child.open_level(1);
  child.tap("level_Button.png");
  child.wait(2s);
  child.tap("zq_setting_Close.png");
  child.press_key();
  child.wait(1s);
  child.tap("Exit_No_New.png");
  play_one_loop(child);
}

double shipped_megabytes() {
  double bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(QUILLOBAR_ASSETS)) {
    bytes += static_cast<double>(file.file_size());
  }
  return bytes / 1e6;
}

void print_goal(const char* what, double figure, const char* unit, double goal,
                bool at_most = true) {
  std::printf("| %s | %.1f %s | %g or %s | %s |\n", what, figure, unit, goal,
              at_most ? "less" : "more",
              (at_most ? figure <= goal : figure >= goal) ? "met" : "MISSED");
}

void run_benchmark() {
  const double launch = first_line_of("benchmark", "--first-frame").second;
  const Memory memory = memory_over_twenty_loops();  // first, while the peak is its own
  const double speed = times_real_time();
  std::vector<Row> rows = open_every_screen();
  double floor = 0;
  double bare = 0;
  std::istringstream(first_line_of("benchmark_floor").first) >> floor >> bare;
  time_frames(rows);

  std::printf("One floor is %.2f ms, and the bare OpenGL process holds %.0f MB.\n\n", floor, bare);
  std::printf("| screen | at rest (floors) | worst (floors) | opening (ms) |\n|---|--:|--:|--:|\n");
  for (const Row& row : rows) {
    const auto cell = [](double value) {
      std::ostringstream text;
      text.precision(1);
      if (value > 0) text << std::fixed << value;
      return text.str();
    };
    std::cout << "| " << row.screen << " | " << cell(row.at_rest / floor) << " | "
              << cell(row.worst / floor) << " | " << cell(row.opening) << " |\n";
  }

  const auto most = [&](double Row::*column) { return std::ranges::max(rows, {}, column).*column; };
  std::printf("\n| what | measured | goal | |\n|---|--:|--:|---|\n");
  print_goal("a frame of any screen at rest", most(&Row::at_rest) / floor, "floors", 3);
  print_goal("the worst frame", most(&Row::worst) / floor, "floors", 6);
  print_goal("logic without drawing", speed, "x real time", 200, false);
  print_goal("opening any screen", most(&Row::opening), "ms", 100);
  print_goal("launch to the first frame", launch, "ms", 500);
  print_goal("peak memory above bare OpenGL", memory.peak - bare, "MB", 120);
  print_goal("memory in the 20th loop against the 2nd",
             100 * std::abs(memory.after_20th / memory.after_2nd - 1), "%", 2);
  print_goal("shipped assets", shipped_megabytes(), "MB", 25);
}

}  // namespace
}  // namespace quillobar

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (argc > 1 && std::string_view(argv[1]) == "--first-frame") {
    quillobar::Child child(quillobar::desktop_options());
    child.draw();
    std::cout << "drawn" << std::endl;
  } else {
    quillobar::run_benchmark();
  }
}
