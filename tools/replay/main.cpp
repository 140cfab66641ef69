/*
 * Turns the command line into player options, starts the player and runs the script from standard
 * input, with replies on standard output. The exit status is 0 if every command went well, 1 if
 * one of them failed, and 2 if an exception reached main.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/services/assets.h"
#include "engine/services/files.h"
#include "replay/script.h"

namespace {
constexpr int kLongestSide = 8192;

void read_surface(const std::string& text, quillobar::PlayerOptions& options) {
  std::istringstream stream(text);
  char times = 0;
  stream >> options.width >> times >> options.height;
  const auto [shorter, longer] = std::minmax(options.width, options.height);
  // Reading the height must use up the text: "1080x1920" gives 1080, 'x' and 1920, while
  // "1080x1920px" leaves "px" unread and is refused. Checking the shorter and the longer side
  // covers both.
  if (!stream || !stream.eof() || times != 'x' || shorter < 1 || longer > kLongestSide) {
    throw CLI::ValidationError("--surface takes a size in pixels, such as 1080x1920");
  }
}

void read_answer(const std::string& text, quillobar::PlayerOptions& options) {
  // Splits at the first equals sign, so the answer may hold more of them: "MoreCall(4)=a=b"
  // answers "a=b". If a call is given twice, the later answer stands.
  const auto equals = text.find('=');
  if (equals == std::string::npos) throw CLI::ValidationError("--answer takes CALL=TEXT");
  options.answers[text.substr(0, equals)] = text.substr(equals + 1);
}

int replay(int argc, char** argv) {
  quillobar::PlayerOptions options{.assets = engine::program_folder() / "assets"};
  std::string surface = "768x1024";
  std::vector<std::string> answers;

  CLI::App flags("Plays Quillobar without a window, from a script on standard input.");
  flags.add_option("--seed", options.seed, "Seeds the random numbers");
  flags.add_option("--data", options.data, "The store's folder; without it nothing is kept");
  flags.add_option("--assets", options.assets, "The asset folder");
  flags.add_option("--surface", surface, "The surface in pixels, as WxH");
  flags.add_option("--answer", answers, "What the host says to a query, as CALL=TEXT");
  try {
    flags.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too; exit prints the text and gives 0. Real
    // mistakes in the flags are not caught here and go on to main.
    return flags.exit(help);
  }
  read_surface(surface, options);
  for (const std::string& answer : answers) read_answer(answer, options);
  if (!engine::holds_pictures(options.assets)) {
    throw std::runtime_error("no assets in " + options.assets.string() +
                             "; run make, or name their folder with --assets");
  }

  quillobar::Player player(options);
  return quillobar::run_script(player, std::cin, std::cout) ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  try {
    return replay(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "replay: " << error.what() << " (see --help)\n";
    return 2;
  }
}
