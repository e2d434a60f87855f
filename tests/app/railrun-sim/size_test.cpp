// --size, as a user would give it: the screen the snapshot's rectangles are laid out in,
// and a clear refusal of a size that is not one.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace {

const std::filesystem::path kProgram = std::filesystem::path(RAILRUN_BINARY_DIR) / "app" / "railrun-sim";

// Runs railrun-sim with args (standard error joined to the output); its exit status into *status.
std::string run(const std::string& args, int* status) {
  FILE* pipe = popen((kProgram.string() + " " + args + " 2>&1").c_str(), "r");
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  *status = WEXITSTATUS(pclose(pipe));
  return out;
}

TEST(SimSize, TheSnapshotIsLaidOutInTheGivenScreen) {
  int status = 0;
  const std::string out = run("--size 390x844 --frames 2 --json", &status);
  ASSERT_EQ(status, 0) << out;
  const auto snapshot = nlohmann::json::parse(out.substr(0, out.rfind('}') + 1));
  // The loading screen is stretched over the whole screen.
  const auto& rect = snapshot["ui"]["paneloading"]["rect"];
  EXPECT_NEAR(rect["x"].get<double>(), 0, 1e-3);
  EXPECT_NEAR(rect["y"].get<double>(), 0, 1e-3);
  EXPECT_NEAR(rect["width"].get<double>(), 390, 1e-3);
  EXPECT_NEAR(rect["height"].get<double>(), 844, 1e-3);
}

TEST(SimSize, ASizeThatIsNotOneIsRefusedInOneLine) {
  for (const char* size : {"10x800", "390by844", "390x", "x844", "390x844x2", "-390x844", "123456x800"}) {
    int status = 0;
    const std::string out = run(std::string("--size ") + size, &status);
    EXPECT_EQ(status, 2) << size;
    EXPECT_EQ(out.substr(0, out.find('\n')),
              std::string("--size: expected WIDTHxHEIGHT of at least 16x16, such as 1280x720, not ") + size)
        << size;
  }
}

}  // namespace
