#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "app/game_application.h"
#include "engine/services/assets.h"
#include "engine/services/files.h"
#include "engine/services/log.h"
#include "hosts/desktop/desktop_host.h"

namespace {
namespace fs = std::filesystem;

constexpr int kCannotStart = 1;
constexpr int kBadFlags = 2;

fs::path path_in(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

/// By the XDG rules, under which a relative path does not count.
fs::path users_data_folder() {
  if (const fs::path data = path_in("XDG_DATA_HOME"); data.is_absolute()) return data / "quillobar";
  if (const fs::path home = path_in("HOME"); !home.empty()) return home / ".local/share/quillobar";
  return {};
}

int play(int argc, char** argv) {
  quillobar::DesktopHost::Folders folders{.assets = engine::program_folder() / "assets",
                                          .data = users_data_folder()};
  CLI::App flags("Quillobar: look after a mother and her baby. Play with the mouse or by touch.");
  flags.add_option("--data", folders.data, "Where progress is kept")
      ->type_name("DIR")
      ->capture_default_str();
  flags.add_option("--assets", folders.assets, "Where the pictures and sounds are")
      ->type_name("DIR")
      ->capture_default_str();
  try {
    flags.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return flags.exit(help);
  }

  if (!engine::holds_pictures(folders.assets)) {
    throw std::runtime_error("no assets in " + folders.assets.string() +
                             "; run make, or name their folder with --assets");
  }
  quillobar::DesktopHost host(quillobar::load_library(), folders);
  if (folders.data.empty()) engine::warn("progress will not be kept; name a folder with --data");
  host.run();
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return play(argc, argv);
  } catch (const CLI::ParseError& error) {
    std::cerr << "quillobar: " << error.what() << " (see --help)\n";
    return kBadFlags;
  } catch (const std::exception& error) {
    std::cerr << "quillobar: " << error.what() << '\n';
    return kCannotStart;
  }
}
