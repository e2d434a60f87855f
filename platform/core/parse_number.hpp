#pragma once
// Numbers read from outside text (documents, settings, command lines, scenarios): the
// whole text must be the number, by std::from_chars's rules (no spaces, no leading '+').

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {

// False, leaving out as it was, when text is not wholly a number of type T.
template <typename T>
bool parseNumber(std::string_view text, T& out) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

template <typename T>
std::optional<T> parseNumber(std::string_view text) {
  T value{};
  if (!parseNumber(text, value)) return std::nullopt;
  return value;
}

}  // namespace engine
