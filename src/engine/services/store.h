#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/services/files.h"

namespace engine {

/// Whole numbers and flags that outlast the run, kept as one JSON file.
class Store {
 public:
  /// Loads the store of that folder; an empty path keeps nothing. A damaged file is set aside, and
  /// the store starts afresh. One that cannot be read is left as it is, and nothing is kept.
  ///
  /// The store holds its folder's lock for its life, and keeps nothing in a folder in use: it
  /// neither reads nor writes there, and warns. A host that must know sooner gives the lock that it
  /// took of that folder; otherwise the store takes it.
  explicit Store(const std::filesystem::path& folder,
                 std::optional<FolderLock> lock = std::nullopt);
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store() { save(); }

  /// An absent key reads as 0 or false.
  int get_int(const std::string& key) const;
  bool get_bool(const std::string& key) const;
  void set_int(const std::string& key, int value);
  void set_bool(const std::string& key, bool value);

  /// Writes the file, whole and atomically, if anything has changed. The engine calls it after each
  /// frame. A failure warns once, and play goes on. A link at the file's name is replaced, not
  /// written through, and that warns too.
  void save();

 private:
  bool write() const;
  bool load(const std::string& content);
  void set_aside();

  std::optional<FolderLock> lock_;
  std::filesystem::path file_;  ///< empty where nothing is kept
  std::map<std::string, int> ints_;
  std::map<std::string, bool> bools_;
  bool changed_ = false;
  bool warned_ = false;
};

}  // namespace engine
