// Two copies of the simulator on one data folder, run as a user would start them.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/settings.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kProgram = fs::path(RAILRUN_BINARY_DIR) / "app" / "railrun-sim";

std::string readFile(const fs::path& file) {
  std::ostringstream all;
  all << std::ifstream(file, std::ios::binary).rdbuf();
  return all.str();
}

std::set<fs::path> listing(const fs::path& folder) {
  std::set<fs::path> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

class SimDataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kProgram)) << "build railrun-sim before its tests: " << kProgram;
    dir = fs::temp_directory_path() / ("railrun-sim-folder-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override {
    for (pid_t p : started) kill(p, SIGKILL), waitpid(p, nullptr, 0);
    fs::remove_all(dir);
  }

  // Starts railrun-sim on the data folder with args; its output goes to files named after tag.
  pid_t start(const std::string& tag, std::vector<std::string> args) {
    const pid_t child = fork();
    if (child == 0) {
      dup2(open((dir / (tag + ".out")).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
      dup2(open((dir / (tag + ".err")).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
      std::vector<std::string> all{kProgram.string(), "--data-dir", (dir / "data").string()};
      all.insert(all.end(), args.begin(), args.end());
      std::vector<char*> argv;
      for (auto& a : all) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(kProgram.c_str(), argv.data());
      _exit(127);
    }
    started.push_back(child);
    return child;
  }
  int finish(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    std::erase(started, child);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int runToEnd(const std::string& tag, std::vector<std::string> args) { return finish(start(tag, std::move(args))); }

  // Whether process pid holds a flock(2) lock, as the kernel lists them.
  static bool holdsLock(pid_t pid) {
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
      std::istringstream fields(line);
      std::string number, kind, mode, access, holder;
      fields >> number >> kind >> mode >> access >> holder;
      if (kind == "FLOCK" && holder == std::to_string(pid)) return true;
    }
    return false;
  }

  fs::path dir;
  std::vector<pid_t> started;
};

TEST_F(SimDataFolder, ASecondCopyExitsOneWithOneLineAndWritesNothing) {
  {
    auto store = engine::Settings::open(dir / "data" / "settings.db");
    store->setInt("coinmuving", 288);
    ASSERT_TRUE(store->save());
  }
  const pid_t first = start("first", {"--seconds", "1000000"});
  // Generous: only a broken build takes this long to start; the wait ends as soon as it holds.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (!holdsLock(first) && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(holdsLock(first)) << readFile(dir / "first.err");
  kill(first, SIGSTOP);  // it writes nothing more, so every change from here is the second copy's
  const std::string stored = readFile(dir / "data" / "settings.db");
  const auto files = listing(dir / "data");

  EXPECT_EQ(runToEnd("second", {"--seconds", "5"}), 1);
  const std::string err = readFile(dir / "second.err");
  EXPECT_EQ(err, "railrun-sim: data folder \"" + (dir / "data").string() +
                     "\" is in use by another running copy of the game; quit it or choose another --data-dir\n");
  EXPECT_EQ(readFile(dir / "second.out"), "");
  EXPECT_EQ(readFile(dir / "data" / "settings.db"), stored);
  EXPECT_EQ(listing(dir / "data"), files);

  // A copy killed outright leaves no lock behind.
  kill(first, SIGKILL);
  finish(first);
  EXPECT_EQ(runToEnd("third", {"--frames", "1"}), 0) << readFile(dir / "third.err");
  EXPECT_EQ(engine::Settings::open(dir / "data" / "settings.db")->getInt("coinmuving"), 288);
}

}  // namespace
