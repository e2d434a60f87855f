#include "shell/autoscale.hpp"

#include "platform/ui/graphic.hpp"
#include "runner/playermuving.hpp"

autoscale::~autoscale() {
  if (atsc == this) atsc = nullptr;
}

void autoscale::awake() { atsc = this; }

void autoscale::lateUpdate() {
  if (Playermuving::isplay) toscale();
}

void autoscale::toscale() {
  if (distance) distance->text = padScore(distance->text);
  if (valuecointxt) valuecointxt->text = padCoins(valuecointxt->text);
}

namespace {

// Zeros written by an earlier pass come off first, so a text that no update refreshed
// (a frame in which the run resumed after the HUD's update) is not padded twice.
std::string digitsOf(const std::string& text) {
  const std::size_t first = text.find_first_not_of('0');
  if (first == std::string::npos) return text.empty() ? text : "0";
  return text.substr(first);
}

}  // namespace

std::string autoscale::padScore(const std::string& padded) {
  const std::string text = digitsOf(padded);
  const std::size_t length = text.size();
  const std::size_t zeros = length <= 2 ? 4 : (length >= 6 ? 0 : 6 - length);
  return std::string(zeros, '0') + text;
}

std::string autoscale::padCoins(const std::string& padded) {
  const std::string text = digitsOf(padded);
  const std::size_t length = text.size();
  const std::size_t zeros = length <= 1 ? 3 : (length == 2 ? 2 : (length <= 4 ? 1 : 0));
  return std::string(zeros, '0') + text;
}
