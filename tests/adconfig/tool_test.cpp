// The publisher's tool as a user runs it: exit codes, stdout and the one stderr line.

#include <gtest/gtest.h>

#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// What one run left behind. An exit of -1 means the tool did not end by itself, for example
// because a signal killed it.
struct ToolRun {
  int exit = -1;
  std::string out, err;
};

// Runs the built tool as a child process with its standard streams tied to files in a scratch
// folder, and gives the tests the exit code and the text of those files.
class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tool is found relative to the test binary: two levels up from the executable, then app/.
    // Moving either output folder breaks this lookup, which the assertion below reports.
    tool = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "railrun-adconfig";
    ASSERT_TRUE(fs::exists(tool)) << "build railrun-adconfig before its tests: " << tool;
    // The process id keeps test processes that run at the same time out of each other's folder,
    // which TearDown deletes whole.
    dir = fs::temp_directory_path() / ("railrun-adconfig-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Binary mode here and in readFile keeps the bytes exact, which the round trip and the invalid
  // UTF-8 case depend on.
  void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  std::string readFile(const fs::path& file) {
    std::ostringstream all;
    all << std::ifstream(file, std::ios::binary).rdbuf();
    return all.str();
  }

  // Runs the tool with args, input on stdin, and RAILRUN_CIPHER_PASS set to pass (unset when
  // empty); stdin and stdout may be redirected to other files (a directory, /dev/full).
  ToolRun run(std::vector<std::string> args, const std::string& input = "", const std::string& pass = "",
              fs::path stdinFrom = {}, fs::path stdoutTo = {}) {
    write(dir / "in", input);
    if (stdinFrom.empty()) stdinFrom = dir / "in";
    if (stdoutTo.empty()) stdoutTo = dir / "out";
    // Emptied in the parent as well, so that a run whose stdout goes elsewhere reads back an empty
    // out and not the text of an earlier run.
    write(dir / "out", "");
    const pid_t child = fork();
    if (child == 0) {
      dup2(open(stdinFrom.c_str(), O_RDONLY), 0);
      dup2(open(stdoutTo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
      dup2(open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
      // Unset explicitly, because a phrase in the environment of whoever runs the tests would
      // otherwise be inherited and change the result.
      if (pass.empty()) unsetenv("RAILRUN_CIPHER_PASS"); else setenv("RAILRUN_CIPHER_PASS", pass.c_str(), 1);
      // argv points into tool and args, which both stay alive until execv replaces the process.
      // The list has to end with a null pointer.
      std::vector<char*> argv{const_cast<char*>(tool.c_str())};
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(tool.c_str(), argv.data());
      // Reached only when execv fails. _exit skips the exit handlers and buffered output that the
      // child copied from the test process.
      _exit(127);
    }
    int status = 0;
    // The output files are read only after this wait, when the tool can no longer write to them.
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(dir / "out"), readFile(dir / "err")};
  }

  fs::path tool, dir;
};

// The text has non-ASCII letters and a final newline, so a lost or converted byte would show.
TEST_F(ToolTest, EncryptThenDecryptGivesTheTextBack) {
  const std::string text = "<AdConfig><IDs DN=\"Ünïcode\"/></AdConfig>\n";
  const ToolRun enciphered = run({"encrypt"}, text);
  ASSERT_EQ(enciphered.exit, 0) << enciphered.err;
  const ToolRun deciphered = run({"decrypt"}, enciphered.out);
  EXPECT_EQ(deciphered.exit, 0);
  EXPECT_EQ(deciphered.out, text);

  // The newline at the end of the file is not part of the phrase: the run below deciphers with the
  // same phrase given without it.
  write(dir / "pass", "Other1234567890Z\n");
  const ToolRun withFile = run({"encrypt", "--pass-file", (dir / "pass").string()}, text);
  EXPECT_EQ(run({"decrypt"}, withFile.out, "Other1234567890Z").out, text);  // the file's phrase, not the build's
}

// Each case must fail for its own reason. QUJD is valid Base64 but decodes to three bytes, far
// below the 64 that salt and IV take, and the bytes ff fe cannot occur in UTF-8. Counting newlines
// proves that the message is a single line.
TEST_F(ToolTest, BadInputExitsOneWithOneLineSayingWhich) {
  const std::string good = run({"encrypt"}, "<A/>").out;
  const struct { std::vector<std::string> args; std::string input; std::string pass; const char* says; } cases[] = {
      {{"decrypt"}, "not base64!", "", "is not Base64 text"},
      {{"decrypt"}, "QUJD", "", "shorter than its 32-byte salt and 32-byte IV"},
      {{"decrypt"}, good, "WrongPass1234567", "wrong pass phrase"},
      {{"encrypt"}, "\xff\xfe", "", "input is not UTF-8 text"}};
  for (const auto& c : cases) {
    const ToolRun r = run(c.args, c.input, c.pass);
    EXPECT_EQ(r.exit, 1) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  // Exit code 2 marks a wrong command line, apart from the 1 used for bad input.
  EXPECT_EQ(run({"decrypt", "--pass"}, good).exit, 2);  // never a pass phrase as an argument
}

TEST_F(ToolTest, InputOrOutputThatFailsExitsOneWithOneLine) {
  // 4u << 20 is 4194304, the limit named in the messages, so this file is exactly one byte too
  // long.
  write(dir / "huge.txt", std::string((4u << 20) + 1, 'A'));
  write(dir / "noids.xml", "<AdConfig><Other/></AdConfig>");
  // An empty in or out path means the usual scratch file. The last case is the odd one: a missing
  // IDs element gives a warning line but still exits 0.
  const struct { const char* what; std::vector<std::string> args; fs::path in, out; int exit; const char* says; } cases[] = {
      {"a directory as input", {"encrypt"}, dir, {}, 1, "standard input is a directory"},
      {"a full device", {"encrypt"}, {}, "/dev/full", 1, "cannot write the output"},
      {"input over the limit", {"decrypt"}, dir / "huge.txt", {}, 1, "standard input is more than 4194304 bytes"},
      {"a file over the limit", {"check", (dir / "huge.txt").string()}, {}, {}, 1, "is more than 4194304 bytes"},
      {"a directory to check", {"check", dir.string()}, {}, {}, 1, "is not a regular file"},
      {"no IDs element", {"check", "--plain", (dir / "noids.xml").string()}, {}, {}, 0, "warning: "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ToolRun r = run(c.args, "<A/>", "", c.in, c.out);
    EXPECT_EQ(r.exit, c.exit);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    if (c.exit != 0) {
      EXPECT_EQ(r.out, "");  // nothing a build step could ship
    }
  }
}

// Checks the sample in plain form, then enciphered, then without a required attribute, and last as
// an account document.
TEST_F(ToolTest, CheckPrintsTheSettingsAndNamesWhatStoppedIt) {
  const fs::path sample = fs::path(RAILRUN_SOURCE_DIR) / "assets/adconfig/local.xml";
  const ToolRun plain = run({"check", "--plain", sample.string()});
  ASSERT_EQ(plain.exit, 0) << plain.err;
  const auto settings = nlohmann::json::parse(plain.out);
  EXPECT_EQ(settings["nextType"], "account");
  EXPECT_EQ(settings["BriskoAds"]["orders"]["3"], (nlohmann::json{"admob", "fb", "applovin"}));
  EXPECT_EQ(settings["AGameUtils"]["MORE_APPS_DN"], "Rail Run Test Publisher");
  const auto& log = settings["log"];
  EXPECT_NE(std::find(log.begin(), log.end(), "localadscomplete"), log.end()) << log;

  write(dir / "local.txt", run({"encrypt"}, readFile(sample)).out);
  EXPECT_EQ(run({"check", (dir / "local.txt").string()}).exit, 0);

  std::string noAur = readFile(sample);
  // Cuts out as many characters as the literal has, starting at AUR. The literal must match the
  // sample's attribute in length, so a change to that address in local.xml has to be repeated
  // here.
  noAur.erase(noAur.find("AUR=\""), std::string("AUR=\"http://127.0.0.1:8765/account.txt\"").size());
  write(dir / "noaur.xml", noAur);
  const ToolRun stopped = run({"check", "--plain", (dir / "noaur.xml").string()});
  EXPECT_EQ(stopped.exit, 1);
  EXPECT_NE(stopped.err.find("required attribute \"AUR\" is missing"), std::string::npos) << stopped.err;
  // A stopped check still prints its JSON, with applied set to false, so a caller has to look at
  // that or at the exit code.
  EXPECT_EQ(nlohmann::json::parse(stopped.out)["applied"], false);

  const ToolRun account = run({"check", "--plain", "--type", "account", sample.string()});
  EXPECT_EQ(account.exit, 0) << account.err;  // an Account document needs only the back-fill attributes
  EXPECT_EQ(nlohmann::json::parse(account.out)["nextType"], "global");
}

TEST_F(ToolTest, ServeGivesOnlyFilesInsideItsFolder) {
  fs::create_directories(dir / "docs/sub");
  write(dir / "docs/account.txt", "ACCOUNT");
  write(dir / "docs/sub/global.txt", "GLOBAL");
  write(dir / "secret.txt", "SECRET");
  // The link itself lies inside the served folder but its target does not, so comparing the
  // requested path alone would let it through.
  fs::create_symlink(dir / "secret.txt", dir / "docs/link.txt");

  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeFds[1], 1);
    dup2(open("/dev/null", O_WRONLY), 2);
    // Port 0 lets the system pick a free port, so the real number has to be read from the line the
    // tool prints.
    execl(tool.c_str(), tool.c_str(), "serve", (dir / "docs").c_str(), "--port", "0", nullptr);
    _exit(127);
  }
  // With the parent's write end closed, the loop below sees end of file if the child dies early;
  // otherwise it would wait forever.
  close(pipeFds[1]);
  std::string line;
  // Stops at the newline because the server keeps running with its stdout open, so reading to the
  // end would not return.
  for (char c; ::read(pipeFds[0], &c, 1) == 1 && c != '\n';) line += c;
  close(pipeFds[0]);
  const std::size_t colon = line.rfind(':');
  ASSERT_NE(colon, std::string::npos) << line;
  const int port = std::stoi(line.substr(colon + 1));

  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(10, 0);
  // Gives -1 when no response came at all, so a dropped connection is not taken for a 404.
  const auto status = [&](const char* path) {
    const auto response = client.Get(path);
    return response ? response->status : -1;
  };
  const auto ok = client.Get("/account.txt");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->body, "ACCOUNT");
  EXPECT_EQ(status("/sub/global.txt"), 200);
  // Covers plain and percent-encoded parent steps, an encoded backslash, the outward link, folders
  // and a missing name. All get the same 404, so the answer does not tell whether a file exists
  // outside.
  for (const char* outside : {"/../secret.txt", "/sub/../../secret.txt", "/%2e%2e/secret.txt", "/link.txt", "/sub",
                              "/", "/missing.txt", "/..%5csecret.txt"})
    EXPECT_EQ(status(outside), 404) << outside;

  // SIGTERM has to lead to a normal exit with 0; death by the signal itself would fail WIFEXITED.
  kill(child, SIGTERM);
  int exitStatus = 0;
  waitpid(child, &exitStatus, 0);
  EXPECT_TRUE(WIFEXITED(exitStatus) && WEXITSTATUS(exitStatus) == 0);
}

}  // namespace
