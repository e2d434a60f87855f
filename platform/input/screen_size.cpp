/*
 * Parses and checks window sizes given as text, returning nullopt for anything malformed or out of
 * range.
 */
#include "platform/input/screen_size.hpp"

#include <charconv>

namespace engine {

bool validScreenSize(ScreenSize size) {
  const auto ok = [](int side) { return side >= kSmallestScreenSide && side <= kLargestScreenSide; };
  return ok(size.width) && ok(size.height);
}

std::optional<ScreenSize> parseScreenSize(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto side = [](std::string_view digits, int& out) {
    // Digits only, so signs, spaces and a second x are refused: "1280x720x2" leaves "720x2" for
    // the height. Five digits at most also keeps the value well inside an int.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string_view::npos)
      return false;
    return std::from_chars(digits.data(), digits.data() + digits.size(), out).ec == std::errc{};
  };
  ScreenSize size;
  if (!side(text.substr(0, x), size.width) || !side(text.substr(x + 1), size.height)) return std::nullopt;
  if (!validScreenSize(size)) return std::nullopt;
  return size;
}

std::string screenSizeError(std::string_view given) {
  return "expected WIDTHxHEIGHT of at least 16x16, such as 1280x720, not " + std::string(given);
}

}  // namespace engine
