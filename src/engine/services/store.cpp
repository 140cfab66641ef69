#include "engine/services/store.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/services/files.h"
#include "engine/services/log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;

bool is_int(const json& value) {
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

bool is_bool(const json& value) { return value.is_boolean(); }

bool has_table(const json& document, const char* name, bool (*is_value)(const json&)) {
  const auto table = document.find(name);
  return table != document.end() && table->is_object() &&
         std::all_of(table->begin(), table->end(), is_value);
}

template <class Value>
Value look_up(const std::map<std::string, Value>& table, const std::string& key) {
  const auto found = table.find(key);
  return found == table.end() ? Value{} : found->second;
}

/// Says whether the table changed.
template <class Value>
bool assign(std::map<std::string, Value>& table, const std::string& key, Value value) {
  const auto [entry, is_new] = table.try_emplace(key, value);
  return std::exchange(entry->second, value) != value || is_new;
}

}  // namespace

Store::Store(const fs::path& folder, std::optional<FolderLock> lock) {
  if (folder.empty()) return;
  if (lock) {
    lock_.emplace(std::move(*lock));
  } else {
    lock_.emplace(folder);
  }
  // Two games on one folder would each write what they hold, and the later would undo the other's
  // progress. Even reading is left alone: a damaged file is the holder's to set aside.
  if (lock_->is_in_use()) {
    warn("the game is already running on " + folder.string() + "; progress will not be kept");
    return;
  }
  file_ = folder / "progress.json";
  std::error_code error;
  const std::string content = read_file(file_, error);
  if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return;
  if (error && error != std::errc::file_too_large) {
    // It may hold everything kept so far, only out of reach for now: it must not be lost.
    warn(file_.string() + " cannot be read and is left as it is; progress will not be kept");
    file_.clear();
  } else if (!load(content)) {
    set_aside();
  }
}

int Store::get_int(const std::string& key) const { return look_up(ints_, key); }

bool Store::get_bool(const std::string& key) const { return look_up(bools_, key); }

void Store::set_int(const std::string& key, int value) { changed_ |= assign(ints_, key, value); }

void Store::set_bool(const std::string& key, bool value) { changed_ |= assign(bools_, key, value); }

void Store::save() {
  if (!std::exchange(changed_, false) || file_.empty()) return;
  std::error_code error;
  const fs::path link = fs::read_symlink(file_, error);
  if (write()) {
    // Writing through it could change any file of the user's, so the link goes; but what it led
    // to no longer hears of the game, which the user may not expect.
    if (!link.empty()) {
      warn(file_.string() + " was a link to " + link.string() + ", and is now a file of its own");
    }
  } else if (!std::exchange(warned_, true)) {
    const fs::path draft = draft_of(file_);
    const std::string in_the_way = fs::exists(fs::symlink_status(draft, error))
                                       ? ": " + draft.string() + " is in the way"
                                       : "";
    warn("cannot write in " + file_.parent_path().string() + in_the_way +
         "; progress will not be kept");
  }
}

bool Store::write() const {
  try {
    const json document{{"ints", ints_}, {"bools", bools_}};
    return write_file_atomically(file_, document.dump(2) + "\n");
  } catch (const std::exception&) {
    return false;  // such as for a key that is not UTF-8; the destructor must not throw
  }
}

bool Store::load(const std::string& content) {
  const json document = json::parse(content, nullptr, /*allow_exceptions=*/false);
  if (!has_table(document, "ints", is_int) || !has_table(document, "bools", is_bool)) return false;
  document["ints"].get_to(ints_);
  document["bools"].get_to(bools_);
  return true;
}

void Store::set_aside() {
  std::error_code error;
  fs::path refuge;
  // A link that leads nowhere holds its name too, and a rename would replace it.
  for (int number = 1; refuge.empty() || fs::exists(fs::symlink_status(refuge, error)); ++number) {
    refuge = file_.string() + ".damaged-" + std::to_string(number);
  }
  fs::rename(file_, refuge, error);
  if (error) {
    warn(file_.string() + " is damaged and cannot be moved; progress will not be kept");
    file_.clear();
  } else {
    warn(file_.string() + " was damaged and is now " + refuge.filename().string());
  }
}

}  // namespace engine
