/*
 * Turns a play session into a text file and back into the same inputs. ReplayWriter writes the
 * header lines, then numbered event and frame lines, then an end line and a SHA-256 checksum of
 * all before it. parseReplay and readReplay both pass lines one at a time to ReplayReader, which
 * gives either a whole Replay or one reason for refusing it. ReplayPlayer applies the header's
 * screen, settings and ad networks in prepare, then feeds events frame by frame. Writer and reader
 * must agree on each line's form, so a change to one needs the other changed too.
 */
#include "platform/desktop/replay_file.hpp"

#include <cctype>
#include <cmath>
#include <type_traits>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/parse_number.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/engine.hpp"
#include "platform/services/ad_networks.hpp"
#include "platform/services/services.hpp"
#include "platform/desktop/key_names.hpp"

namespace engine {
namespace {

constexpr int kFormat = 1;
constexpr std::string_view kMagic = "railrun-replay";
constexpr std::string_view kCheck = "check ";
// Room the writer keeps for its last two lines: the end (the final state is a digest)
// and the checksum.
constexpr std::size_t kTailBytes = 256;

// ---- writing ----

std::string jsonQuoted(std::string_view text) { return nlohmann::json(std::string(text)).dump(); }

// The type word keeps an int and a float of equal value apart, so that prepare can call the
// matching setter. fmt writes a float with the fewest digits that still identify it. JSON quoting
// escapes line breaks, so a value with one still takes a single line.
std::string settingLine(const std::string& key, const Settings::Value& value) {
  return std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) return fmt::format("setting int {} {}", jsonQuoted(key), v);
        else if constexpr (std::is_same_v<T, float>) return fmt::format("setting float {} {}", jsonQuoted(key), v);
        else return fmt::format("setting string {} {}", jsonQuoted(key), jsonQuoted(v));
      },
      value);
}

std::string eventLine(std::size_t frame, const ReplayEvent& e) {
  switch (e.kind) {
    case ReplayEvent::Kind::Pointer: {
      const PointerEvent& p = e.pointer;
      switch (p.kind) {
        case PointerEvent::Kind::Press:
          return fmt::format("{} pointer press {} {} {}", frame, p.position.x, p.position.y, p.button);
        case PointerEvent::Kind::Release:
          return fmt::format("{} pointer release {} {} {}", frame, p.position.x, p.position.y, p.button);
        case PointerEvent::Kind::Move: return fmt::format("{} pointer move {} {}", frame, p.position.x, p.position.y);
        case PointerEvent::Kind::Leave: return fmt::format("{} pointer leave", frame);
      }
      break;
    }
    case ReplayEvent::Kind::Key: return fmt::format("{} key {} {}", frame, keyName(e.key), e.seconds);
    case ReplayEvent::Kind::Screen:
      return fmt::format("{} screen {} {} {}", frame, e.screen.width, e.screen.height, e.screen.dpi);
    case ReplayEvent::Kind::Pause: return fmt::format("{} pause {}", frame, e.paused ? 1 : 0);
  }
  return {};
}

// ---- reading ----

// Splits off the next word of rest (words are separated by one space).
std::string_view word(std::string_view& rest) {
  // Without a space the whole rest is the word, and rest becomes empty. "5 key left 0.25" gives
  // "5" and leaves "key left 0.25".
  const std::size_t space = rest.find(' ');
  const std::string_view w = rest.substr(0, space);
  rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  return w;
}

template <typename T>
bool number(std::string_view text, T& out) {
  if (!parseNumber(text, out)) return false;
  // NaN would slip through tests such as seconds < 0, which are false for it, so values that are
  // not finite are refused here for every caller.
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
  return true;
}

template <typename T>
bool numberWord(std::string_view& rest, T& out) {
  return number(word(rest), out);
}

// A JSON string at the front of rest, taken off with the space after it.
std::optional<std::string> takeQuoted(std::string_view& rest) {
  if (rest.empty() || rest[0] != '"') return std::nullopt;
  // A backslash takes the next character with it, so an escaped quote does not end the string. In
  // "a\"b" 5 the index goes 1, 2, 4, 5 and stops at the closing quote. A backslash as the last
  // character carries it past the end, hence the >= below.
  std::size_t i = 1;
  while (i < rest.size() && rest[i] != '"') i += rest[i] == '\\' ? 2 : 1;
  if (i >= rest.size()) return std::nullopt;
  const nlohmann::json parsed = nlohmann::json::parse(rest.substr(0, i + 1), nullptr, false);
  if (!parsed.is_string()) return std::nullopt;
  // When the quote ends the line, i + 2 is one past its size, and substr would throw.
  rest = rest.substr(std::min(i + 2, rest.size()));
  return parsed.get<std::string>();
}

bool parseScreen(std::string_view& rest, Screen& screen) {
  return numberWord(rest, screen.width) && numberWord(rest, screen.height) && numberWord(rest, screen.dpi) &&
         screen.width >= 1 && screen.height >= 1 && screen.dpi > 0;
}

bool parseSetting(std::string_view rest, ReplayHeader& header) {
  const std::string_view type = word(rest);
  const std::optional<std::string> key = takeQuoted(rest);
  if (!key) return false;
  if (type == "int") {
    std::int32_t v = 0;
    if (!number(rest, v)) return false;
    header.settings[*key] = v;
  } else if (type == "float") {
    float v = 0;
    if (!number(rest, v)) return false;
    header.settings[*key] = v;
  } else if (type == "string") {
    std::optional<std::string> v = takeQuoted(rest);
    if (!v || !rest.empty()) return false;
    header.settings[*key] = std::move(*v);
  } else {
    return false;
  }
  return true;
}

// One header line ("seed 5"); false when it is not one.
bool parseHeaderLine(std::string_view line, ReplayHeader& header) {
  std::string_view rest = line;
  const std::string_view name = word(rest);
  if (name == "seed") return number(rest, header.seed);
  if (name == "scene") return number(rest, header.scene) && header.scene >= 0;
  if (name == "network") {
    // Filled in before the check: a refused line may leave the header half changed, which does not
    // last, as ReplayReader::line then drops the whole replay.
    header.network = rest == "1";
    return rest == "0" || rest == "1";
  }
  if (name == "screen") return parseScreen(rest, header.screen) && rest.empty();
  if (name == "setting") return parseSetting(rest, header);
  if (name == "adnetwork") {
    std::optional<std::string> line = takeQuoted(rest);
    if (!line || !rest.empty()) return false;
    header.adNetworks.push_back(std::move(*line));
    return true;
  }
  return false;
}

bool parsePointer(std::string_view rest, PointerEvent& p) {
  const std::string_view kind = word(rest);
  if (kind == "leave") {
    p.kind = PointerEvent::Kind::Leave;
    return rest.empty();
  }
  if (!numberWord(rest, p.position.x) || !numberWord(rest, p.position.y)) return false;
  if (kind == "move") {
    p.kind = PointerEvent::Kind::Move;
    return rest.empty();
  }
  // Any word but press counts as a release here; the test below then refuses it unless it really
  // is one.
  p.kind = kind == "press" ? PointerEvent::Kind::Press : PointerEvent::Kind::Release;
  return (kind == "press" || kind == "release") && number(rest, p.button) && p.button >= 0 &&
         p.button < Input::kButtonCount;
}

bool parseEvent(std::string_view kind, std::string_view rest, ReplayEvent& e) {
  if (kind == "pointer") {
    e.kind = ReplayEvent::Kind::Pointer;
    return parsePointer(rest, e.pointer);
  }
  if (kind == "key") {
    e.kind = ReplayEvent::Kind::Key;
    const std::optional<MappedKey> key = keyNamed(word(rest));
    if (!key) return false;
    e.key = *key;
    return number(rest, e.seconds);
  }
  if (kind == "screen") {
    e.kind = ReplayEvent::Kind::Screen;
    return parseScreen(rest, e.screen) && rest.empty();
  }
  if (kind == "pause") {
    e.kind = ReplayEvent::Kind::Pause;
    e.paused = rest == "1";
    return rest == "0" || rest == "1";
  }
  return false;
}

// Takes a replay a line at a time as it is read, so that reading costs what the replay
// holds. The reasons keep the order of a whole-file check: the first two lines, then the
// checksum, then the first line that cannot be read.
class ReplayReader {
 public:
  // The next line, without its '\n'; false once the file is refused whatever follows.
  bool line(std::string_view text) {
    ++line_;
    if (line_ == 1) return first(text);
    if (line_ == 2) return game(text);
    if (check_) {
      // A line after the checksum makes the file fail even if the digest matches, and ends the
      // reading.
      checkLast_ = false;
      return false;
    }
    if (text.substr(0, kCheck.size()) == kCheck) {
      check_ = std::string(text.substr(kCheck.size()));
      return true;
    }
    // Hashed even after a line has failed to parse: the verdict needs the full digest to tell a
    // damaged file from an intact one with a bad line. The '\n' is added back because the callers
    // strip it.
    checksum_.update(text);
    checksum_.update("\n");
    if (why_.empty() && !parse(text)) replay_ = {};  // refused: what was read is no longer needed
    return true;
  }

  std::optional<Replay> finish(std::string* error) {
    if (refusal_.empty()) refusal_ = verdict();
    if (refusal_.empty()) return std::move(replay_);
    if (error) *error = refusal_;
    return std::nullopt;
  }

 private:
  // The checksum is tested before why_, so a damaged file is reported as such rather than by the
  // line the damage made unreadable. An empty string means the replay is accepted.
  std::string verdict() const {
    if (line_ == 0) return "not a Rail Run replay";
    if (line_ == 1) return "cut short or corrupt: no game version on line 2";
    if (!check_) return "cut short: it has no checksum at the end";
    if (!checkLast_ || *check_ != checksum_.hex()) return "corrupt: its checksum does not match";
    if (!why_.empty()) return "corrupt: " + why_;
    if (!ended_) return "corrupt: cut short: it has no end";
    return "";
  }
  bool refuse(std::string why) {
    refusal_ = std::move(why);
    return false;
  }
  bool first(std::string_view text) {
    checksum_.update(text);
    checksum_.update("\n");
    int format = 0;
    if (word(text) != kMagic || !number(text, format)) return refuse("not a Rail Run replay");
    if (format != kFormat) return refuse(fmt::format("replay format {}; this program reads format {}", format, kFormat));
    return true;
  }
  bool game(std::string_view text) {
    checksum_.update(text);
    checksum_.update("\n");
    if (word(text) != "game" || text.empty()) return refuse("cut short or corrupt: no game version on line 2");
    // Only the very same version passes, and the false return stops the reading, so the settings
    // and frames of another version are not parsed.
    if (text != RAILRUN_VERSION)
      return refuse(fmt::format("recorded by railrun {}; this is railrun {}, which plays only its own replays", text,
                                RAILRUN_VERSION));
    replay_.header.game = std::string(text);
    return true;
  }
  bool fail(std::string_view what) {
    why_ = fmt::format("line {}: {}", line_, what);
    return false;
  }
  // A header line until the first frame's, then numbered events and frames, then
  // "end FRAMES STATE".
  bool parse(std::string_view text) {
    std::string_view rest = text;
    const std::string_view head = word(rest);
    // A number, "end" or an empty first word closes the header for good; a later "seed 5" is then
    // refused as not being a frame number.
    if (!inBody_ && (head.empty() || std::isdigit(static_cast<unsigned char>(head[0])) || head == "end"))
      inBody_ = true;
    if (!inBody_) return parseHeaderLine(text, replay_.header) || fail(fmt::format("cannot read \"{}\"", text));
    if (ended_) return fail("text after the end");
    if (head == "end") {
      std::size_t frames = 0;
      if (!numberWord(rest, frames) || frames != replay_.frames.size()) return fail("the frame count does not match");
      // "-" is how the writer marks that there was no state; a missing word leaves state empty and
      // fails below.
      if (rest != "-") replay_.state = std::string(rest);
      if (replay_.state.empty() && rest != "-") return fail("no final state");
      ended_ = true;
      return true;
    }
    std::size_t frame = 0;
    if (!number(head, frame)) return fail("expected a frame number, \"end\" or a header line");
    // After two frame lines, both the events and the next frame line must carry 3, so a lost or
    // repeated frame line shows.
    if (frame != replay_.frames.size() + 1) return fail(fmt::format("frame {} out of order", frame));
    const std::string_view kind = word(rest);
    if (kind == "frame") {
      double seconds = 0;
      if (!number(rest, seconds) || seconds < 0) return fail("a frame's time must be a number of seconds from 0");
      // Tested before the push, so a file of exactly kMostFrames is accepted, which is where
      // ReplayWriter::frame ends a recording.
      if (replay_.frames.size() == ReplayWriter::kMostFrames)
        return fail(fmt::format("more than {} frames", ReplayWriter::kMostFrames));
      // Marks how many events precede this frame. With two events before frame 1 and one before
      // frame 2 the marks are 2 and 3, and playback feeds events 0 and 1, then 2.
      replay_.frames.push_back({seconds, replay_.events.size()});
      return true;
    }
    ReplayEvent e;
    if (!parseEvent(kind, rest, e)) return fail(fmt::format("cannot read \"{}\"", text));
    replay_.events.push_back(e);
    return true;
  }

  Replay replay_;
  Sha256 checksum_;  // of every line before the checksum line
  std::size_t line_ = 0;
  std::optional<std::string> check_;  // the checksum line's digest, once read
  bool checkLast_ = true;             // no line came after it
  bool inBody_ = false;
  bool ended_ = false;
  std::string why_;      // the first line that could not be read
  std::string refusal_;  // the answer, once known
};

std::string tooLarge(std::uintmax_t bytes) {
  return fmt::format("too large: {} bytes; a replay is at most {}", bytes, ReplayWriter::kMostBytes);
}

}  // namespace

std::optional<Replay> parseReplay(std::string_view text, std::string* error) {
  if (text.size() > ReplayWriter::kMostBytes) {
    if (error) *error = tooLarge(text.size());
    return std::nullopt;
  }
  ReplayReader reader;
  while (!text.empty()) {
    // After a final '\n' nothing remains, so it makes no extra empty line; std::getline in
    // readReplay behaves the same way. An extra line would count as text after the checksum.
    const std::size_t end = text.find('\n');
    if (!reader.line(text.substr(0, end))) break;
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return reader.finish(error);
}

std::optional<Replay> readReplay(const std::filesystem::path& file, std::string* error) {
  const auto fail = [&](std::string why) -> std::optional<Replay> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return fail("cannot be read");
  // Refused by its size before a byte is read: no recording is larger.
  if (const std::uintmax_t size = std::filesystem::file_size(file, ec); !ec && size > ReplayWriter::kMostBytes)
    return fail(tooLarge(size));
  // Binary, so the bytes hashed are those written, with no line-end translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot be read");
  ReplayReader reader;
  for (std::string line; std::getline(in, line) && reader.line(line);) {
  }
  return reader.finish(error);
}

// ---- ReplayWriter ----

std::unique_ptr<ReplayWriter> ReplayWriter::create(const std::filesystem::path& file, const ReplayHeader& header,
                                                   std::function<std::string()> finalState, std::string* error) {
  // The first two lines must stay first and second, as the reader identifies the file by them; it
  // takes the other header lines in any order.
  std::vector<std::string> lines{fmt::format("{} {}", kMagic, kFormat),
                                 "game " + header.game,
                                 fmt::format("seed {}", header.seed),
                                 fmt::format("scene {}", header.scene),
                                 fmt::format("network {}", header.network ? 1 : 0),
                                 fmt::format("screen {} {} {}", header.screen.width, header.screen.height,
                                             header.screen.dpi)};
  for (const auto& [key, value] : header.settings) lines.push_back(settingLine(key, value));
  for (const std::string& line : header.adNetworks) lines.push_back("adnetwork " + jsonQuoted(line));
  std::size_t bytes = kTailBytes;
  for (const std::string& line : lines) bytes += line.size() + 1;
  // Checked before the file is opened, since opening truncates whatever recording is already
  // there.
  if (bytes > kMostBytes) {
    if (error) *error = fmt::format("cannot record: the stored settings take more than the {} bytes of a replay", kMostBytes);
    return nullptr;
  }
  std::unique_ptr<ReplayWriter> w(new ReplayWriter());
  w->file_ = file;
  w->finalState_ = std::move(finalState);
  w->out_.open(file, std::ios::binary | std::ios::trunc);
  if (!w->out_) {
    if (error) *error = fmt::format("cannot write the replay {}", file.string());
    return nullptr;
  }
  for (const std::string& line : lines) w->put(line);
  return w;
}

// finish calls finalState_, so what that function uses must outlive the writer unless finish has
// been called before.
ReplayWriter::~ReplayWriter() { finish(); }

void ReplayWriter::put(const std::string& line) {
  checksum_.update(line);
  checksum_.update("\n");
  out_ << line << '\n';
  bytes_ += line.size() + 1;
}

bool ReplayWriter::putWithin(const std::string& line) {
  // The reserve keeps room for the end and checksum lines, which finish writes with no size check.
  // A line that does not fit is dropped and ends the recording.
  if (bytes_ + line.size() + 1 + kTailBytes > kMostBytes) {
    finish();
    return false;
  }
  put(line);
  return true;
}

void ReplayWriter::record(const ReplayEvent& event) {
  if (!finished_) putWithin(eventLine(frames_ + 1, event));
}

void ReplayWriter::frame(double realSeconds) {
  if (finished_ || !putWithin(fmt::format("{} frame {}", frames_ + 1, realSeconds))) return;
  // Counted only once its line is written: when the line does not fit, finish puts frames_ in the
  // end line, and it must equal the number of frame lines in the file.
  ++frames_;
  out_.flush();  // what a crash cuts short is still there to read, up to its last frame
  if (frames_ >= kMostFrames) finish();
}

bool ReplayWriter::finish() {
  if (finished_) return !failed_;
  // Set first, so that a record or frame call made from within finalState_ is ignored, and a
  // second finish returns the first outcome.
  finished_ = true;
  std::string state = finalState_ ? finalState_() : std::string();
  put(fmt::format("end {} {}", frames_, state.empty() ? "-" : state));
  out_ << kCheck << checksum_.hex() << '\n';
  // close flushes, so a write that fails only then is still caught.
  out_.close();
  failed_ = !out_;
  return !failed_;
}

// ---- ReplayPlayer ----

void ReplayPlayer::prepare(Engine& engine) const {
  // The header's seed, scene and network flag are not applied here. Settings under keys the replay
  // does not name are left alone.
  const Screen& s = replay_.header.screen;
  engine.input().setScreen(s.width, s.height, s.dpi);
  Settings& settings = engine.settings();
  for (const auto& entry : replay_.header.settings) {
    const std::string& key = entry.first;  // clang before 16 captures no structured binding
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::int32_t>) settings.setInt(key, v);
          else if constexpr (std::is_same_v<T, float>) settings.setFloat(key, v);
          else settings.setString(key, v);
        },
        entry.second);
  }
  // As the engine reads the file: comments and blank lines skipped, nothing from a bad line on.
  std::string error;
  for (std::string line : replay_.header.adNetworks) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (!engine.services().adNetworks().scriptLine(line, error)) break;
  }
}

void ReplayPlayer::feed(std::size_t end, World& world, Input& input, KeyboardMapper& keys) {
  // event_ lives across calls, so each event is fed once and a call with the same end does
  // nothing.
  for (; event_ < end; ++event_) {
    const ReplayEvent& e = replay_.events[event_];
    switch (e.kind) {
      case ReplayEvent::Kind::Pointer: input.push(e.pointer); break;
      // The recorded time is used rather than the clock, so two Shift presses at 10.0 and 10.3
      // still make a double tap under the default 0.4 s limit. Gestures queue behind earlier ones,
      // so the caller must call keys.frameDone after each played frame, as in live play.
      case ReplayEvent::Kind::Key: keys.keyDown(e.key, e.seconds, world, input); break;
      case ReplayEvent::Kind::Screen: input.setScreen(e.screen.width, e.screen.height, e.screen.dpi); break;
      case ReplayEvent::Kind::Pause: world.applicationPaused(e.paused); break;
    }
  }
}

std::optional<double> ReplayPlayer::nextFrame(World& world, Input& input, KeyboardMapper& keys) {
  // Events recorded after the last frame are delivered with the first call that returns nothing.
  if (frame_ >= replay_.frames.size()) {
    feed(replay_.events.size(), world, input, keys);
    return std::nullopt;
  }
  const Replay::Frame& f = replay_.frames[frame_++];
  feed(f.eventsEnd, world, input, keys);
  return f.realSeconds;
}

}  // namespace engine
