#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The folder that holds the running program.
std::filesystem::path program_folder();

/// The whole content; empty if it is not a readable, regular file of a sensible size.
std::string read_file(const std::filesystem::path& path);

/// The same, saying why there is none: `error` is `no_such_file_or_directory` or `not_a_directory`
/// where no file is there, `file_too_large` past the sensible size, and otherwise tells why what
/// is there cannot be read. Never waits on a pipe or device.
std::string read_file(const std::filesystem::path& path, std::error_code& error);

/// Replaces a file so that a crash or a power cut at any moment leaves the old or the new content,
/// whole. Makes the folder if need be, never writes through a link, and says whether it all worked.
bool write_file_atomically(const std::filesystem::path& path, std::string_view content);
/// Where write_file_atomically() writes the new content before it takes the file's name. Whatever
/// lies there is removed first; what cannot be, such as a folder, stops every write.
std::filesystem::path draft_of(const std::filesystem::path& path);

/// A claim on a folder for one holder at a time, held for as long as the object lives. The system
/// lets it go however the process ends, a kill included, so a crash leaves nothing claimed.
class FolderLock {
 public:
  /// Makes the folder if need be, and claims it without waiting. Where no claim can be made, as in
  /// a folder that cannot be made, it holds nothing, and is not in use either.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  ~FolderLock();

  /// Another holds the folder: another process, or another lock in this one.
  bool is_in_use() const { return in_use_; }

 private:
  std::filesystem::path file_;
  int descriptor_ = -1;  ///< of the file that the claim is held by, or -1
  bool in_use_ = false;
};

}  // namespace engine
