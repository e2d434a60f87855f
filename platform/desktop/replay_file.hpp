#pragma once
// Replay files: what entered the engine in one session of the window program, frame
// by frame (pointer events, keys, screen sizes, application pauses and each frame's
// real time), with the seed, the start scene and the stored settings at the start, so
// that the session plays again exactly, in the window or headless. The format is a
// versioned text file (docs/replays.md) ending in a checksum: a file from another
// version, cut short or changed is refused with one line.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/crypto/sha256.hpp"
#include "platform/desktop/keyboard_mapper.hpp"
#include "platform/input/input.hpp"
#include "platform/storage/settings.hpp"

namespace engine {

class Engine;

// One thing that entered the engine between two frames.
struct ReplayEvent {
  enum class Kind { Pointer, Key, Screen, Pause };
  Kind kind = Kind::Pointer;
  PointerEvent pointer;             // Pointer: in drawable pixels, as Input got it
  MappedKey key = MappedKey::Left;  // Key
  double seconds = 0;               // Key: the real time the mapper was given
  Screen screen;                    // Screen
  bool paused = false;              // Pause

  static ReplayEvent ofPointer(const PointerEvent& p) {
    ReplayEvent e;
    e.pointer = p;
    return e;
  }
  static ReplayEvent ofKey(MappedKey key, double seconds) {
    ReplayEvent e;
    e.kind = Kind::Key;
    e.key = key;
    e.seconds = seconds;
    return e;
  }
  static ReplayEvent ofScreen(const Screen& s) {
    ReplayEvent e;
    e.kind = Kind::Screen;
    e.screen = s;
    return e;
  }
  static ReplayEvent ofPause(bool paused) {
    ReplayEvent e;
    e.kind = Kind::Pause;
    e.paused = paused;
    return e;
  }
};

struct ReplayHeader {
  std::string game = RAILRUN_VERSION;  // the program that recorded it
  std::uint32_t seed = 1;
  int scene = 0;         // build index of the start scene
  bool network = false;  // a network was reachable at the start
  Screen screen;         // the screen when the start scene loaded
  std::map<std::string, Settings::Value, std::less<>> settings;  // stored settings at the start
  std::vector<std::string> adNetworks;  // lines of the data folder's script of the simulated ad networks
};

struct Replay {
  struct Frame {
    double realSeconds;
    std::size_t eventsEnd;  // events before this frame are those from the previous frame's end to here
  };
  ReplayHeader header;
  std::vector<ReplayEvent> events;
  std::vector<Frame> frames;  // events past the last frame's end came after it (at quit)
  std::string state;          // the final state as recorded (a digest), or empty when not known
};

// Reads and checks a replay file as a stream; nothing, with a one-line reason in *error,
// when it is not one, is larger than any recording, comes from another version, is cut
// short or is corrupt.
std::optional<Replay> readReplay(const std::filesystem::path& file, std::string* error);
std::optional<Replay> parseReplay(std::string_view text, std::string* error);

// Writes a replay as the session goes; the file is complete once finished.
class ReplayWriter {
 public:
  // Recording stops by itself after this many frames (some 4.8 hours at 60 Hz), or
  // before the file would grow past this many bytes; readers refuse more.
  static constexpr std::size_t kMostFrames = std::size_t{1} << 20;
  static constexpr std::size_t kMostBytes = std::size_t{32} << 20;

  // Creates (or replaces) file and writes the header; nullptr with a one-line reason.
  // finalState, called when the recording finishes, gives the state's digest.
  static std::unique_ptr<ReplayWriter> create(const std::filesystem::path& file, const ReplayHeader& header,
                                              std::function<std::string()> finalState, std::string* error);
  // An unfinished recording is finished here.
  ~ReplayWriter();
  ReplayWriter(const ReplayWriter&) = delete;
  ReplayWriter& operator=(const ReplayWriter&) = delete;

  // Something entered the engine before the next frame.
  void record(const ReplayEvent& event);
  // A frame of realSeconds ran. At the frame or byte limit the recording finishes.
  void frame(double realSeconds);
  // Writes the end and the checksum and closes the file; false when it could not be
  // written. Later calls and records do nothing.
  bool finish();
  bool finished() const { return finished_; }
  std::size_t frames() const { return frames_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  ReplayWriter() = default;
  void put(const std::string& line);
  // Puts line unless the file would grow past kMostBytes; then finishes instead.
  bool putWithin(const std::string& line);

  std::filesystem::path file_;
  std::ofstream out_;
  Sha256 checksum_;
  std::function<std::string()> finalState_;
  std::size_t frames_ = 0;
  std::size_t bytes_ = 0;
  bool finished_ = false;
  bool failed_ = false;
};

// Feeds a replay to an engine frame by frame, as the window's host fed the recording.
class ReplayPlayer {
 public:
  explicit ReplayPlayer(const Replay& replay) : replay_(replay) {}  // replay outlives the player

  // The screen, stored settings and ad-network script of the start; call before the
  // start scene loads.
  void prepare(Engine& engine) const;
  // Feeds the events before the next frame to input and keys (key presses reach world
  // through keys) and returns that frame's real time; after the last frame, feeds what
  // came after it and returns nothing.
  std::optional<double> nextFrame(World& world, Input& input, KeyboardMapper& keys);
  std::size_t framesPlayed() const { return frame_; }
  // Every frame and event has been fed.
  bool finished() const { return frame_ == replay_.frames.size() && event_ == replay_.events.size(); }
  const Replay& replay() const { return replay_; }

 private:
  void feed(std::size_t end, World& world, Input& input, KeyboardMapper& keys);

  const Replay& replay_;
  std::size_t frame_ = 0;
  std::size_t event_ = 0;
};

}  // namespace engine
