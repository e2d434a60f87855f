#pragma once
// A window size as the programs take it: WIDTHxHEIGHT in pixels, each 16 to 99999.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

inline constexpr int kSmallestScreenSide = 16;
inline constexpr int kLargestScreenSide = 99999;

bool validScreenSize(ScreenSize size);
// "1280x720"; nothing when the text is not of that form or the size is out of range.
std::optional<ScreenSize> parseScreenSize(std::string_view text);
// The one-line reason a size was refused, naming what was given.
std::string screenSizeError(std::string_view given);

}  // namespace engine
