#pragma once
// Colours as a designer picks them: sRGB components in 0..1 with straight alpha.
// The renderer converts to linear light where it shades.

#include <cstdint>

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

  // 0xRRGGBB, as in a palette sheet.
  static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
  }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Component-wise scale of the colour (not alpha): tints, pressed states.
  constexpr Color scaled(float k) const { return {r * k, g * k, b * k, a}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Straight interpolation of every component; t clamped to 0..1.
constexpr Color lerp(const Color& a, const Color& b, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Mixing toward `first`'s colour by its alpha and then toward `then`'s by its alpha, as
// one mix (alpha 0: no mix at all).
constexpr Color mixedToward(const Color& first, const Color& then) {
  const float before = first.a * (1 - then.a);
  const float total = before + then.a;
  if (total <= 0) return Color::clear();
  return {(first.r * before + then.r * then.a) / total, (first.g * before + then.g * then.a) / total,
          (first.b * before + then.b * then.a) / total, total};
}

}  // namespace engine
