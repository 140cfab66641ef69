#include "engine/services/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 64 << 20;

std::error_code last_error() { return {errno, std::generic_category()}; }

/// Closes a file descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) ::close(number_);
  }

  int number() const { return number_; }
  /// Hands the descriptor over, to be closed by its new owner.
  int release() { return std::exchange(number_, -1); }
  /// Says whether it closed cleanly.
  bool close() { return ::close(std::exchange(number_, -1)) == 0; }

 private:
  int number_;
};

bool write_all(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// Whether the name is that file's, and not a link to it.
bool names(const fs::path& path, int file) {
  struct stat held {};
  struct stat named {};
  return fstat(file, &held) == 0 && lstat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}
}  // namespace

fs::path program_folder() {
  std::error_code error;
  return fs::read_symlink("/proc/self/exe", error).parent_path();
}

std::string read_file(const fs::path& path) {
  std::error_code error;
  return read_file(path, error);
}

std::string read_file(const fs::path& path, std::error_code& error) {
  error.clear();
  // Not blocking, so that a pipe or a device at the name is turned down rather than waited on.
  Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat facts {};
  if (file.number() < 0 || fstat(file.number(), &facts) != 0) {
    error = last_error();
    return {};
  }
  if (S_ISDIR(facts.st_mode)) {
    error = std::make_error_code(std::errc::is_a_directory);
  } else if (!S_ISREG(facts.st_mode)) {
    error = std::make_error_code(std::errc::invalid_argument);
  } else if (static_cast<std::uintmax_t>(facts.st_size) > kLargestFile) {
    error = std::make_error_code(std::errc::file_too_large);
  }
  if (error) return {};

  std::string content(static_cast<std::size_t>(facts.st_size), '\0');
  std::size_t filled = 0;
  while (filled < content.size()) {
    const ssize_t got = read(file.number(), content.data() + filled, content.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = last_error();
      return {};
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  content.resize(filled);
  return content;
}

bool write_file_atomically(const fs::path& path, std::string_view content) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);

  // One draft serves every writer, so that killed ones leave no litter. They take turns by a lock
  // on the folder, which ends when it is closed or its holder dies.
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(path.parent_path().c_str()), closedir);
  if (!folder) return false;
  const int at = dirfd(folder.get());
  flock(at, LOCK_EX);

  // The draft is always a new file, so that nothing is written through a link planted at its
  // name. A draft that a killed writer left goes first; unlink takes a link, not what it leads to.
  const std::string name = path.filename();
  const std::string draft = draft_of(name);
  if (unlinkat(at, draft.c_str(), 0) != 0 && errno != ENOENT) return false;
  Descriptor file(
      openat(at, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (file.number() < 0) return false;

  if (write_all(file.number(), content) && fsync(file.number()) == 0 && file.close() &&
      renameat(at, draft.c_str(), at, name.c_str()) == 0) {
    // So that the new name outlasts a power cut too. Should this fail, the old or the new file is
    // still there whole, which is all that is promised.
    fsync(at);
    return true;
  }
  unlinkat(at, draft.c_str(), 0);
  return false;
}

fs::path draft_of(const fs::path& path) { return path.string() + ".new"; }

FolderLock::FolderLock(const fs::path& folder) : file_(folder / ".lock") {
  std::error_code error;
  fs::create_directories(folder, error);
  // A holder takes the file away as it lets go, so that the file outlives no holder but a killed
  // one. A claim on a file that has lost its name since it was opened claims nothing: so the one
  // that has the name now is tried, until the claim is on the file of that name.
  while (true) {
    // Read only, which a claim needs no more than, so that it holds in a folder that cannot be
    // written too. Not blocking, for a pipe at the name.
    Descriptor file(open(
        file_.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (file.number() < 0) return;
    if (flock(file.number(), LOCK_EX | LOCK_NB) != 0) {
      in_use_ = errno == EWOULDBLOCK;
      return;
    }
    if (names(file_, file.number())) {
      descriptor_ = file.release();
      return;
    }
  }
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : file_(std::move(other.file_)),
      descriptor_(std::exchange(other.descriptor_, -1)),
      in_use_(other.in_use_) {}

FolderLock::~FolderLock() {
  if (descriptor_ < 0) return;
  // Before the claim ends, so that no one claims a file on its way out; and only if the name is
  // still this file's, not one that another holder made after this one was taken away.
  if (names(file_, descriptor_)) unlink(file_.c_str());
  close(descriptor_);
}

}  // namespace engine
