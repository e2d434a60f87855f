/*
 * Exercises Services: the reachability override, analytics events kept in memory and in JSON line
 * files, and the opening of links in a browser. Each test works in its own temporary folder with
 * an emptied log. For links, a small script named xdg-open is put first on PATH and writes down
 * what it was started with, so no browser opens. Launches run in separate processes, so tests wait
 * for the script's record before checking it. PATH and the standard streams belong to the whole
 * process, so code that changes them puts them back.
 */
#include "platform/services/services.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/core/log.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A file that does not exist gives an empty list rather than an error. FakeXdgOpen relies on this
// while it waits for the first record.
std::vector<std::string> readLines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() {
    // mkdtemp() replaces the six X characters in place, so it needs a writable string and not a
    // temporary or a literal.
    std::string pattern = (fs::path(::testing::TempDir()) / "services-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    log().setEcho(false);
    // Log lines from an earlier test in the same process would otherwise satisfy the contains()
    // checks.
    log().clear();
  }
  ~ServicesTest() override { fs::remove_all(folder); }

  fs::path folder;
};

TEST_F(ServicesTest, ReachabilityCanBeOverridden) {
  Services services;
  // The real answer depends on the machine, so it is only compared with itself once the override
  // is removed.
  const bool real = services.networkReachable();
  services.overrideReachability(false);
  EXPECT_FALSE(services.networkReachable());
  services.overrideReachability(true);
  EXPECT_TRUE(services.networkReachable());
  services.overrideReachability(std::nullopt);
  EXPECT_EQ(services.networkReachable(), real);
}

TEST_F(ServicesTest, AnalyticsEventsAreKeptAndAppendedAsJsonLines) {
  const fs::path data = folder / "data";  // not there yet
  Services services(data);
  services.logEvent("facebook", "ADShow Admob");
  services.logEvent("flurry", "Consent Check", {{"answer", "yes"}, {"screen", "consent"}});
  // nlohmann's dump() throws on invalid UTF-8 by default and its parser rejects it, so the bytes
  // have to be replaced or dropped for this line to parse below.
  services.logEvent("flurry", "bad \xff text", {{"k\xfe", "v"}});  // downloaded texts need not be UTF-8

  ASSERT_EQ(services.events().size(), 3u);
  EXPECT_EQ(services.events()[1].sink, "flurry");
  EXPECT_EQ(services.events()[1].params.at("answer"), "yes");

  const auto facebook = readLines(data / "analytics-facebook.jsonl");
  const auto flurry = readLines(data / "analytics-flurry.jsonl");
  ASSERT_EQ(facebook.size(), 1u);
  ASSERT_EQ(flurry.size(), 2u);
  const auto first = nlohmann::json::parse(facebook[0]);
  EXPECT_EQ(first.at("name"), "ADShow Admob");
  EXPECT_TRUE(first.at("params").empty());
  // Only the type is checked, as the value changes from run to run.
  EXPECT_TRUE(first.at("time").is_string());
  const auto second = nlohmann::json::parse(flurry[0]);
  EXPECT_EQ(second.at("name"), "Consent Check");
  EXPECT_EQ(second.at("params"), (nlohmann::json{{"answer", "yes"}, {"screen", "consent"}}));
  EXPECT_NO_THROW(nlohmann::json::parse(flurry[1]));

  // A second object on the same folder stands for the next start of the program. It must add to
  // the file, not truncate it.
  Services again(data);  // a later run appends
  again.logEvent("facebook", "fb_mobile_level_achieved");
  EXPECT_EQ(readLines(data / "analytics-facebook.jsonl").size(), 2u);
}

TEST_F(ServicesTest, AnalyticsFilesAndMemoryStayBounded) {
  Services services(folder);
  const std::string padding(1000, 'x');
  // Three events for each 1000 bytes of the cap, each over 1000 bytes with its padding, write
  // about three times the cap. The file therefore has to be moved aside more than once.
  const std::size_t events = Services::kMaxAnalyticsFile / 1000 * 3;
  for (std::size_t i = 0; i < events; ++i) services.logEvent("flurry", "ADShow Admob", {{"pad", padding}});
  const fs::path file = folder / "analytics-flurry.jsonl";
  EXPECT_LE(fs::file_size(file), Services::kMaxAnalyticsFile);
  // The += on a path appends text without a separator, so this names analytics-flurry.jsonl.1, the
  // file that was moved aside.
  EXPECT_LE(fs::file_size(fs::path(file) += ".1"), Services::kMaxAnalyticsFile);
  EXPECT_GT(fs::file_size(fs::path(file) += ".1"), Services::kMaxAnalyticsFile / 2);  // it held a full file
  EXPECT_EQ(services.events().size(), Services::kKeptEvents);
  // Every line of both files is whole: the move happens between events.
  for (const auto& line : readLines(file)) EXPECT_TRUE(nlohmann::json::accept(line));
}

TEST_F(ServicesTest, AnalyticsWithoutADataFolderStayInMemory) {
  Services services;
  services.logEvent("flurry", "First Banner");
  EXPECT_EQ(services.events().size(), 1u);
  // A relative name, so this looks in the working directory, where an empty data folder path would
  // have put the file.
  EXPECT_FALSE(fs::exists("analytics-flurry.jsonl"));
}

// Puts a stand-in xdg-open first on PATH that writes its argument count and arguments.
class FakeXdgOpen {
 public:
  // first: shell lines run before the record is written.
  explicit FakeXdgOpen(const fs::path& folder, const std::string& first = "") : record_(folder / "opened.txt") {
    const fs::path script = folder / "xdg-open";
    // The stream is a temporary and closes at the end of this statement, so the script is complete
    // before it can be run. The record has the form "1|url", and >> lets several launches add to
    // one file.
    std::ofstream(script) << "#!/bin/sh\n" << first << "\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << record_.string()
                          << "'\n";
    // Without the execute bit the PATH search would not start the script.
    fs::permissions(script, fs::perms::owner_all);
    oldPath_ = std::getenv("PATH");
    // The folder goes in front of the old PATH, so the script hides an installed xdg-open while
    // other commands are still found.
    setenv("PATH", (folder.string() + ":" + oldPath_).c_str(), 1);
  }
  ~FakeXdgOpen() { setenv("PATH", oldPath_.c_str(), 1); }

  // Waits (generously) until `count` launches were recorded.
  std::vector<std::string> launches(std::size_t count) const {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (readLines(record_).size() < count && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(5ms);
    // After a timeout this returns whatever was recorded, so the caller's comparison fails and
    // shows it.
    return readLines(record_);
  }

 private:
  fs::path record_;
  std::string oldPath_;
};

TEST_F(ServicesTest, OpenUrlIsRecordedAndLaunchedOnlyWhenEnabled) {
  FakeXdgOpen xdgOpen(folder);
  Services services;
  services.openUrl("https://example.com/recorded-only");
  EXPECT_EQ(services.openedUrls(), (std::vector<std::string>{"https://example.com/recorded-only"}));

  services.setLaunchUrls(true);
  // The space would split the argument in two if the URL were not passed whole, and the other
  // characters mean something to a shell. A leading 1 in the record shows that it arrived as one
  // argument.
  const std::string tricky = "https://example.com/a b?x=1&y=$(touch pwned);`id`";
  // A local file, something that looks like an option and a plain path are each kept in
  // openedUrls() but not launched. With the first URL and the two launched ones that makes six.
  for (const char* refused : {"file:///etc/passwd", "-x", "/usr/bin/env"}) services.openUrl(refused);
  EXPECT_TRUE(log().contains("not opening \"file:///etc/passwd\""));
  services.openUrl(tricky);
  services.openUrl("market://details?id=com.railrun.game");

  EXPECT_EQ(services.openedUrls().size(), 6u) << "every URL asked for is recorded";
  auto launched = xdgOpen.launches(2);
  std::sort(launched.begin(), launched.end());  // the launches run side by side
  EXPECT_EQ(launched, (std::vector<std::string>{"1|" + tricky, "1|market://details?id=com.railrun.game"}))
      << "one argument each, no shell, nothing refused was launched, nothing before enabling";
  EXPECT_FALSE(fs::exists(folder / "pwned"));
}

TEST_F(ServicesTest, WithoutABrowserALinkIsOneLogLineAndLeftOnTheClipboard) {
  const std::string oldPath = std::getenv("PATH");
  // The temporary folder becomes the whole PATH, so a browser starter installed on the machine
  // cannot be found either.
  setenv("PATH", folder.string().c_str(), 1);  // no xdg-open there
  Services services;
  services.setLaunchUrls(true);
  std::string clipboard;
  services.openUrl("https://example.com/before");
  EXPECT_FALSE(services.lastUrlCopied()) << "no clipboard yet";
  services.setClipboard([&clipboard](std::string_view text) {
    clipboard = text;
    return true;
  });
  // Drops the line logged for the first URL, so exactly one line may remain after the next call.
  log().clear();
  services.openUrl("https://example.com/app");
  // Put back straight after the call, so that PATH is whole again before any assertion can end the
  // test early.
  setenv("PATH", oldPath.c_str(), 1);
  // Read right after openUrl() with no waiting, so a failed start must already be known when the
  // call returns.
  EXPECT_FALSE(services.lastUrlLaunched());
  EXPECT_TRUE(services.lastUrlCopied());
  EXPECT_EQ(clipboard, "https://example.com/app");
  ASSERT_EQ(log().lines().size(), 1u);
  EXPECT_NE(log().lines()[0].find("https://example.com/app (xdg-open not found); the address is on the clipboard"),
            std::string::npos)
      << log().lines()[0];
}

TEST_F(ServicesTest, TheBrowserStartersOutputStaysOffTheTerminal) {
  FakeXdgOpen xdgOpen(folder, "echo 'www-browser: not found' >&2; echo opened");
  const fs::path terminal = folder / "terminal.txt";
  // Text still buffered from earlier would otherwise be written into the file and make it look as
  // if the browser starter had printed something.
  std::fflush(stderr);
  // Copies of both streams are kept, because dup2() below closes the originals and they could not
  // be restored.
  const int saved = dup(STDERR_FILENO), savedOut = dup(STDOUT_FILENO);
  const int file = open(terminal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // A child process inherits descriptors 1 and 2, so the script's two echo lines would land in
  // this file unless the launch redirects them.
  dup2(file, STDERR_FILENO);
  dup2(file, STDOUT_FILENO);
  Services services;
  services.setLaunchUrls(true);
  services.openUrl("https://example.com/app");
  EXPECT_TRUE(services.lastUrlLaunched());
  // The script prints before it writes its record, so once the record is there, any output that
  // could leak has already done so.
  xdgOpen.launches(1);
  dup2(saved, STDERR_FILENO);
  dup2(savedOut, STDOUT_FILENO);
  for (int fd : {saved, savedOut, file}) close(fd);
  EXPECT_EQ(fs::file_size(terminal), 0u);
}

}  // namespace
}  // namespace engine
