/*
 * Exercises the settings store against real SQLite files in a temporary folder made for the
 * running test. The usual path is to open a store, change keys in memory, call save, close, then
 * open the same path again and compare; values seen only through the still open store say nothing
 * about the disk. Damage tests rewrite the file's bytes between two opens and then look at the
 * restored values, the files moved aside and the log. That log is shared state, so tests clear it
 * just before the step whose messages they count. The last test covers how the data folder is
 * picked from environment variables.
 */
#include "platform/storage/settings.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string rather than an error, so comparisons need
// one side known to hold data.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  // Opening for output truncates, so writing fewer bytes really shortens the file. The temporary
  // stream closes at the end of this statement, so the bytes are in place for the next open.
  std::ofstream(file, std::ios::binary) << bytes;
}

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    // mkdtemp replaces the X characters in place, so it needs a writable string of its own. The
    // "prefs" level is left uncreated: tests that open straight away also show that opening makes
    // it.
    std::string pattern = (fs::path(::testing::TempDir()) / "settings-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    file = folder / "prefs" / "settings.db";
    log().setEcho(false);
    // Lines left by an earlier test would otherwise satisfy or spoil the log checks of this one.
    log().clear();
  }
  ~SettingsTest() override { fs::remove_all(folder); }

  // Opens a further store on the same path and does not close one a test still holds. End its
  // scope or reset it first when the test is about closing.
  std::unique_ptr<Settings> reopen() { return Settings::open(file); }

  // Files that opening moved aside, beside the store.
  std::vector<fs::path> movedAside() const {
    std::vector<fs::path> found;
    // The iterator throws if the parent folder is missing, so call this only after an open or an
    // explicit create. Searching backwards from position 0 makes rfind a plain "starts with" test.
    for (const auto& e : fs::directory_iterator(file.parent_path()))
      if (e.path().filename().string().rfind("settings.db.broken-", 0) == 0) found.push_back(e.path());
    return found;
  }

  fs::path folder;
  fs::path file;
};

TEST_F(SettingsTest, AllThreeTypesSurviveCloseAndReopen) {
  // The zero byte is appended as a char because a literal would be cut there. Used as both key and
  // value, this string survives only if text is stored by length and kept apart from the SQL.
  const std::string awkward = std::string("it's \"quoted\"; DROP TABLE settings; --") + '\0' + "tail";
  {
    auto s = reopen();
    s->setInt("coins", 1234);
    s->setInt("min", std::numeric_limits<std::int32_t>::min());
    s->setInt("max", std::numeric_limits<std::int32_t>::max());
    s->setFloat("volume", 0.1f);
    s->setFloat("whole", 3.0f);
    s->setFloat("far", std::numeric_limits<float>::infinity());
    // SQLite turns a NaN bound as a double into NULL, so this value needs handling that ordinary
    // floats do not.
    s->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    s->setString("name", "Đường sắt");
    s->setString("empty", "");
    s->setString(awkward, awkward);
    EXPECT_TRUE(s->save());
  }
  auto s = reopen();
  EXPECT_EQ(s->getInt("coins"), 1234);
  EXPECT_EQ(s->getInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(s->getInt("max"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(s->getFloat("volume"), 0.1f);
  EXPECT_EQ(s->getFloat("whole"), 3.0f);
  EXPECT_EQ(s->getInt("whole", -1), -1) << "a float that happens to be whole stays a float";
  EXPECT_EQ(s->getFloat("far"), std::numeric_limits<float>::infinity());
  // NaN is unequal to itself, hence isnan. The fallback of 1 makes a lost key fail here.
  EXPECT_TRUE(std::isnan(s->getFloat("nan", 1.0f)));
  EXPECT_EQ(s->getString("name"), "Đường sắt");
  EXPECT_TRUE(s->has("empty"));
  EXPECT_EQ(s->getString("empty", "fallback"), "");
  EXPECT_EQ(s->getString(awkward), awkward);
  EXPECT_EQ(s->entries().size(), 10u);
  EXPECT_EQ(s->file(), file);
}

TEST_F(SettingsTest, AKeyOfAnotherTypeReadsTheFallback) {
  {
    auto s = reopen();
    s->setInt("i", 7);
    s->setFloat("f", 2.5f);
    s->setString("s", "12");
    // The mismatch is checked here in memory and again after reopening, so the type has to be
    // written with the value.
    EXPECT_EQ(s->getFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(s->getString("i", "none"), "none");
    EXPECT_TRUE(s->save());
  }
  auto s = reopen();
  EXPECT_EQ(s->getFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(s->getString("i", "none"), "none");
  EXPECT_EQ(s->getInt("f", -1), -1);
  // The text "12" would parse as a number; reading -1 shows that no conversion is tried.
  EXPECT_EQ(s->getInt("s", -1), -1);
  EXPECT_EQ(s->getInt("missing", 42), 42);
  s->setString("i", "now a string");  // a key may change its type
  EXPECT_EQ(s->getInt("i", -1), -1);
  EXPECT_EQ(s->getString("i"), "now a string");
}

// Follows one file through four opens. After the first, the disk holds b = 2 and c = 1: the last
// set and the last delete came after the final save and are dropped on close.
TEST_F(SettingsTest, OnlySavedChangesReachTheDisk) {
  {
    auto s = reopen();
    for (const char* key : {"a", "b", "c"}) s->setInt(key, 1);
    EXPECT_TRUE(s->save());
    s->deleteKey("a");
    s->setInt("b", 2);
    EXPECT_TRUE(s->save());
    s->setInt("unsaved", 1);
    s->deleteKey("c");
  }
  {
    auto s = reopen();
    EXPECT_FALSE(s->has("a"));
    EXPECT_EQ(s->getInt("b"), 2);
    EXPECT_TRUE(s->has("c")) << "a delete without save stays in memory";
    EXPECT_FALSE(s->has("unsaved"));
    s->deleteAll();
    EXPECT_FALSE(s->has("b"));
  }
  {
    auto s = reopen();
    EXPECT_EQ(s->entries().size(), 2u) << "deleteAll without save stays in memory";
    // The clearing must take effect before the new key is written in the same save; the other way
    // round "after" would vanish too.
    s->deleteAll();
    s->setString("after", "x");
    EXPECT_TRUE(s->save());
  }
  auto s = reopen();
  ASSERT_EQ(s->entries().size(), 1u);
  EXPECT_EQ(s->getString("after"), "x");
}

// Each save's changes are the keys set since the last one, short or long, whichever keys
// the saves before it wrote.
TEST_F(SettingsTest, EverySaveWritesTheKeysSetSinceTheLastOne) {
  // The values count up over the rounds: a=1, b=2, the long key=3, c=4, d=5, e=6, f=7, then b=8.
  // That leaves seven keys, with b holding its second value.
  const std::vector<std::vector<std::string>> rounds = {
      {"a", "b"}, {"a key far longer than a short string holds", "c"}, {"d", "e", "f"}, {"b"}};
  {
    // One store stays open for the four rounds, so anything it carries over from one save to the
    // next is put to the test.
    auto s = reopen();
    int value = 0;
    for (const auto& keys : rounds) {
      for (const std::string& key : keys) s->setInt(key, ++value);
      ASSERT_TRUE(s->save());
    }
  }
  auto s = reopen();
  // Replays the same numbering, so a repeated key ends with its latest value.
  int value = 0;
  std::map<std::string, int> expected;
  for (const auto& keys : rounds)
    for (const std::string& key : keys) expected[key] = ++value;
  for (const auto& [key, v] : expected) EXPECT_EQ(s->getInt(key), v) << key;
  EXPECT_EQ(s->entries().size(), expected.size());
}

TEST_F(SettingsTest, ASavedValueSurvivesSigkillRightAfterSave) {
  // The child opens the store itself after the fork, since an SQLite connection must not be
  // carried across one.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto s = reopen();
    s->setInt("coins", 987);
    s->setString("board", "hover");
    if (!s->save()) _exit(1);
    s->setInt("coins", 0);  // never saved
    // SIGKILL cannot be caught, so no destructor runs and nothing gets a chance to flush. Only
    // what save had already committed can be found by the parent.
    raise(SIGKILL);
    _exit(2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child whose save failed leaves through _exit(1) and is caught here, before the values are
  // compared.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
  auto s = reopen();
  EXPECT_EQ(s->getInt("coins"), 987);
  EXPECT_EQ(s->getString("board"), "hover");
  EXPECT_TRUE(movedAside().empty());
}

TEST_F(SettingsTest, ARefusedSaveKeepsItsChangesForTheNextSave) {
  auto s = reopen();
  s->setInt("coins", 1);
  ASSERT_TRUE(s->save());

  sqlite3* other = nullptr;  // another process holding the file's write lock
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  s->setInt("coins", 2);
  // Deleting a key that was never set puts a harmless delete among the changes held back.
  s->deleteKey("gone");
  EXPECT_FALSE(s->save());
  EXPECT_TRUE(log().contains(fmt::format("saving to \"{}\" failed", file.string())));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // Nothing is set again before this call, so the 2 can only come from the changes kept by the
  // refused save.
  EXPECT_TRUE(s->save());
  s.reset();
  EXPECT_EQ(reopen()->getInt("coins"), 2);
}

// Makes an SQLite database of another program, or ours with a page overwritten.
std::string sqliteFile(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  // Closed before the bytes are read, so that the file is complete and no connection is open when
  // the store under test opens it.
  sqlite3_close(db);
  return readBytes(file);
}

TEST_F(SettingsTest, AFileThatIsNotOurStoreIsMovedAsideAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    std::function<std::string()> make;  // writes the file, returns its bytes
  };
  const Case cases[] = {
      {"garbage", [&] { writeBytes(file, "this is not a database\n"); return readBytes(file); }},
      {"short garbage", [&] { writeBytes(file, "x"); return readBytes(file); }},
      {"another program's database",
       [&] { return sqliteFile(file, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);"); }},
      {"our store, corrupt",
       [&] {
         {
           // This store was opened only once, when it was new, so there is no last good copy yet.
           // That is why the corrupt case ends in a fresh store and not in a restore.
           auto s = reopen();
           for (int i = 0; i < 50; ++i) s->setString("key" + std::to_string(i), std::string(40, 'v'));
           EXPECT_TRUE(s->save());
         }
         std::string bytes = readBytes(file);
         EXPECT_GE(bytes.size(), 3u * 4096);
         // The first page, which holds the SQLite header, stays intact. The file still looks like
         // a database, and the damage shows only when the content is examined.
         for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = '\xff';  // the table's root page
         writeBytes(file, bytes);
         return bytes;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the previous case moved aside, so that exactly one such file is expected. The
    // folder is made again because writing a file does not create its parent.
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    log().clear();
    const std::string original = c.make();

    auto s = reopen();
    const auto moved = movedAside();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(readBytes(moved[0]), original);
    EXPECT_TRUE(log().contains(fmt::format("\"{}\" is not a settings store", file.string())));
    EXPECT_TRUE(log().contains(fmt::format("moved it to \"{}\"", moved[0].string())));
    for (const auto& line : log().lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_TRUE(s->entries().empty());
    s->setInt("fresh", 1);
    EXPECT_TRUE(s->save());
    s.reset();
    EXPECT_EQ(reopen()->getInt("fresh"), 1);
    EXPECT_EQ(movedAside().size(), 1u) << "the fresh store is ours";
  }
}

TEST_F(SettingsTest, AMovedAsideFileIsNeverOverwritten) {
  fs::create_directories(file.parent_path());
  // Three bad files follow one another quickly and must get three different names. Contents are
  // compared as a set, so directory order does not matter and an overwritten file shows up as a
  // missing element.
  for (const char* bytes : {"first garbage", "second garbage", "third garbage"}) {
    writeBytes(file, bytes);
    reopen();
  }
  std::set<std::string> kept;
  for (const auto& path : movedAside()) kept.insert(readBytes(path));
  EXPECT_EQ(kept, (std::set<std::string>{"first garbage", "second garbage", "third garbage"}));
}

TEST_F(SettingsTest, AFileThatCannotBeOpenedIsLeftAloneAndSaveFails) {
  fs::create_directories(file);  // a folder where the store should be
  writeBytes(file / "keep.txt", "mine");
  auto s = reopen();
  EXPECT_TRUE(log().contains("cannot open"));
  s->setInt("coins", 5);
  EXPECT_EQ(s->getInt("coins"), 5) << "values still live in memory";
  // Cleared so that the message checked below comes from save and not from the failed open.
  log().clear();
  EXPECT_FALSE(s->save());
  EXPECT_TRUE(log().contains(fmt::format("not saved: \"{}\"", file.string())));
  EXPECT_EQ(readBytes(file / "keep.txt"), "mine");
  EXPECT_TRUE(movedAside().empty());
}

TEST_F(SettingsTest, AnInMemoryStoreSavesNowhere) {
  auto s = Settings::inMemory();
  s->setInt("coins", 3);
  EXPECT_TRUE(s->save());
  EXPECT_TRUE(s->file().empty());
  EXPECT_EQ(s->getInt("coins"), 3);
}

TEST_F(SettingsTest, ABatchCommitsOnceAtTheEndOfTheOutermost) {
  auto s = reopen();
  s->setInt("coin", 1000);
  ASSERT_TRUE(s->save());
  {
    Settings::Batch purchase(*s);
    s->setInt("coin", 700);
    // Inside a batch, save returns true although nothing is written yet; it only marks the batch
    // as having something to commit.
    EXPECT_TRUE(s->save());
    {
      Settings::Batch inner(*s);
      s->setInt("van", 1);
      EXPECT_TRUE(s->save());
    }
    // Reads through a second store on the same file, because s itself already answers 700.
    EXPECT_EQ(reopen()->getInt("coin"), 1000) << "nothing reaches the disk before the outermost batch ends";
    EXPECT_FALSE(reopen()->has("van"));
  }
  auto after = reopen();
  EXPECT_EQ(after->getInt("coin"), 700);
  EXPECT_EQ(after->getInt("van"), 1);
  {
    Settings::Batch unsaved(*s);
    // From here memory and disk differ: s holds 1 while the file keeps 700.
    s->setInt("coin", 1);  // no save asked for: the batch does not save it either
  }
  EXPECT_EQ(reopen()->getInt("coin"), 700);
}

// Writes a store with `coin` and closes it; the next open keeps it as the last good copy.
void storeCoins(const std::function<std::unique_ptr<Settings>()>& open, int coin) {
  // The opener is passed in because a free function cannot reach the fixture's protected reopen.
  auto s = open();
  s->setInt("coin", coin);
  // Bulk that makes cutting the file in half lose real data; key39 is the last one written and is
  // checked after a restore.
  for (int i = 0; i < 40; ++i) s->setString("key" + std::to_string(i), std::string(60, 'v'));
  EXPECT_TRUE(s->save());
}

// The order of opens decides the result. The first open finds nothing to copy and saves 1000, the
// second copies that and then saves 800, and the third meets the damage and goes back to 1000.
TEST_F(SettingsTest, AStoreCutShortIsRestoredFromItsLastGoodCopy) {
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
  };
  const Case cases[] = {
      {"cut to half", [](std::string& b) { b.resize(b.size() / 2); }},
      {"cut within the first page", [](std::string& b) { b.resize(100); }},
      {"overwritten", [](std::string& b) { b.assign("not a database any more"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file.parent_path());
    storeCoins([this] { return reopen(); }, 1000);
    {
      auto s = reopen();  // a clean open: it keeps the copy
      s->setInt("coin", 800);  // saved after the copy was taken: lost with the store
      EXPECT_TRUE(s->save());
    }
    std::string bytes = readBytes(file);
    c.damage(bytes);
    writeBytes(file, bytes);
    log().clear();

    auto s = reopen();
    EXPECT_EQ(s->getInt("coin"), 1000) << "the copy taken at the last clean open";
    EXPECT_EQ(s->getString("key39"), std::string(60, 'v'));
    // Moving the damaged file aside and restoring the copy are told together in a single line.
    ASSERT_EQ(log().lines().size(), 1u);
    const std::string& line = log().lines().front();
    EXPECT_NE(line.find(fmt::format("restored the last good copy \"{}.backup\" of 20", file.string())), std::string::npos)
        << line;
    EXPECT_EQ(movedAside().size(), 1u) << "the damaged store is kept";
    s->setInt("coin", 1);
    EXPECT_TRUE(s->save());
    EXPECT_EQ(reopen()->getInt("coin"), 1) << "the restored store is the store";
  }
}

TEST_F(SettingsTest, AZeroLengthStoreStaysAFreshStoreAndKeepsTheCopy) {
  storeCoins([this] { return reopen(); }, 1000);
  reopen();  // keeps the copy
  // Taken before the open under test, so that a copy rewritten by that open would differ.
  const std::string copy = readBytes(file.string() + ".backup");
  writeBytes(file, "");
  log().clear();
  auto s = reopen();
  EXPECT_TRUE(s->entries().empty());
  EXPECT_TRUE(log().lines().empty());
  EXPECT_EQ(readBytes(file.string() + ".backup"), copy) << "an empty store is not a good copy";
}

TEST_F(SettingsTest, AnUnusableCopyIsSaidAndAFreshStoreStarts) {
  storeCoins([this] { return reopen(); }, 1000);
  // Both the store and its copy are bad here, so there is nothing to restore, and one log line has
  // to say so.
  writeBytes(file.string() + ".backup", "garbage");
  writeBytes(file, "garbage too");
  log().clear();
  auto s = reopen();
  EXPECT_TRUE(s->entries().empty());
  ASSERT_EQ(log().lines().size(), 1u);
  EXPECT_NE(log().lines().front().find("started a fresh store: the last good copy"), std::string::npos)
      << log().lines().front();
}

TEST_F(SettingsTest, BackupCopiesWhatIsCommittedAndLeavesNoTemporaryFile) {
  auto s = reopen();
  s->setInt("coin", 5);
  ASSERT_TRUE(s->save());
  s->setInt("coin", 6);  // not saved: not in the copy
  ASSERT_TRUE(s->backup());
  EXPECT_FALSE(fs::exists(file.string() + ".backup.tmp"));
  // The copy is a complete store that opens like any other. It holds 5, the committed value, and
  // not the 6 in memory.
  EXPECT_EQ(Settings::open(file.string() + ".backup")->getInt("coin"), 5);
  EXPECT_TRUE(Settings::inMemory()->backup());
}

TEST_F(SettingsTest, RefusedSavesAreLoggedOnceUntilOneSucceeds) {
  auto s = reopen();
  s->setInt("coin", 1);
  ASSERT_TRUE(s->save());
  // SQLite keeps its rollback journal under this name, and a folder there stops it from creating
  // the file. The store can still be read while writes fail.
  fs::create_directories(file.string() + "-journal");  // no rollback journal can be made: every save fails
  log().clear();
  for (int i = 0; i < 24; ++i) {
    s->setInt("coin", i);
    EXPECT_FALSE(s->save());
  }
  // A failed backup in the same run of refusals adds no line of its own.
  EXPECT_FALSE(s->backup());
  ASSERT_EQ(log().lines().size(), 1u);
  EXPECT_TRUE(log().contains(fmt::format("saving to \"{}\" failed", file.string())));
  fs::remove(file.string() + "-journal");
  // Success ends the run of refusals, so the failure after it is logged again and the count goes
  // from one to two.
  EXPECT_TRUE(s->save());
  fs::create_directories(file.string() + "-journal");
  s->setInt("coin", 99);
  EXPECT_FALSE(s->save());
  EXPECT_EQ(log().lines().size(), 2u) << "a new row of refusals is told again";
  fs::remove(file.string() + "-journal");
}

TEST_F(SettingsTest, AStoreThatCannotBeWrittenSaysSoOnceAtOpen) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  storeCoins([this] { return reopen(); }, 1000);
  // The folder loses write permission while the file keeps its own. Reading works, but SQLite
  // cannot create a journal beside the store.
  fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  log().clear();
  {
    auto s = reopen();
    EXPECT_EQ(s->getInt("coin"), 1000);
    for (int i = 0; i < 24; ++i) {
      s->setInt("coin", i);
      s->save();
    }
  }
  // Restored before the assertions, because a failed ASSERT returns at once and the fixture could
  // not delete files from a folder without write permission.
  fs::permissions(file.parent_path(), fs::perms::owner_all);
  ASSERT_EQ(log().lines().size(), 1u);
  EXPECT_TRUE(log().contains("cannot be written; progress will not be saved"));
}

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string because the pointer from getenv may stop being valid once the variable
    // is changed.
    if (const char* old = std::getenv(name)) old_ = old;
    // A null value removes the variable for the scope, which differs from setting it to an empty
    // one.
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive this object; string literals do.
  const char* name_;
  // Holds no value when the variable was unset, so that the destructor removes it instead of
  // leaving it empty.
  std::optional<std::string> old_;
};

TEST(DataFolder, FollowsOverrideThenXdgThenHome) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/data");
    // The override wins while both variables are set and is used as given; the XDG path gets
    // "railrun" appended.
    EXPECT_EQ(dataFolder("/chosen"), fs::path("/chosen"));
    EXPECT_EQ(dataFolder(), fs::path("/data/railrun"));
  }
  // The cast gives the list one element type; a bare nullptr beside string literals would not
  // compile.
  for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
    ScopedEnv xdg("XDG_DATA_HOME", ignored);
    EXPECT_EQ(dataFolder(), fs::path("/home/player/.local/share/railrun")) << (ignored ? ignored : "unset");
  }
}

}  // namespace
}  // namespace engine
