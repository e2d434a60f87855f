/*
 * Turns a play session into numbered lines of text and back. ReplayWriter puts out a header, then
 * the events that came before a frame followed by the frame's own line, and closes with an end
 * line and a checksum of everything above it. parseReplay() checks the program version and the
 * checksum before it reads header and body into a Replay. ReplayPlayer sets up an engine from the
 * header with prepare(), then hands over the events frame by frame through two indexes that only
 * move forward. What the writing half prints, the reading half must accept, so a change to one
 * needs the same change in the other.
 */
#include "platform/desktop/replay_file.hpp"

#include <cctype>
#include <cmath>
#include <sstream>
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

// parseReplay() accepts exactly this number, so raise it when the shape of a line changes.
constexpr int kFormat = 1;
constexpr std::string_view kMagic = "railrun-replay";
// The space belongs to the mark: the parser skips these six characters to reach the digits.
constexpr std::string_view kCheck = "check ";

// ---- writing ----

std::string jsonQuoted(std::string_view text) { return nlohmann::json(std::string(text)).dump(); }

// The type word goes in front because the value alone does not tell: a float may print without a
// point and would come back as an int, another alternative of the variant.
std::string settingLine(const std::string& key, const Settings::Value& value) {
  return std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // Keys and strings are quoted as JSON, which escapes line breaks, so a setting stays on
        // one line. fmt prints a float with the fewest digits that read back as the same value.
        if constexpr (std::is_same_v<T, std::int32_t>) return fmt::format("setting int {} {}", jsonQuoted(key), v);
        else if constexpr (std::is_same_v<T, float>) return fmt::format("setting float {} {}", jsonQuoted(key), v);
        else return fmt::format("setting string {} {}", jsonQuoted(key), jsonQuoted(v));
      },
      value);
}

// frame is the number of the frame the event comes before. A press recorded after two frames reads
// "3 pointer press 10.5 20.5 0", with the button last.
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
      // Reached just for a kind outside the enum, which gives an empty line.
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
  // "seed 5" gives "seed" and leaves "5". Without a space the whole text is the word and rest
  // becomes empty; two spaces in a row give an empty word.
  const std::size_t space = rest.find(' ');
  const std::string_view w = rest.substr(0, space);
  rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  return w;
}

// Infinity and NaN are refused even where parseNumber() takes them, so positions, times and
// settings read from a file are finite.
template <typename T>
bool number(std::string_view text, T& out) {
  if (!parseNumber(text, out)) return false;
  if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
  return true;
}

// Takes the word off rest even when it is no number, so callers give up on false instead of trying
// another reading.
template <typename T>
bool numberWord(std::string_view& rest, T& out) {
  return number(word(rest), out);
}

// A JSON string at the front of rest, taken off with the space after it.
std::optional<std::string> takeQuoted(std::string_view& rest) {
  if (rest.empty() || rest[0] != '"') return std::nullopt;
  // Looks for the closing quote, stepping over a backslash together with the character it escapes.
  // In "a\"b" followed by 5, i goes 1, 2, 4, 5: six characters are parsed and rest starts at the
  // 5.
  std::size_t i = 1;
  while (i < rest.size() && rest[i] != '"') i += rest[i] == '\\' ? 2 : 1;
  // A backslash at the very end carries i past the size, hence >= and not ==.
  if (i >= rest.size()) return std::nullopt;
  // With exceptions off, bad JSON gives a discarded value, which the string test below refuses.
  const nlohmann::json parsed = nlohmann::json::parse(rest.substr(0, i + 1), nullptr, false);
  if (!parsed.is_string()) return std::nullopt;
  // When the string ends the line, i + 2 is one past the size, where substr would throw.
  rest = rest.substr(std::min(i + 2, rest.size()));
  return parsed.get<std::string>();
}

// Leaves what follows the three numbers in rest; callers check that it is empty. On false the
// screen may be half filled.
bool parseScreen(std::string_view& rest, Screen& screen) {
  return numberWord(rest, screen.width) && numberWord(rest, screen.height) && numberWord(rest, screen.dpi) &&
         screen.width >= 1 && screen.height >= 1 && screen.dpi > 0;
}

// Stores the value as the type named on the line, so prepare() later picks the matching setter. A
// key that comes twice keeps its last value.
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
    // Set before the check, which does no harm: any other text returns false and the whole replay
    // is dropped.
    header.network = rest == "1";
    return rest == "0" || rest == "1";
  }
  if (name == "screen") return parseScreen(rest, header.screen) && rest.empty();
  if (name == "setting") return parseSetting(rest, header);
  if (name == "adnetwork") {
    std::optional<std::string> line = takeQuoted(rest);
    if (!line || !rest.empty()) return false;
    // Kept in file order, since prepare() runs the lines one after the other.
    header.adNetworks.push_back(std::move(*line));
    return true;
  }
  return false;
}

bool parsePointer(std::string_view rest, PointerEvent& p) {
  const std::string_view kind = word(rest);
  // Leave is the one kind without a position, so it is settled before the numbers are read.
  if (kind == "leave") {
    p.kind = PointerEvent::Kind::Leave;
    return rest.empty();
  }
  if (!numberWord(rest, p.position.x) || !numberWord(rest, p.position.y)) return false;
  if (kind == "move") {
    p.kind = PointerEvent::Kind::Move;
    return rest.empty();
  }
  // Any word but "press" becomes Release here for a moment; the return below refuses it unless it
  // is "release". The bounds keep the button a valid index below Input::kButtonCount.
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

// A line break at the end adds no empty line: "a\nb\n" gives two. Empty lines in between are kept,
// so that line numbers in messages are right. The views point into text, which must outlive them.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

// The body after the header: numbered events and frames, then "end FRAMES STATE".
bool parseBody(const std::vector<std::string_view>& lines, std::size_t from, std::size_t to, Replay& replay,
               std::string* why) {
  bool ended = false;
  for (std::size_t i = from; i < to; ++i) {
    std::string_view rest = lines[i];
    const auto fail = [&](std::string_view what) {
      *why = fmt::format("line {}: {}", i + 1, what);
      return false;
    };
    if (ended) return fail("text after the end");
    const std::string_view head = word(rest);
    if (head == "end") {
      std::size_t frames = 0;
      // Catches a body that lost or gained frames.
      if (!numberWord(rest, frames) || frames != replay.frames.size()) return fail("the frame count does not match");
      // "-" stands for an unknown state and leaves it empty; an end line with nothing after the
      // count is refused.
      if (rest != "-") replay.state = std::string(rest);
      if (replay.state.empty() && rest != "-") return fail("no final state");
      ended = true;
      continue;
    }
    std::size_t frame = 0;
    if (!number(head, frame)) return fail("expected a frame number, \"end\" or a header line");
    // Events carry the number of the coming frame, so events and frame lines alike need one more
    // than the frames read. After two frames, "3 key" and "3 frame" pass and a 4 is refused.
    // Events at quit follow the same rule.
    if (frame != replay.frames.size() + 1) return fail(fmt::format("frame {} out of order", frame));
    const std::string_view kind = word(rest);
    if (kind == "frame") {
      double seconds = 0;
      if (!number(rest, seconds) || seconds < 0) return fail("a frame's time must be a number of seconds from 0");
      // Closes the frame at the events read so far. Three events before frame 1 and none before
      // frame 2 give eventsEnd 3 and 3.
      replay.frames.push_back({seconds, replay.events.size()});
      continue;
    }
    ReplayEvent e;
    if (!parseEvent(kind, rest, e)) return fail(fmt::format("cannot read \"{}\"", lines[i]));
    replay.events.push_back(e);
  }
  if (!ended) *why = "cut short: it has no end";
  return ended;
}

}  // namespace

// Format and game version are tested before the checksum, so a file of another version is reported
// as such and not as corrupt. error may be null.
std::optional<Replay> parseReplay(std::string_view text, std::string* error) {
  const auto fail = [&](std::string why) -> std::optional<Replay> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  const std::vector<std::string_view> lines = splitLines(text);
  std::string_view first = lines.empty() ? std::string_view() : lines[0];
  int format = 0;
  // word() takes the mark off first, and number() then reads what is left; the order of the two
  // tests matters.
  if (word(first) != kMagic || !number(first, format)) return fail("not a Rail Run replay");
  if (format != kFormat) return fail(fmt::format("replay format {}; this program reads format {}", format, kFormat));
  std::string_view gameLine = lines.size() > 1 ? lines[1] : std::string_view();
  if (word(gameLine) != "game" || gameLine.empty()) return fail("cut short or corrupt: no game version on line 2");
  if (gameLine != RAILRUN_VERSION)
    return fail(fmt::format("recorded by railrun {}; this is railrun {}, which plays only its own replays", gameLine,
                            RAILRUN_VERSION));

  // The checksum covers every byte before its line, which must be the last.
  const std::size_t checkAt = text.rfind(std::string("\n") + std::string(kCheck));
  if (checkAt == std::string_view::npos) return fail("cut short: it has no checksum at the end");
  std::string_view checkLine = text.substr(checkAt + 1 + kCheck.size());
  // One line break after the digits is allowed; anything more makes the comparison below fail.
  if (!checkLine.empty() && checkLine.back() == '\n') checkLine.remove_suffix(1);
  // checkAt + 1 takes in the line break before the check line, as put() hashed one after each
  // line.
  if (checkLine != sha256Hex(text.substr(0, checkAt + 1))) return fail("corrupt: its checksum does not match");

  Replay replay;
  replay.header.game = std::string(gameLine);
  const std::size_t bodyEnd = lines.size() - 1;  // the check line
  // The first two lines are done. Header lines go on until one is empty, starts with a digit or is
  // the end line; the body starts there.
  std::size_t i = 2;
  for (; i < bodyEnd; ++i) {
    std::string_view rest = lines[i];
    const std::string_view head = word(rest);
    if (head.empty() || std::isdigit(static_cast<unsigned char>(head[0])) || head == "end") break;
    if (!parseHeaderLine(lines[i], replay.header)) return fail(fmt::format("corrupt: line {}: cannot read \"{}\"", i + 1, lines[i]));
  }
  std::string why;
  if (!parseBody(lines, i, bodyEnd, replay, &why)) return fail("corrupt: " + why);
  return replay;
}

std::optional<Replay> readReplay(const std::filesystem::path& file, std::string* error) {
  // Binary, so that no line ends are translated and the bytes hashed are those in the file.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The temporary string lives until the call returns, and the Replay holds copies, not views.
  return parseReplay(text.str(), error);
}

// ---- ReplayWriter ----

std::unique_ptr<ReplayWriter> ReplayWriter::create(const std::filesystem::path& file, const ReplayHeader& header,
                                                   std::function<std::string()> finalState, std::string* error) {
  std::unique_ptr<ReplayWriter> w(new ReplayWriter());
  w->file_ = file;
  w->finalState_ = std::move(finalState);
  w->out_.open(file, std::ios::binary | std::ios::trunc);
  if (!w->out_) {
    if (error) *error = fmt::format("cannot write the replay {}", file.string());
    return nullptr;
  }
  // The parser finds the first two lines by position, so they must stay in front; it finds the
  // others by name.
  w->put(fmt::format("{} {}", kMagic, kFormat));
  w->put("game " + header.game);
  w->put(fmt::format("seed {}", header.seed));
  w->put(fmt::format("scene {}", header.scene));
  w->put(fmt::format("network {}", header.network ? 1 : 0));
  w->put(fmt::format("screen {} {} {}", header.screen.width, header.screen.height, header.screen.dpi));
  for (const auto& [key, value] : header.settings) w->put(settingLine(key, value));
  for (const std::string& line : header.adNetworks) w->put("adnetwork " + jsonQuoted(line));
  return w;
}

// finalState_ runs here at the latest, so what it reads must still exist when the writer goes.
ReplayWriter::~ReplayWriter() { finish(); }

// Hashes the same bytes it writes, line break included. A line written past it would break the
// checksum.
void ReplayWriter::put(const std::string& line) {
  checksum_.update(line);
  checksum_.update("\n");
  out_ << line << '\n';
}

void ReplayWriter::record(const ReplayEvent& event) {
  if (!finished_) put(eventLine(frames_ + 1, event));
}

void ReplayWriter::frame(double realSeconds) {
  if (finished_) return;
  // Counted up before writing, so the frame gets the number record() already gave its events.
  ++frames_;
  put(fmt::format("{} frame {}", frames_, realSeconds));
  out_.flush();  // what a crash cuts short is still there to read, up to its last frame
  if (frames_ >= kMostFrames) finish();
}

bool ReplayWriter::finish() {
  // A second call repeats the first result.
  if (finished_) return !failed_;
  // Set before finalState_ runs, so whatever that call records is dropped.
  finished_ = true;
  std::string state = finalState_ ? finalState_() : std::string();
  put(fmt::format("end {} {}", frames_, state.empty() ? "-" : state));
  // Not through put(), as the checksum cannot cover its own line.
  out_ << kCheck << checksum_.hex() << '\n';
  out_.close();
  // Stream errors stick and close() reports a failed last write, so one test covers the whole
  // file.
  failed_ = !out_;
  return !failed_;
}

// ---- ReplayPlayer ----

void ReplayPlayer::prepare(Engine& engine) const {
  const Screen& s = replay_.header.screen;
  engine.input().setScreen(s.width, s.height, s.dpi);
  Settings& settings = engine.settings();
  for (const auto& [key, value] : replay_.header.settings)
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::int32_t>) settings.setInt(key, v);
          else if constexpr (std::is_same_v<T, float>) settings.setFloat(key, v);
          else settings.setString(key, v);
        },
        value);
  // As the engine reads the file: comments and blank lines skipped, nothing from a bad line on.
  std::string error;
  // A copy, because the part after # is cut off in place.
  for (std::string line : replay_.header.adNetworks) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (!engine.services().adNetworks().scriptLine(line, error)) break;
  }
}

void ReplayPlayer::feed(std::size_t end, World& world, Input& input, KeyboardMapper& keys) {
  for (; event_ < end; ++event_) {
    const ReplayEvent& e = replay_.events[event_];
    switch (e.kind) {
      case ReplayEvent::Kind::Pointer: input.push(e.pointer); break;
      // The recorded time goes in, not the playing machine's clock, so the mapper gets the same
      // timing again.
      case ReplayEvent::Kind::Key: keys.keyDown(e.key, e.seconds, world, input); break;
      case ReplayEvent::Kind::Screen: input.setScreen(e.screen.width, e.screen.height, e.screen.dpi); break;
      case ReplayEvent::Kind::Pause: world.applicationPaused(e.paused); break;
    }
  }
}

std::optional<double> ReplayPlayer::nextFrame(World& world, Input& input, KeyboardMapper& keys) {
  // Past the last frame the events of quitting are fed once; further calls find event_ at the end
  // and feed nothing.
  if (frame_ >= replay_.frames.size()) {
    feed(replay_.events.size(), world, input, keys);
    return std::nullopt;
  }
  const Replay::Frame& f = replay_.frames[frame_++];
  // With eventsEnd 3 and then 5, the second call feeds events 3 and 4.
  feed(f.eventsEnd, world, input, keys);
  return f.realSeconds;
}

}  // namespace engine
