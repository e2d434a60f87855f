#include "sim/scenario.hpp"

#include <charconv>
#include <cstdint>
#include <sstream>

namespace sim {
namespace {

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool toNumber(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

bool isOperator(const std::string& op) {
  return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

// Parses one non-empty line into step; returns an error text or "".
std::string parseLine(const std::vector<std::string>& w, Step& step) {
  const std::string& verb = w[0];
  const std::size_t n = w.size();
  auto number = [&](std::size_t i, double& out) { return i < n && toNumber(w[i], out); };

  if (verb == "set") {
    step.kind = Step::Kind::Set;
    if (n < 4) return "set needs KEY TYPE VALUE";
    step.key = w[1];
    step.type = w[2];
    if (step.type != "int" && step.type != "float" && step.type != "string")
      return "set type must be int, float or string, not " + step.type;
    // A string value may hold spaces: take the rest of the line.
    step.value = w[3];
    for (std::size_t i = 4; i < n; ++i) step.value += " " + w[i];
    // Stored ints and floats are 32 bits: refuse what would not fit rather than wrap it.
    const char* end = step.value.data() + step.value.size();
    if (step.type == "int") {
      std::int32_t i = 0;
      const auto [p, ec] = std::from_chars(step.value.data(), end, i);
      if (ec != std::errc() || p != end) return "set int needs a 32-bit whole number, not " + step.value;
      step.number = i;
    } else if (step.type == "float") {
      float f = 0;
      const auto [p, ec] = std::from_chars(step.value.data(), end, f);
      if (ec != std::errc() || p != end) return "set float needs a number, not " + step.value;
      step.number = f;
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
    if (verb != "timescale" && step.number > 1e9) return verb + " is more than a billion";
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
    if (verb == "tap" && n == 1) return "";
    if (n != 3 || !number(1, step.x) || !number(2, step.y)) return verb + " needs X Y in pixels";
    return "";
  }
  if (verb == "button") {
    step.kind = Step::Kind::Button;
    if (n != 2) return "button needs one object name";
    step.key = w[1];
    return "";
  }
  if (verb == "expect") {
    step.kind = Step::Kind::Expect;
    if (n != 4 && n != 6) return "expect needs KEY OP VALUE [~ TOLERANCE]";
    step.key = w[1];
    step.type = w[2];
    step.value = w[3];
    if (!isOperator(step.type)) return "expect operator must be one of == != < <= > >=, not " + step.type;
    if (n == 6 && (w[4] != "~" || !number(5, step.tolerance) || step.tolerance < 0))
      return "expect tolerance is written ~ NUMBER";
    return "";
  }
  if (verb == "snapshot") {
    step.kind = Step::Kind::Snapshot;
    return n == 1 ? "" : "snapshot takes nothing";
  }
  return "unknown step " + verb;
}

}  // namespace

std::optional<Scenario> parseScenario(std::string_view text, std::string& error) {
  Scenario scenario;
  std::istringstream in{std::string(text)};
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const auto w = words(line);
    if (w.empty()) continue;
    Step step{};
    step.line = lineNo;
    if (std::string why = parseLine(w, step); !why.empty()) {
      error = "line " + std::to_string(lineNo) + ": " + why;
      return std::nullopt;
    }
    scenario.steps.push_back(std::move(step));
  }
  return scenario;
}

}  // namespace sim
