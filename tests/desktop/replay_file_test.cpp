/*
 * Checks the replay format from both ends: ReplayWriter puts a session on disk, and readReplay or
 * parseReplay must give back the same values or refuse the text with one exact message. The
 * fixture supplies a temporary path and a fixed session; damaged input is either that recording
 * cut or changed, or a small text built with header and withChecksum. withChecksum gives a faulty
 * body a matching checksum, so the refusal has to come from the checks behind it. The last tests
 * hold writer and readers to the same limits.
 */
#include "platform/desktop/replay_file.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/crypto/sha256.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A missing or empty file gives an empty string, because the insertion then adds nothing.
std::string readAll(const fs::path& file) {
  std::ostringstream all;
  all << std::ifstream(file, std::ios::binary).rdbuf();
  return all.str();
}

// A file as the writer makes it: the body and its checksum line.
std::string withChecksum(const std::string& body) { return body + "check " + sha256Hex(body) + "\n"; }

std::string header(const std::string& game = RAILRUN_VERSION) {
  return "railrun-replay 1\ngame " + game + "\nseed 5\nscene 4\nnetwork 0\nscreen 1280 720 96\n";
}

class ReplayFileTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side off each other's file.
  void SetUp() override { file = fs::temp_directory_path() / ("railrun-replay-" + std::to_string(getpid()) + ".replay"); }
  void TearDown() override { fs::remove(file); }

  // Records the same small session every time: every kind of event, one after the last frame.
  void recordSession(const std::string& state = "abc123") {
    ReplayHeader h;
    // Above 2147483647, so a reader that went through a signed 32-bit number would not give it
    // back.
    h.seed = 4000000000u;
    h.scene = 3;
    h.network = true;
    h.screen = {720, 1280, 160.5f};
    // The quotes, the line break and the accented letter must survive a format that is read line
    // by line.
    h.settings = {{"coin", 1234}, {"volume", 0.1f}, {"name \"odd\" key", std::string("two words\nand \"quotes\" é")}};
    // An empty entry, doubled spaces and a # must come back as they are, neither dropped, joined
    // nor taken for a comment.
    h.adNetworks = {"* * fail", "", "fb interstitial ok 2  # a comment"};
    auto w = ReplayWriter::create(file, h, [state] { return state; }, nullptr);
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(w);
    w->record(ReplayEvent::ofScreen({720, 1280, 160.5f}));
    w->frame(1.0 / 60);
    w->record(ReplayEvent::ofPointer({PointerEvent::Kind::Press, {0.1f, 1279.9f}, 2}));
    // One third has no exact decimal form, so enough digits must be written for the reader to
    // arrive at the same float.
    w->record(ReplayEvent::ofPointer({PointerEvent::Kind::Move, {1.0f / 3, 2.5f}, 0}));
    w->record(ReplayEvent::ofKey(MappedKey::Shift, 12345.678901234567));
    w->frame(0.0333333333333333);
    w->record(ReplayEvent::ofPointer({PointerEvent::Kind::Release, {3, 4}, 2}));
    w->record(ReplayEvent::ofPointer({PointerEvent::Kind::Leave, {}, 0}));
    w->record(ReplayEvent::ofPause(true));
    w->frame(0.9);
    w->record(ReplayEvent::ofKey(MappedKey::Escape, 1e-9));  // after the last frame
    EXPECT_TRUE(w->finish());
  }

  fs::path file;
};

TEST_F(ReplayFileTest, ARecordingReadsBackExactly) {
  recordSession();
  std::string error;
  const auto r = readReplay(file, &error);
  ASSERT_TRUE(r) << error;
  // recordSession never sets the game version, yet the file carries it.
  EXPECT_EQ(r->header.game, RAILRUN_VERSION);
  EXPECT_EQ(r->header.seed, 4000000000u);
  EXPECT_EQ(r->header.scene, 3);
  EXPECT_TRUE(r->header.network);
  EXPECT_EQ(r->header.screen.height, 1280);
  EXPECT_EQ(r->header.screen.dpi, 160.5f);
  EXPECT_EQ(r->header.settings.size(), 3u);
  EXPECT_EQ(std::get<std::int32_t>(r->header.settings.at("coin")), 1234);
  EXPECT_EQ(std::get<float>(r->header.settings.at("volume")), 0.1f);
  EXPECT_EQ(std::get<std::string>(r->header.settings.at("name \"odd\" key")), "two words\nand \"quotes\" é");
  EXPECT_EQ(r->header.adNetworks, (std::vector<std::string>{"* * fail", "", "fb interstitial ok 2  # a comment"}));
  ASSERT_EQ(r->frames.size(), 3u);
  // Times are compared exactly, not nearly: a replay must repeat the recorded input to the last
  // bit.
  EXPECT_EQ(r->frames[0].realSeconds, 1.0 / 60);
  EXPECT_EQ(r->frames[1].realSeconds, 0.0333333333333333);
  // eventsEnd is a running index, one past the last event recorded before that frame: the screen
  // event makes 1, three more make 4, three more make 7. Event 7, the Escape, lies past the last
  // frame's end and is kept all the same.
  EXPECT_EQ(r->frames[0].eventsEnd, 1u);
  EXPECT_EQ(r->frames[1].eventsEnd, 4u);
  EXPECT_EQ(r->frames[2].eventsEnd, 7u);
  ASSERT_EQ(r->events.size(), 8u);
  EXPECT_EQ(r->events[1].pointer.kind, PointerEvent::Kind::Press);
  EXPECT_EQ(r->events[1].pointer.position.x, 0.1f);
  EXPECT_EQ(r->events[1].pointer.button, 2);
  EXPECT_EQ(r->events[2].pointer.position.x, 1.0f / 3);
  EXPECT_EQ(r->events[3].key, MappedKey::Shift);
  EXPECT_EQ(r->events[3].seconds, 12345.678901234567);
  EXPECT_EQ(r->events[5].pointer.kind, PointerEvent::Kind::Leave);
  EXPECT_TRUE(r->events[6].paused);
  EXPECT_EQ(r->events[7].key, MappedKey::Escape);
  EXPECT_EQ(r->state, "abc123");
}

TEST_F(ReplayFileTest, OtherVersionsCutAndChangedFilesAreRefusedWithOneLine) {
  recordSession();
  const std::string good = readAll(file);
  // The line break ahead of the first frame line; the cut in the body is measured from it.
  const std::size_t body = good.find("\n1 frame");
  std::string flipped = good;
  flipped[body + 3] = 'x';  // "1 fxame"
  std::string digit = good;
  // The 0.9 becomes 1.9, which would pass as a frame time, so only the checksum can tell.
  digit[good.find("0.9")] = '1';  // still a number, but not what was written
  const struct {
    const char* what;
    std::string text;
    const char* error;
  } cases[] = {
      {"empty", "", "not a Rail Run replay"},
      {"another kind of file", "PNG\x89\n", "not a Rail Run replay"},
      {"a later format", "railrun-replay 2\ngame " RAILRUN_VERSION "\n", "replay format 2; this program reads format 1"},
      {"another game version", withChecksum(header("0.0.1") + "end 0 -\n"),
       "recorded by railrun 0.0.1; this is railrun " RAILRUN_VERSION ", which plays only its own replays"},
      {"cut in the version", good.substr(0, 20), "cut short or corrupt: no game version on line 2"},
      {"cut in the header", good.substr(0, 40), "cut short: it has no checksum at the end"},
      {"cut in the body", good.substr(0, body + 5), "cut short: it has no checksum at the end"},
      {"cut in the checksum", good.substr(0, good.size() - 10), "corrupt: its checksum does not match"},
      {"a letter changed", flipped, "corrupt: its checksum does not match"},
      {"a digit changed", digit, "corrupt: its checksum does not match"},
      {"no end", withChecksum(header() + "1 frame 0.1\n"), "corrupt: cut short: it has no end"},
      {"frames skipped", withChecksum(header() + "1 frame 0.1\n3 frame 0.1\nend 2 -\n"),
       "corrupt: line 8: frame 3 out of order"},
      {"a wrong frame count", withChecksum(header() + "1 frame 0.1\nend 2 -\n"),
       "corrupt: line 8: the frame count does not match"},
      {"a negative frame time", withChecksum(header() + "1 frame -0.1\nend 1 -\n"),
       "corrupt: line 7: a frame's time must be a number of seconds from 0"},
      {"an unknown key", withChecksum(header() + "1 key tab 0.5\nend 0 -\n"), "corrupt: line 7: cannot read \"1 key tab 0.5\""},
      {"a pointer button out of range", withChecksum(header() + "1 pointer press 1 2 7\nend 0 -\n"),
       "corrupt: line 7: cannot read \"1 pointer press 1 2 7\""},
      {"a position that is not finite", withChecksum(header() + "1 pointer move nan 2\nend 0 -\n"),
       "corrupt: line 7: cannot read \"1 pointer move nan 2\""},
      {"an unknown header line", withChecksum(header() + "colour red\nend 0 -\n"),
       "corrupt: line 7: cannot read \"colour red\""},
      {"a setting without its value", withChecksum(header() + "setting int \"coin\"\nend 0 -\n"),
       "corrupt: line 7: cannot read \"setting int \"coin\"\""},
      {"text after the end", withChecksum(header() + "end 0 -\n1 frame 0.1\n"), "corrupt: line 8: text after the end"},
      {"a line after the checksum", good + "1 frame 0.1\n", "corrupt: its checksum does not match"},
      {"a blank line after the checksum", good + "\n", "corrupt: its checksum does not match"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parseReplay(c.text, &error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
    // The programs print this message after the file's name as a single line.
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
  }
  std::string error;
  EXPECT_FALSE(readReplay(file.string() + ".missing", &error));
  EXPECT_EQ(error, "cannot be read");
}

TEST_F(ReplayFileTest, AWriterLeftUnfinishedFinishesWhenItGoesAndNothingIsRecordedAfterTheEnd) {
  {
    // Leaving the block destroys the writer without a call to finish, so its destructor has to
    // write the end and the checksum; the parse below would be refused without them.
    auto w = ReplayWriter::create(file, {}, nullptr, nullptr);
    ASSERT_TRUE(w);
    w->frame(0.5);
  }
  const auto r = parseReplay(readAll(file), nullptr);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->frames.size(), 1u);
  EXPECT_EQ(r->state, "");  // no final state was given

  // A new writer on the same path replaces the earlier recording, whose one frame must not show up
  // below.
  auto w = ReplayWriter::create(file, {}, nullptr, nullptr);
  w->finish();
  // The reader refuses text after the end, so these late calls must write nothing.
  w->frame(0.5);
  w->record(ReplayEvent::ofPause(true));
  EXPECT_TRUE(parseReplay(readAll(file), nullptr)->frames.empty());

  std::string error;
  // A regular file stands at this path by now, so nothing can be created below it, whatever rights
  // the test runs with.
  EXPECT_FALSE(ReplayWriter::create(file / "inside-a-file", {}, nullptr, &error));
  EXPECT_NE(error.find("cannot write the replay"), std::string::npos);
}

// No recording is larger than the writer's limits, so a larger file is refused: by its
// size before a byte of it is read, by its frame count as it is read.
TEST_F(ReplayFileTest, NothingLargerThanARecordingIsRead) {
  std::ofstream(file).put('x');
  fs::resize_file(file, ReplayWriter::kMostBytes + 1);  // sparse: costs no disk
  std::string error;
  EXPECT_FALSE(readReplay(file, &error));
  EXPECT_EQ(error, "too large: 33554433 bytes; a replay is at most 33554432");

  std::string frames = header();
  for (std::size_t i = 1; i <= ReplayWriter::kMostFrames + 1; ++i) frames += std::to_string(i) + " frame 0\n";
  EXPECT_FALSE(parseReplay(withChecksum(frames + "end 1048577 -\n"), &error));
  EXPECT_EQ(error, "corrupt: line 1048583: more than 1048576 frames");
}

TEST_F(ReplayFileTest, AWriterStopsBeforeTheFileGrowsPastWhatAReaderTakes) {
  // The state is written at the end, so the writer must keep room for it and the checksum while it
  // still takes events.
  auto w = ReplayWriter::create(file, {}, [] { return std::string(64, 'f'); }, nullptr);
  ASSERT_TRUE(w);
  w->frame(0.5);
  std::size_t recorded = 0;
  // The call whose event no longer fits ends the recording, and the increment still runs after it,
  // so the count is one more than the events kept.
  for (; !w->finished(); ++recorded) w->record(ReplayEvent::ofPointer({PointerEvent::Kind::Move, {1279.5f, 719.5f}, 0}));
  EXPECT_LE(fs::file_size(file), ReplayWriter::kMostBytes);
  // The lower bound catches a writer that gives up too early.
  EXPECT_GT(fs::file_size(file), ReplayWriter::kMostBytes - 1024);
  std::string error;
  const auto r = readReplay(file, &error);
  ASSERT_TRUE(r) << error;
  EXPECT_EQ(r->events.size(), recorded - 1) << "the event that did not fit finished the recording";
  EXPECT_EQ(r->frames.size(), 1u);

  ReplayHeader huge;
  // This value alone fills the whole limit, so no header holding it can fit and create must refuse
  // at once.
  huge.settings["blob"] = std::string(ReplayWriter::kMostBytes, 'x');
  EXPECT_FALSE(ReplayWriter::create(file, huge, nullptr, &error));
  EXPECT_EQ(error, "cannot record: the stored settings take more than the 33554432 bytes of a replay");
}

}  // namespace
}  // namespace engine
