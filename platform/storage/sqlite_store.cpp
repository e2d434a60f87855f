#include "platform/storage/sqlite_store.hpp"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "platform/core/log.hpp"

namespace engine {
namespace {

// Marks the file as ours in the SQLite header ("RRun"); the schema version goes to user_version.
constexpr int kApplicationId = 0x5252756e;
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;
constexpr char kSqliteHeader[16] = "SQLite format 3";  // with its terminating zero, as on disk

// SQLite's own files beside a database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Null when the SQL cannot be compiled; the reason stays on the connection, so callers read
// sqlite3_errcode before running anything else on it.
Statement prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  return Statement(s);
}

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// What opening found: a usable store, a file that is not our store, or a file that cannot
// be used now (permissions, I/O, locked by another process) and must be left alone.
enum class Verdict { Ok, Broken, Unavailable };
struct Outcome {
  Verdict verdict;
  std::string reason;
};

Outcome failure(sqlite3* db, int code) {
  // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_INDEX is 779, and
  // 779 & 0xff gives 11, SQLITE_CORRUPT. Only the two codes that condemn the content lead to
  // Broken and so to moving the file; a lock or an I/O error must not.
  const int primary = code & 0xff;
  std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  if (primary == SQLITE_NOTADB) return {Verdict::Broken, "not an SQLite database"};
  if (primary == SQLITE_CORRUPT) return {Verdict::Broken, "corrupt database: " + message};
  return {Verdict::Unavailable, message};
}

// Runs a query of one integer (a pragma); the outcome says why it failed.
std::optional<long long> queryInt(sqlite3* db, const char* sql, Outcome& outcome) {
  Statement s = prepare(db, sql);
  const int rc = s ? sqlite3_step(s.get()) : sqlite3_errcode(db);
  if (rc == SQLITE_ROW) return sqlite3_column_int64(s.get(), 0);
  outcome = failure(db, rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
  return std::nullopt;
}

Outcome createSchema(sqlite3* db) {
  // All statements share one transaction, so a failure part way does not leave a file with the
  // application id but no table.
  const std::string sql = fmt::format(
      "BEGIN IMMEDIATE;"
      "PRAGMA application_id = {};"
      "PRAGMA user_version = {};"
      "CREATE TABLE settings ("
      "  key TEXT PRIMARY KEY NOT NULL,"
      "  type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
      "  value);"
      "COMMIT;",
      kApplicationId, kSchemaVersion);
  if (exec(db, sql.c_str())) return {Verdict::Ok, {}};
  Outcome out = failure(db, sqlite3_errcode(db));
  exec(db, "ROLLBACK");
  return out;
}

// One stored row as a value; nullopt when the row does not fit its type.
std::optional<Settings::Value> rowValue(sqlite3_stmt* s) {
  const std::string_view type = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
  const int storage = sqlite3_column_type(s, 2);
  if (type == "int" && storage == SQLITE_INTEGER) {
    const long long v = sqlite3_column_int64(s, 2);
    // SQLite integers have 64 bits; 2147483648 is one past the int32 range and is refused rather
    // than wrapped.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return {};
    return static_cast<std::int32_t>(v);
  }
  if (type == "float") {
    // SQLite keeps NaN as NULL.
    if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) return static_cast<float>(sqlite3_column_double(s, 2));
    return {};
  }
  if (type == "string" && storage == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
    // The byte count, not the first zero, sets the length, so a string with zero bytes inside
    // comes back whole.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 2)));
  }
  return {};
}

Outcome loadEntries(sqlite3* db, SettingsEntries& loaded) {
  Statement s = prepare(db, "SELECT key, type, value FROM settings");
  if (!s) {
    const int rc = sqlite3_errcode(db);
    // The general error at this point means the query does not fit the schema, such as a missing
    // table, so the file is Broken; other codes go through failure().
    if ((rc & 0xff) == SQLITE_ERROR) return {Verdict::Broken, "no settings table"};
    return failure(db, rc);
  }
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
    if (!keyText || !sqlite3_column_text(s.get(), 1)) continue;
    std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 0)));
    if (auto value = rowValue(s.get()))
      loaded.insert_or_assign(std::move(key), std::move(*value));
    else
      log().warning(fmt::format("settings: ignoring stored key \"{}\": its value does not fit its type", key));
  }
  if (rc != SQLITE_DONE) {
    // Rows read before the error are dropped, so the caller does not work with half the settings.
    loaded.clear();
    return failure(db, rc);
  }
  return {Verdict::Ok, {}};
}

// Tells whether the open database is our store and reads it; creates the schema in an empty file.
Outcome inspect(sqlite3* db, bool emptyFile, SettingsEntries& loaded) {
  Outcome out{Verdict::Ok, {}};
  const auto appId = queryInt(db, "PRAGMA application_id", out);
  if (!appId) return out;
  const auto pages = queryInt(db, "PRAGMA page_count", out);
  if (!pages) return out;
  // SQLite reads a file shorter than a page as an empty database: only a truly empty one is.
  if (*pages == 0) return emptyFile ? createSchema(db) : Outcome{Verdict::Broken, "not an SQLite database"};
  // Checked after the page count, since a brand new file still has id 0 and would be taken for
  // another program's.
  if (*appId != kApplicationId) return {Verdict::Broken, "an SQLite database of another program"};
  const auto version = queryInt(db, "PRAGMA user_version", out);
  if (!version) return out;
  if (*version != kSchemaVersion)
    return {Verdict::Broken, fmt::format("settings schema version {}, expected {}", *version, kSchemaVersion)};

  Statement check = prepare(db, "PRAGMA quick_check");
  const int rc = check ? sqlite3_step(check.get()) : sqlite3_errcode(db);
  if (rc != SQLITE_ROW) return failure(db, rc);
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  if (!verdict || std::string_view(verdict) != "ok") return {Verdict::Broken, "corrupt database: it fails SQLite's quick check"};
  return loadEntries(db, loaded);
}

// Whether the file is absent or empty; nullopt when it is there but does not start like SQLite.
std::optional<bool> emptyOrSqlite(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return true;  // absent, or unreadable: SQLite's open will say which
  // Zero-filled, so a short file is compared with defined bytes: the 5 bytes "hello" do not match,
  // while the 15 characters of the header without their zero do, and inspect then rejects them by
  // the page count.
  char header[sizeof kSqliteHeader] = {};
  in.read(header, sizeof header);
  if (in.gcount() == 0) return true;
  if (std::memcmp(header, kSqliteHeader, sizeof header) != 0) return std::nullopt;
  return false;
}

Outcome openDb(const std::filesystem::path& file, Db& db, SettingsEntries& loaded) {
  const std::optional<bool> emptyFile = emptyOrSqlite(file);
  if (!emptyFile) return {Verdict::Broken, "not an SQLite database"};
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands back a connection even when opening fails, so it is owned before rc is
  // looked at and gets closed either way.
  db.reset(raw);
  if (rc != SQLITE_OK) return failure(raw, rc);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // The default rollback journal with a full sync: a commit is on disk when it returns.
  if (!exec(raw, "PRAGMA journal_mode = DELETE") || !exec(raw, "PRAGMA synchronous = FULL"))
    return failure(raw, sqlite3_errcode(raw));
  Outcome out = inspect(raw, *emptyFile, loaded);
  if (out.verdict != Verdict::Ok) db.reset();
  return out;
}

// rename() that never replaces an existing file.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifndef __EMSCRIPTEN__  // the browser's file system has no renameat2: the check below
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  std::error_code ec;  // a file system without RENAME_NOREPLACE
  if (std::filesystem::exists(to, ec) || ec) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// Moves the file and its SQLite companions to "<name>.broken-<UTC time>" (a free name).
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& error) {
  const std::string stem = fmt::format("{}.broken-{:%Y%m%d-%H%M%S}", file.string(), fmt::gmtime(std::time(nullptr)));
  std::filesystem::path target;
  // Tries the plain stem, then "-2" up to "-100". Only a taken name leads to the next try; another
  // error, or the hundredth taken name, gives up.
  for (int n = 1;; ++n) {
    target = n == 1 ? stem : fmt::format("{}-{}", stem, n);
    if (renameNoReplace(file, target)) break;
    if (errno != EEXIST || n == 100) {
      error = std::generic_category().message(errno);
      return std::nullopt;
    }
  }
  // The companions must go too: SQLite would take a journal left at the old name for the fresh
  // database's own and could roll it back into it.
  for (const char* suffix : kCompanionSuffixes) {
    std::filesystem::path companion = file.string() + suffix;
    std::error_code ec;
    if (!std::filesystem::exists(companion, ec)) continue;
    if (!renameNoReplace(companion, target.string() + suffix)) {
      error = fmt::format("moved it to \"{}\" but not \"{}\": {}", target.string(), companion.string(),
                          std::generic_category().message(errno));
      return std::nullopt;
    }
  }
  return target;
}

// fsync of a file or a folder by path; a rename is on disk once its folder is synced.
void syncPath(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (fd < 0) return;
  fsync(fd);
  ::close(fd);
}

// Copies the database `from` to `target` through "<target>.tmp", renamed once complete.
std::string writeCopy(sqlite3* from, const std::filesystem::path& target) {
  const std::filesystem::path temp = target.string() + ".tmp";
  std::error_code ec;
  std::filesystem::remove(temp, ec);  // a copy a kill cut short
  for (const char* suffix : kCompanionSuffixes) std::filesystem::remove(temp.string() + suffix, ec);
  std::string error;
  {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db copy(raw);
    if (rc != SQLITE_OK) return raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    // No journal: an unfinished copy is never renamed into place.
    exec(raw, "PRAGMA journal_mode = OFF");
    sqlite3_backup* backup = sqlite3_backup_init(raw, "main", from, "main");
    if (!backup) {
      error = sqlite3_errmsg(raw);
    } else {
      const int step = sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
      if (step != SQLITE_DONE) error = sqlite3_errstr(step);
    }
  }
  if (error.empty()) {
    syncPath(temp, 0);
    if (std::rename(temp.c_str(), target.c_str()) != 0) error = std::generic_category().message(errno);
  }
  if (!error.empty()) {
    std::filesystem::remove(temp, ec);
    return error;
  }
  syncPath(target.parent_path().empty() ? "." : target.parent_path(), O_DIRECTORY);
  return {};
}

// Puts the last good copy in place of the (moved) store; its time in UTC, or nullopt and
// why not (empty when there is no copy).
std::optional<std::string> restoreLastGood(const std::filesystem::path& lastGood, const std::filesystem::path& file,
                                           std::string& why) {
  struct stat info {};
  if (stat(lastGood.c_str(), &info) != 0 || info.st_size == 0) return std::nullopt;
  Db copy;
  SettingsEntries unused;
  const Outcome out = openDb(lastGood, copy, unused);
  if (out.verdict != Verdict::Ok) {
    why = out.reason;
    return std::nullopt;
  }
  why = writeCopy(copy.get(), file);
  if (!why.empty()) return std::nullopt;
  return fmt::format("{:%Y-%m-%d %H:%M:%S} UTC", fmt::gmtime(info.st_mtime));
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& file, const std::filesystem::path& lastGood,
                                               SettingsEntries& loaded) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    log().error(fmt::format("settings: cannot create the folder \"{}\": {}; settings will not be saved",
                            file.parent_path().string(), ec.message()));
    return nullptr;
  }

  Db db;
  Outcome out = openDb(file, db, loaded);
  if (out.verdict == Verdict::Broken) {
    std::string error;
    const auto moved = moveAside(file, error);
    if (!moved) {
      log().error(fmt::format("settings: \"{}\" is not a settings store ({}) and could not be moved aside: {}; "
                              "settings will not be saved",
                              file.string(), out.reason, error));
      return nullptr;
    }
    std::string why;
    const std::string broken = fmt::format("settings: \"{}\" is not a settings store ({}); moved it to \"{}\"",
                                           file.string(), out.reason, moved->string());
    if (const auto when = restoreLastGood(lastGood, file, why))
      log().warning(fmt::format("{} and restored the last good copy \"{}\" of {}", broken, lastGood.string(), *when));
    else if (!why.empty())
      log().warning(fmt::format("{} and started a fresh store: the last good copy \"{}\" could not be used ({})", broken,
                                lastGood.string(), why));
    else
      log().warning(broken + " and started a fresh store");
    out = openDb(file, db, loaded);
  }
  if (out.verdict != Verdict::Ok) {
    log().error(fmt::format("settings: cannot open \"{}\": {}; settings will not be saved", file.string(), out.reason));
    return nullptr;
  }
  return std::unique_ptr<SqliteStore>(new SqliteStore(db.release()));
}

SqliteStore::~SqliteStore() { sqlite3_close_v2(db_); }

std::string SqliteStore::copyTo(const std::filesystem::path& target) { return writeCopy(db_, target); }

bool SqliteStore::readOnly() const {
  if (sqlite3_db_readonly(db_, "main") == 1) return true;
  const char* name = sqlite3_db_filename(db_, "main");
  const std::filesystem::path folder = std::filesystem::path(name ? name : "").parent_path();
  return access(folder.empty() ? "." : folder.c_str(), W_OK) != 0;  // no journal can be made there
}

std::string SqliteStore::write(bool clearAll, const SettingsEntries& entries, const SettingsKeys& keys) {
  Statement upsert = prepare(db_, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)");
  Statement remove = prepare(db_, "DELETE FROM settings WHERE key = ?1");
  bool ok = upsert && remove && exec(db_, "BEGIN IMMEDIATE");
  const bool began = ok;
  if (ok && clearAll) ok = exec(db_, "DELETE FROM settings");
  for (auto key = keys.begin(); ok && key != keys.end(); ++key) {
    const auto entry = entries.find(*key);
    // A noted key without an entry was deleted in memory, so its row goes; deleting a row that is
    // not there is no error.
    sqlite3_stmt* s = entry == entries.end() ? remove.get() : upsert.get();
    // The two statements are reused for all keys, and a stepped statement refuses new bindings
    // until it is reset.
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key->data(), static_cast<int>(key->size()), SQLITE_TRANSIENT);
    if (entry != entries.end()) {
      const Settings::Value& value = entry->second;
      if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_text(s, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(s, 3, *i);
      } else if (const auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_text(s, 2, "float", -1, SQLITE_STATIC);
        // Every float fits a double exactly, so the cast back in rowValue gives the same number;
        // NaN is stored as NULL.
        sqlite3_bind_double(s, 3, static_cast<double>(*f));
      } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(s, 2, "string", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
    }
    ok = sqlite3_step(s) == SQLITE_DONE;
  }
  if (ok && exec(db_, "COMMIT")) return {};
  // The message is taken before ROLLBACK can replace it. A failed COMMIT lands here too, so the
  // table is left as it was and the same keys can be written again.
  std::string error = sqlite3_errmsg(db_);
  if (began) exec(db_, "ROLLBACK");
  return error;
}

}  // namespace engine
