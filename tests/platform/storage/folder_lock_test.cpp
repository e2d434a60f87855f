#include "platform/storage/folder_lock.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace engine {
namespace {

namespace fs = std::filesystem;

class FolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("railrun-lock-" + std::to_string(getpid())) / "data";
    fs::remove_all(folder.parent_path());
  }
  void TearDown() override { fs::remove_all(folder.parent_path()); }

  // A second take of the folder: it must be refused because someone holds it.
  void expectInUse() {
    FolderLock::Failure failure = FolderLock::Failure::CannotLock;
    std::string why;
    EXPECT_EQ(FolderLock::take(folder, &failure, &why), nullptr);
    EXPECT_EQ(failure, FolderLock::Failure::InUse);
    EXPECT_EQ(why, "data folder \"" + folder.string() + "\" is in use by another running copy of the game");
  }

  // Forks a child that runs body; returns when the child has written '!' to reportFd, or
  // has exec'd or ended (reportFd is close-on-exec).
  static pid_t forkAndWait(const std::function<void(int reportFd)>& body) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
      close(report[0]);
      body(report[1]);
      _exit(0);
    }
    close(report[1]);
    char byte = 0;
    while (byte != '!' && read(report[0], &byte, 1) > 0) {
    }
    close(report[0]);
    return child;
  }

  fs::path folder;
};

TEST_F(FolderLockTest, OneHolderAtATimeAndTheFolderIsMadeWhenMissing) {
  std::string why;
  auto first = FolderLock::take(folder, nullptr, &why);
  ASSERT_NE(first, nullptr) << why;
  EXPECT_TRUE(fs::exists(folder / FolderLock::kFileName));
  expectInUse();  // even from the same process
  first.reset();
  EXPECT_NE(FolderLock::take(folder, nullptr, &why), nullptr) << "letting go frees the folder: " << why;
}

TEST_F(FolderLockTest, AHolderKilledWithSigkillDoesNotBlockTheNextStart) {
  const pid_t holder = forkAndWait([this](int reportFd) {
    auto lock = FolderLock::take(folder, nullptr, nullptr);
    if (!lock) _exit(1);
    if (write(reportFd, "!", 1) != 1) _exit(1);
    for (;;) pause();
  });
  ASSERT_GT(holder, 0);
  expectInUse();
  kill(holder, SIGKILL);
  int status = 0;
  waitpid(holder, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  std::string why;
  EXPECT_NE(FolderLock::take(folder, nullptr, &why), nullptr) << why;
}

TEST_F(FolderLockTest, AProgramStartedByTheHolderDoesNotKeepTheHold) {
  auto lock = FolderLock::take(folder, nullptr, nullptr);
  ASSERT_NE(lock, nullptr);
  // Returns once the child has exec'd: its copy of every close-on-exec descriptor is gone.
  const pid_t program = forkAndWait([](int) { execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr)); });
  ASSERT_GT(program, 0);
  lock.reset();
  std::string why;
  EXPECT_NE(FolderLock::take(folder, nullptr, &why), nullptr) << "the program kept the folder: " << why;
  kill(program, SIGKILL);
  waitpid(program, nullptr, 0);
}

}  // namespace
}  // namespace engine
