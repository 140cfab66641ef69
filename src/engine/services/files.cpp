#include "engine/services/files.h"

#include <dirent.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 64 << 20;

bool write_to_disk(const fs::path& path, std::string_view content) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  return std::fclose(file) == 0 && written;
}
}  // namespace

fs::path program_folder() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).parent_path();
}

std::string read_file(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > kLargestFile) return {};

  std::string content(size, '\0');
  std::ifstream file(path, std::ios::binary);
  return file.read(content.data(), static_cast<std::streamsize>(size)) ? content : std::string();
}

bool write_file_atomically(const fs::path& path, std::string_view content) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);

  // One draft serves every writer, so that killed ones leave no litter. They take turns by a lock
  // on the folder, which ends when it is closed or its holder dies.
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(path.parent_path().c_str()), closedir);
  if (!folder) return false;
  flock(dirfd(folder.get()), LOCK_EX);

  const fs::path draft = path.string() + ".new";
  if (write_to_disk(draft, content)) {
    fs::rename(draft, path, error);
    if (!error) return true;
  }
  fs::remove(draft, error);
  return false;
}

}  // namespace engine
