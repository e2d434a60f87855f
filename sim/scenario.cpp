/*
 * Turns scenario text into a list of steps and stops at the first line it cannot accept.
 * parseScenario cuts comments, splits each line into words and hands them to parseLine, which
 * chooses by the verb, checks the rest and fills just the Step fields that verb uses. Errors
 * travel back as plain text, with an empty string for success, and parseScenario puts the line
 * number in front. Files named by serve steps are read and, if asked, enciphered here, so the
 * steps carry the bytes themselves.
 */
#include "sim/scenario.hpp"

#include "sim/fields.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <sstream>

#include <nlohmann/json.hpp>

#include "adconfig/agame_utils.hpp"
#include "adconfig/string_cipher.hpp"
#include "platform/core/bounded_read.hpp"
#include "platform/core/parse_number.hpp"
#include "platform/input/screen_size.hpp"
#include "platform/services/ad_networks.hpp"

namespace sim {
namespace {

// Runs of whitespace count as one separator, and a blank line gives an empty list, which
// parseScenario uses to skip it.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The words of an expect line, where a word may be a text in double quotes (a JSON
// string) that holds spaces; nothing when a quote is not closed before a space or the end.
std::optional<std::vector<std::string>> quotedWords(std::string_view line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  // The end of the line counts as a space, so the last word needs no special case. The cast
  // matters because isspace is undefined for negative char values.
  const auto space = [&](std::size_t at) { return at >= line.size() || std::isspace(static_cast<unsigned char>(line[at])); };
  while (true) {
    while (i < line.size() && space(i)) ++i;
    if (i == line.size()) return out;
    std::size_t end = i;
    // A quote opens a text only at the start of a word; in a"b it is an ordinary character.
    if (line[i] == '"') {
      // A backslash skips the character after it, so \" does not close the text. The skip may
      // carry end past the line, which the check below catches.
      for (++end; end < line.size() && line[end] != '"'; ++end)
        if (line[end] == '\\') ++end;
      // The closing quote must end the word: "a"b is refused rather than split in two.
      if (end >= line.size() || !space(end + 1)) return std::nullopt;
      // The slice includes both quotes, so for "a b" at i = 0, end is 4 and five characters are
      // parsed. With exceptions turned off, a bad escape gives a discarded value, which is not a
      // string and so is refused below.
      const nlohmann::json text = nlohmann::json::parse(line.substr(i, end + 1 - i), nullptr, false);
      if (!text.is_string()) return std::nullopt;
      out.push_back(text.get<std::string>());
      ++end;
    } else {
      while (!space(end)) ++end;
      out.emplace_back(line.substr(i, end - i));
    }
    i = end;
  }
}

// Keep this list in step with compare and expectationHolds in the runner: compare treats an
// operator it does not know as >=.
bool isOperator(const std::string& op) {
  return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=" || op == "has" ||
         op == "lacks";
}

// Reads w[from..] as numbers into out; false if any is not a number.
bool numbers(const std::vector<std::string>& w, std::size_t from, std::vector<double>& out) {
  // With no words from that index on, this succeeds and adds nothing, so callers check the word
  // count first.
  for (std::size_t i = from; i < w.size(); ++i) {
    double d = 0;
    if (!engine::parseNumber(w[i], d)) return false;
    out.push_back(d);
  }
  return true;
}

// Served files are read whole when the scenario is read; larger ones than a download
// may bring are refused by the HTTP client as a real download would be.
constexpr std::size_t kServedFileLimit = 16u << 20;

// serve URL FILE | serve URL enciphered FILE | serve URL fail
std::string parseServe(const std::vector<std::string>& w, const std::filesystem::path& folder, Step& step) {
  const std::size_t n = w.size();
  // The word count decides what a keyword means: "serve URL enciphered" reads a plain file of that
  // name, and "serve URL enciphered fail" enciphers a file named fail.
  const bool enciphered = n == 4 && w[2] == "enciphered";
  if (n != 3 && !enciphered) return "serve needs URL FILE, URL enciphered FILE or URL fail";
  step.key = w[1];
  if (n == 3 && w[2] == "fail") {
    step.type = "fail";
    return "";
  }
  const std::string& name = w[n - 1];
  std::string why;
  std::optional<std::string> text = engine::readFileBounded(folder / name, kServedFileLimit, why);
  if (!text) return "serve: " + name + " " + why;
  if (enciphered) {
    // As the publisher's tool writes a configuration document, with the game's pass phrase.
    text = StringCipher::Encrypt(*text, AGameUtils::Cipher_Passwords());
    if (!text) return "serve: " + name + " could not be enciphered (no random numbers)";
  }
  step.bytes.assign(text->begin(), text->end());
  return "";
}

std::string parseScreen(const std::vector<std::string>& w, Step& step) {
  step.kind = Step::Kind::Screen;
  // The two words are joined so that the shared size parser applies its own limits: "screen 1280
  // 720" is checked as 1280x720.
  const std::string given = w.size() == 3 ? w[1] + "x" + w[2] : "";
  const auto size = engine::parseScreenSize(given);
  if (!size) return "screen needs W H in pixels, each 16 to 99999";
  step.x = size->width;
  step.y = size->height;
  return "";
}

// Parses one non-empty line into step; returns an error text or "".
std::string parseLine(const std::vector<std::string>& w, const std::filesystem::path& folder, Step& step) {
  // Needs at least one word; parseScenario skips blank lines before calling.
  const std::string& verb = w[0];
  const std::size_t n = w.size();
  // An index past the last word gives false, so a missing number fails in the same way as a
  // malformed one.
  auto number = [&](std::size_t i, double& out) { return i < n && engine::parseNumber(w[i], out); };

  if (verb == "set") {
    step.kind = Step::Kind::Set;
    if (n < 4) return "set needs KEY TYPE VALUE";
    step.key = w[1];
    step.type = w[2];
    if (step.type != "int" && step.type != "float" && step.type != "string")
      return "set type must be int, float or string, not " + step.type;
    // A string value may hold spaces: take the rest of the line.
    step.value = w[3];
    // The words are joined again by single spaces, so several spaces in a row within the value
    // become one.
    for (std::size_t i = 4; i < n; ++i) step.value += " " + w[i];
    // Stored ints and floats are 32 bits: refuse what would not fit rather than wrap it.
    if (step.type == "int") {
      const std::optional<std::int32_t> i = engine::parseNumber<std::int32_t>(step.value);
      if (!i) return "set int needs a 32-bit whole number, not " + step.value;
      step.number = *i;
    } else if (step.type == "float") {
      const std::optional<float> f = engine::parseNumber<float>(step.value);
      if (!f) return "set float needs a number, not " + step.value;
      step.number = *f;
    }
    return "";
  }
  if (verb == "start") {
    step.kind = Step::Kind::Start;
    return n == 1 ? "" : "start takes nothing";
  }
  if (verb == "frames" || verb == "seconds" || verb == "timescale") {
    step.kind = verb == "frames" ? Step::Kind::Frames : verb == "seconds" ? Step::Kind::Seconds : Step::Kind::TimeScale;
    if (n != 2 || !number(1, step.number) || step.number < 0) return verb + " needs one number of 0 or more";
    // This limit also has to come before the cast below, since converting a double too large for
    // long long is undefined.
    if (verb != "timescale" && step.number > 1e9) return verb + " is more than a billion";
    // The cast drops the fraction, so 2.5 becomes 2 and no longer equals itself.
    if (verb == "frames" && step.number != static_cast<double>(static_cast<long long>(step.number)))
      return "frames needs a whole number";
    return "";
  }
  if (verb == "swipe") {
    step.kind = Step::Kind::Swipe;
    if (n != 2 || (w[1] != "left" && w[1] != "right" && w[1] != "up" && w[1] != "down"))
      return "swipe needs left, right, up or down";
    step.key = w[1];
    return "";
  }
  if (verb == "tap" || verb == "press" || verb == "release") {
    step.kind = verb == "tap" ? Step::Kind::Tap : verb == "press" ? Step::Kind::Press : Step::Kind::Release;
    // x stays at its default of -1, which the runner reads as the screen centre. A press or
    // release must give its point.
    if (verb == "tap" && n == 1) return "";
    if (n != 3 || !number(1, step.x) || !number(2, step.y)) return verb + " needs X Y in pixels";
    return "";
  }
  if (verb == "screen") return parseScreen(w, step);
  if (verb == "button") {
    step.kind = Step::Kind::Button;
    if (n != 2) return "button needs one object name";
    step.key = w[1];
    return "";
  }
  if (verb == "expect") {
    step.kind = Step::Kind::Expect;
    // These are quotedWords' words, so a quoted text with spaces counts as one. Four words make a
    // plain comparison, and six add the tolerance, as in: expect score == 10 ~ 0.5
    if (n != 4 && n != 6) return "expect needs KEY OP VALUE [~ TOLERANCE]";
    step.key = w[1];
    step.type = w[2];
    step.value = w[3];
    if (!isOperator(step.type))
      return "expect operator must be one of == != < <= > >= has lacks, not " + shownText(step.type);
    if (n == 6 && (w[4] != "~" || !number(5, step.tolerance) || step.tolerance < 0))
      return "expect tolerance is written ~ NUMBER";
    return "";
  }
  if (verb == "scene") {
    step.kind = Step::Kind::Scene;
    if (n != 2) return "scene needs one build index or name";
    step.key = w[1];
    return "";
  }
  if (verb == "network") {
    step.kind = Step::Kind::Network;
    if (n != 2 || (w[1] != "on" && w[1] != "off")) return "network needs on or off";
    step.key = w[1];
    return "";
  }
  if (verb == "adfill") {
    step.kind = Step::Kind::AdFill;
    for (std::size_t i = 1; i < n; ++i) step.value += (i > 1 ? " " : "") + w[i];
    std::string why;
    // Parsed here just to report a bad script with its line number; the runner hands the same text
    // to the ad networks later.
    return engine::parseAdScript(step.value, why) ? "" : "adfill: " + why;
  }
  if (verb == "serve") {
    step.kind = Step::Kind::Serve;
    return parseServe(w, folder, step);
  }
  if (verb == "installed") {
    step.kind = Step::Kind::Installed;
    if (n != 2) return "installed needs one package name";
    step.key = w[1];
    return "";
  }
  if (verb == "relaunch") {
    step.kind = Step::Kind::Relaunch;
    return n == 1 ? "" : "relaunch takes nothing";
  }
  if (verb == "snapshot") {
    step.kind = Step::Kind::Snapshot;
    return n == 1 ? "" : "snapshot takes nothing";
  }
  if (verb == "place") {
    step.kind = Step::Kind::Place;
    // The count is tested first, so args ends up with exactly two or three numbers, and the runner
    // tells from its size whether Y was given.
    if ((n != 4 && n != 5) || !numbers(w, 2, step.args)) return "place needs TEMPLATE X AHEAD [Y]";
    step.key = w[1];
    return "";
  }
  if (verb == "clear") {
    step.kind = Step::Kind::ClearTrack;
    return n == 2 && w[1] == "track" ? "" : "clear is written clear track";
  }
  if (verb == "give") {
    step.kind = Step::Kind::Give;
    const auto& names = powerupNames();
    if (n != 2 || std::find(names.begin(), names.end(), w[1]) == names.end()) {
      std::string list;
      for (const auto& name : names) list += (list.empty() ? "" : ", ") + name;
      return "give needs one of " + list;
    }
    step.key = w[1];
    return "";
  }
  if (verb == "field") {
    step.kind = Step::Kind::Field;
    if (n != 3 || w[1].find('.') == std::string::npos) return "field needs Class.field VALUE";
    // Only the name is checked here. The value stays text until writeField takes it during the
    // run.
    if (!fieldKnown(w[1])) return "no class-wide or instance field named " + w[1];
    step.key = w[1];
    step.value = w[2];
    return "";
  }
  if (verb == "put") {
    step.kind = Step::Kind::Put;
    // Five words give a position alone, eight a position and a velocity, so args holds three or
    // six numbers.
    if ((n != 5 && n != 8) || w[1] != "runner" || !numbers(w, 2, step.args)) return "put needs runner X Y Z [VX VY VZ]";
    return "";
  }
  if (verb == "seed") {
    step.kind = Step::Kind::Seed;
    double seed = 0;
    // The range tests must stay ahead of the cast, because converting a double outside 0 to
    // 4294967295 to 32 bits is undefined. The cast then exposes a fraction, as for frames.
    if (n != 2 || !number(1, seed) || seed < 0 || seed > 4294967295.0 || seed != static_cast<double>(static_cast<std::uint32_t>(seed)))
      return "seed needs a whole number from 0 to 4294967295";
    step.number = seed;
    return "";
  }
  return "unknown step " + verb;
}

}  // namespace

std::string shownText(const std::string& text) {
  // An empty text is not plain, so it shows as a pair of quotes instead of vanishing from the
  // message.
  const bool plain = !text.empty() && std::none_of(text.begin(), text.end(), [](unsigned char c) {
    return c == '"' || std::isspace(c) || std::iscntrl(c);
  });
  // The replace handler keeps dump from throwing on bytes that are not valid UTF-8.
  return plain ? text : nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const std::vector<std::string>& powerupNames() {
  // Built once on the first call, so the returned reference stays valid for the callers that keep
  // it.
  static const std::vector<std::string> names{"magnet", "sneakers", "x2", "flight", "jetpack", "hoverboard", "box", "key"};
  return names;
}

std::optional<Scenario> parseScenario(std::string_view text, std::string& error, const std::filesystem::path& folder) {
  Scenario scenario;
  std::istringstream in{std::string(text)};
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    // The cut comes before any quote is looked at, so a # starts a comment inside a quoted text
    // too.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::vector<std::string> w = words(line);
    if (w.empty()) continue;
    // Only expect lines are split again with quotes in mind; in other steps a quote is an ordinary
    // character.
    if (w[0] == "expect") {
      std::optional<std::vector<std::string>> quoted = quotedWords(line);
      if (!quoted) {
        error = "line " + std::to_string(lineNo) + ": expect: a quoted text needs its closing quote";
        return std::nullopt;
      }
      w = std::move(*quoted);
    }
    Step step{};
    step.line = lineNo;
    if (std::string why = parseLine(w, folder, step); !why.empty()) {
      error = "line " + std::to_string(lineNo) + ": " + why;
      return std::nullopt;
    }
    // Moved rather than copied, since a serve step may hold megabytes of bytes.
    scenario.steps.push_back(std::move(step));
  }
  // A text with nothing but blanks and comments is a valid scenario without steps.
  return scenario;
}

}  // namespace sim
