#include "platform/storage/settings.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/storage/sqlite_store.hpp"
#ifdef __EMSCRIPTEN__
#include "platform/web/stored_files.hpp"
#endif

namespace engine {

// Memory holds what the file holds plus the changes since the last save: `changed` names
// every key set or deleted since, and `clearAll` says the table is to be emptied first.
struct Settings::Impl {
  std::filesystem::path file;
  std::unique_ptr<SqliteStore> store;  // null for an in-memory store or a file that failed to open
  SettingsEntries entries;
  SettingsKeys changed;
  std::vector<SettingsKeys::node_type> spareKeys;  // nodes of saved changes, reused: steady saves allocate nothing
  bool clearAll = false;
  int batches = 0;          // batches alive
  bool saveWanted = false;  // a save asked for inside them
  bool quiet = false;       // a refused write was logged; the next ones are not

  std::filesystem::path lastGood() const { return file.string() + ".backup"; }

  // Logs the first of a row of refused writes: a store that cannot be written would
  // otherwise say so at every save.
  void refused(const std::string& line) {
    if (!quiet) log().warning(line);
    quiet = true;
  }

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
    if (const auto it = entries.find(key); it != entries.end())
      it->second = std::move(value);
    else
      entries.emplace(std::string(key), std::move(value));
    markChanged(key);
  }

  void markChanged(std::string_view key) {
    if (changed.find(key) != changed.end()) return;
    if (spareKeys.empty()) {
      changed.emplace(key);
      return;
    }
    SettingsKeys::node_type node = std::move(spareKeys.back());
    spareKeys.pop_back();
    node.value().assign(key);
    changed.insert(std::move(node));
  }

  void forgetChanges() {
    while (!changed.empty()) spareKeys.push_back(changed.extract(changed.begin()));
  }
};

Settings::Settings() : impl_(std::make_unique<Impl>()) { impl_->spareKeys.reserve(64); }
Settings::~Settings() = default;

std::unique_ptr<Settings> Settings::open(const std::filesystem::path& file) {
  std::unique_ptr<Settings> settings(new Settings());
  Impl& m = *settings->impl_;
  m.file = file;
  m.store = SqliteStore::open(file, m.lastGood(), m.entries);
  if (m.store && m.store->readOnly())
    m.refused(fmt::format("settings: \"{}\" cannot be written; progress will not be saved", file.string()));
  else if (!m.entries.empty())
    settings->backup();  // a store that opened cleanly is a good copy; an empty one would replace one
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
  impl_->markChanged(key);
}

void Settings::deleteAll() {
  impl_->entries.clear();
  impl_->forgetChanges();
  impl_->clearAll = true;
}

bool Settings::save() {
  Impl& m = *impl_;
  if (m.batches > 0) {
    m.saveWanted = true;
    return true;
  }
  if (m.changed.empty() && !m.clearAll) return true;
  if (!m.file.empty()) {
    if (!m.store) {
      m.refused(fmt::format("settings: not saved: \"{}\" could not be opened", m.file.string()));
      return false;
    }
    if (const std::string error = m.store->write(m.clearAll, m.entries, m.changed); !error.empty()) {
      m.refused(fmt::format("settings: saving to \"{}\" failed: {}", m.file.string(), error));
      return false;
    }
#ifdef __EMSCRIPTEN__
    web::storedFilesChanged();
#endif
  }
  m.forgetChanges();
  m.clearAll = false;
  m.quiet = false;
  return true;
}

Settings::Batch::Batch(Settings& settings) : settings_(settings) { ++settings_.impl_->batches; }

Settings::Batch::~Batch() {
  Impl& m = *settings_.impl_;
  if (--m.batches > 0 || !m.saveWanted) return;
  m.saveWanted = false;
  settings_.save();
}

bool Settings::backup() {
  Impl& m = *impl_;
  if (!m.store) return m.file.empty();
  if (const std::string error = m.store->copyTo(m.lastGood()); !error.empty()) {
    m.refused(fmt::format("settings: keeping a copy of \"{}\" in \"{}\" failed: {}", m.file.string(),
                          m.lastGood().string(), error));
    return false;
  }
#ifdef __EMSCRIPTEN__
  web::storedFilesChanged();
#endif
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
