#pragma once
// The settings table in one SQLite file; private to platform/storage (Settings uses it).

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/storage/settings.hpp"

struct sqlite3;

namespace engine {

using SettingsEntries = std::map<std::string, Settings::Value, std::less<>>;
using SettingsKeys = std::set<std::string, std::less<>>;

class SqliteStore {
 public:
  // Opens the file as our store and reads its entries into `loaded`. A file that is not
  // our store (not SQLite, another program's database, corrupt) is moved aside and the
  // last good copy `lastGood` is restored in its place, else a fresh store starts. nullptr
  // (with a log line) when the file cannot be used at all.
  static std::unique_ptr<SqliteStore> open(const std::filesystem::path& file, const std::filesystem::path& lastGood,
                                           SettingsEntries& loaded);
  ~SqliteStore();
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  // One durable transaction: empties the table first when clearAll, then writes each key
  // of `keys` that is in `entries` and deletes the others. Empty on success, else why not.
  std::string write(bool clearAll, const SettingsEntries& entries, const SettingsKeys& keys);
  // Copies the committed store to `target` whole or not at all: written beside it, then
  // renamed over it. Empty on success, else why not.
  std::string copyTo(const std::filesystem::path& target);
  // The file or its folder refuses writes: no save can succeed.
  bool readOnly() const;

 private:
  explicit SqliteStore(sqlite3* db) : db_(db) {}
  sqlite3* db_;
};

}  // namespace engine
