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

std::string autoscale::padScore(const std::string& text) {
  const std::size_t length = text.size();
  const std::size_t zeros = length <= 2 ? 4 : (length >= 6 ? 0 : 6 - length);
  return std::string(zeros, '0') + text;
}

std::string autoscale::padCoins(const std::string& text) {
  const std::size_t length = text.size();
  const std::size_t zeros = length <= 1 ? 3 : (length == 2 ? 2 : (length <= 4 ? 1 : 0));
  return std::string(zeros, '0') + text;
}
