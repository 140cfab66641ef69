/*
 * Makes a uniquely named folder under the system's temporary directory when constructed, and
 * deletes it with all it holds when destroyed.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace quillobar {

/// A new, empty folder that is removed again.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quillobar-XXXXXX";
    // mkdtemp writes the unique letters over the six X's, so it needs the string's own writable
    // buffer.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code error;
    // Given an error code, remove_all does not throw for a file it cannot delete, which in a
    // destructor would end the program.
    std::filesystem::remove_all(path_, error);
  }

  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, std::string_view content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace quillobar
