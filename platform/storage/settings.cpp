/*
 * Keeps typed values by key in memory and writes them to an SQLite file only when save() is
 * called. open() fills the map from the store; getters read that map alone, while setters and
 * deletes change it and note the touched keys. save() hands the map, the notes and the clear flag
 * to the store, and drops the notes once the write succeeds. The last part picks the folder for
 * user data.
 */
#include "platform/storage/settings.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/storage/sqlite_store.hpp"

namespace engine {

// Memory holds what the file holds plus the changes since the last save: `changed` names
// every key set or deleted since, and `clearAll` says the table is to be emptied first.
struct Settings::Impl {
  std::filesystem::path file;
  std::unique_ptr<SqliteStore> store;  // null for an in-memory store or a file that failed to open
  SettingsEntries entries;
  SettingsKeys changed;
  bool clearAll = false;

  template <typename T>
  T get(std::string_view key, T fallback) const {
    const auto it = entries.find(key);
    if (it == entries.end()) return fallback;
    // The held type must match exactly: an int 3 read through getFloat gives the fallback, not
    // 3.0.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
  }

  void set(std::string_view key, Value value) {
    entries.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
  }
};

Settings::Settings() : impl_(std::make_unique<Impl>()) {}
Settings::~Settings() = default;

std::unique_ptr<Settings> Settings::open(const std::filesystem::path& file) {
  std::unique_ptr<Settings> settings(new Settings());
  settings->impl_->file = file;
  // Loaded entries are not noted as changed, so a save() right after opening writes nothing. With
  // a null store the settings still work in memory, and save() fails once there is a change to
  // write.
  settings->impl_->store = SqliteStore::open(file, settings->impl_->entries);
  return settings;
}

std::unique_ptr<Settings> Settings::inMemory() { return std::unique_ptr<Settings>(new Settings()); }

std::int32_t Settings::getInt(std::string_view key, std::int32_t fallback) const { return impl_->get(key, fallback); }
float Settings::getFloat(std::string_view key, float fallback) const { return impl_->get(key, fallback); }

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
  return impl_->get(key, std::string(fallback));
}

void Settings::setInt(std::string_view key, std::int32_t value) { impl_->set(key, value); }
void Settings::setFloat(std::string_view key, float value) { impl_->set(key, value); }
void Settings::setString(std::string_view key, std::string_view value) { impl_->set(key, std::string(value)); }

bool Settings::has(std::string_view key) const { return impl_->entries.find(key) != impl_->entries.end(); }

void Settings::deleteKey(std::string_view key) {
  const auto it = impl_->entries.find(key);
  if (it != impl_->entries.end()) impl_->entries.erase(it);
  // Noted even though the entry is gone or was not there: a noted key without an entry is what
  // makes the store delete its row.
  impl_->changed.emplace(key);
}

void Settings::deleteAll() {
  impl_->entries.clear();
  // Earlier notes are not needed, since the whole table gets emptied; keys set after this are
  // noted anew and written after the emptying.
  impl_->changed.clear();
  impl_->clearAll = true;
}

bool Settings::save() {
  Impl& m = *impl_;
  if (m.changed.empty() && !m.clearAll) return true;
  if (!m.file.empty()) {
    if (!m.store) {
      log().error(fmt::format("settings: not saved: \"{}\" could not be opened", m.file.string()));
      return false;
    }
    if (const std::string error = m.store->write(m.clearAll, m.entries, m.changed); !error.empty()) {
      log().error(fmt::format("settings: saving to \"{}\" failed: {}", m.file.string(), error));
      return false;
    }
  }
  // Reached only without an error, so a failed save keeps its notes and the next save() tries them
  // again.
  m.changed.clear();
  m.clearAll = false;
  return true;
}

const std::map<std::string, Settings::Value, std::less<>>& Settings::entries() const { return impl_->entries; }
const std::filesystem::path& Settings::file() const { return impl_->file; }

namespace {

std::filesystem::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // An unset or empty HOME falls back to the user database, then to the current folder.
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
  return ".";
}

}  // namespace

std::filesystem::path dataFolder(const std::filesystem::path& override) {
  if (!override.empty()) return override;
  // Relative values of XDG_DATA_HOME are invalid and ignored, as the base-directory rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "railrun";
  return homeFolder() / ".local" / "share" / "railrun";
}

}  // namespace engine
