/*
 * Draws pictures in code and keeps each finished bitmap in the sprite store under a name. They all
 * go through store(), which makes a blank bitmap, lets a drawing function paint on it and files
 * the result. The drawing functions use fixed pixel coordinates with y running down, and shapes
 * painted later cover earlier ones, so the order of calls inside them matters. registerAll() fills
 * in the fixed set once, while figure() and board() paint on demand and return the name to look
 * the picture up by.
 */
#include "scenes/icons.hpp"

#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>
#include <vector>

#include "platform/media/painter.hpp"
#include "platform/media/sprite_store.hpp"

namespace railrun::icons {
namespace {

using engine::Color;
using engine::Painter;
using engine::Vec2;

// The icon painters below write their coordinates as literal pixels of a 128 square, so another
// size here would crop the drawings or leave a margin, not scale them.
constexpr int kIconSize = 128;
constexpr Color kGold = Color::hex(0xffc233), kGoldRim = Color::hex(0xc98a12), kGoldDeep = Color::hex(0xe0a11a);
constexpr Color kSteel = Color::hex(0xd9dde3), kSteelDark = Color::hex(0x5b6470), kCream = Color::hex(0xfff4e0);
constexpr Color kInk = Color::hex(0x2b1a10), kAlarm = Color::hex(0xd9483b), kFlame = Color::hex(0xff7f11);

// The callback runs and ends before this returns, so a painter lambda may capture its caller's
// locals by reference, as figure() and board() do.
void store(std::string name, int width, int height, const std::function<void(Painter&)>& paint) {
  engine::Bitmap picture = engine::blankBitmap(width, height);
  Painter painter{picture};
  paint(painter);
  engine::sprites().set(std::move(name), std::move(picture));
}

Vec2 onCircle(Vec2 centre, float radius, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180;
  return centre + radius * Vec2{std::cos(a), std::sin(a)};  // y down: positive angles turn clockwise
}

// A band of a ring from one angle to the other, as a polygon.
std::vector<Vec2> arc(Vec2 centre, float radius, float width, float from, float to) {
  // Gives 25 points along the outer edge, then 25 back along the inner one, 50 in all. The inner
  // edge runs backwards so that the outline does not cross itself. magnet() counts on the split at
  // index 25, so a change here must be carried over there.
  constexpr int kSteps = 24;
  std::vector<Vec2> points;
  for (int i = 0; i <= kSteps; ++i) points.push_back(onCircle(centre, radius + width / 2, from + (to - from) * i / kSteps));
  for (int i = kSteps; i >= 0; --i) points.push_back(onCircle(centre, radius - width / 2, from + (to - from) * i / kSteps));
  return points;
}

void coin(Painter& p, Vec2 centre, float radius) {
  p.circle(centre, radius, kGoldRim);
  p.circle(centre, radius * 0.84f, kGold);
  p.ring(centre, radius * 0.6f, radius * 0.1f, kGoldDeep);
  p.line(centre + Vec2{-radius * 0.3f, -radius * 0.45f}, centre + Vec2{-radius * 0.5f, -radius * 0.05f},
         radius * 0.12f, Color::white().withAlpha(0.7f));  // a glint
}

// Lying across a picture half as high as wide, as keys sit beside their counts.
void key(Painter& p, Color color) {
  p.ring({36, 30}, 19, 13, color);
  p.roundedRect({52, 23}, {120, 37}, 4, color);
  p.roundedRect({100, 32}, {111, 56}, 3, color);
  p.roundedRect({82, 32}, {93, 50}, 3, color);
}

void magnet(Painter& p) {
  std::vector<Vec2> u = {{20, 22}, {20, 70}};
  // Half the width lies on each side of the radius, so the edges are at 44 and 22 around x = 64.
  // They meet the arms exactly, 20 to 42 on the left and 86 to 108 on the right. Going from 180
  // degrees to 0 passes 90, which is the bottom as y runs down.
  const std::vector<Vec2> outer = arc({64, 70}, 33, 22, 180, 0);
  for (std::size_t i = 0; i <= 24; ++i) u.push_back(outer[i]);  // the outer edge, through the bottom
  u.insert(u.end(), {{108, 70}, {108, 22}, {86, 22}, {86, 70}});
  for (std::size_t i = 25; i < outer.size(); ++i) u.push_back(outer[i]);  // back along the inner edge
  u.insert(u.end(), {{42, 70}, {42, 22}});
  p.polygon(u, Color::hex(0xe63946));
  p.polygon(arc({64, 70}, 38, 4, 160, 20), Color::white().withAlpha(0.35f));
  p.roundedRect({18, 12}, {44, 34}, 3, kSteel);
  p.roundedRect({84, 12}, {110, 34}, 3, kSteel);
}

void sneakers(Painter& p) {
  const Color green = Color::hex(0x7ed957), dark = Color::hex(0x4f9e34);
  for (float y : {54.0f, 66.0f, 78.0f}) p.line({4, y}, {16, y}, 5, Color::white().withAlpha(0.8f));  // speed
  const std::vector<Vec2> upper = {{24, 90}, {26, 50}, {50, 42}, {64, 60}, {98, 66}, {116, 80}, {118, 90}};
  p.polygon(upper, green);
  p.polygon(std::vector<Vec2>{{98, 66}, {116, 80}, {118, 90}, {92, 90}}, dark);  // the toe cap
  p.roundedRect({20, 86}, {122, 104}, 8, Color::white());
  p.roundedRect({20, 98}, {122, 104}, 3, Color::hex(0xb8c0c8));
  for (float x : {48.0f, 60.0f, 72.0f}) p.line({x, 58 + (x - 48) * 0.2f}, {x + 8, 52 + (x - 48) * 0.2f}, 4, Color::white());
}

void wings(Painter& p) {
  const Color shade = Color::hex(0x9fd8ff);
  // The tinted layer goes first and 4 pixels lower, so it shows under the white one as a shaded
  // edge.
  for (int layer = 0; layer < 2; ++layer) {
    const Color c = layer == 0 ? shade : Color::white();
    const float dy = layer == 0 ? 4.0f : 0.0f;
    for (float side : {-1.0f, 1.0f}) {
      const auto at = [&](float x, float y) { return Vec2{64 + side * x, y + dy}; };
      p.line(at(8, 70), at(50, 26), 20, c);
      p.line(at(8, 76), at(54, 52), 18, c);
      p.line(at(8, 82), at(46, 78), 16, c);
    }
  }
  p.circle({64, 76}, 11, kGold);
}

void jetpack(Painter& p) {
  const std::vector<Vec2> flame = {{0, 0}, {22, 0}, {11, 28}};
  for (float x : {32.0f, 72.0f}) {
    std::vector<Vec2> outer, inner;
    for (Vec2 v : flame) outer.push_back(v + Vec2{x, 96});
    // Scaled to 0.55 the flame is 12.1 wide, and the shift of 5 centres it in the outer one's 22.
    for (Vec2 v : flame) inner.push_back(Vec2{x + 5, 96} + v * 0.55f);
    p.polygon(outer, kGold);
    p.polygon(inner, Color::white());
    p.roundedRect({x + 2, 88}, {x + 20, 100}, 3, kSteelDark);
    p.roundedRect({x - 4, 20}, {x + 26, 92}, 14, kFlame);
    p.roundedRect({x + 2, 28}, {x + 8, 80}, 3, Color::white().withAlpha(0.4f));
  }
  p.roundedRect({22, 46}, {106, 58}, 5, kSteelDark);
}

void box(Painter& p) {
  const Color red = Color::hex(0xd9483b), lid = Color::hex(0xb83a2f);
  p.roundedRect({20, 44}, {108, 114}, 10, red);
  p.roundedRect({14, 34}, {114, 56}, 8, lid);
  p.roundedRect({56, 34}, {72, 114}, 2, kGold);
  p.ring({50, 24}, 11, 7, kGold);
  p.ring({78, 24}, 11, 7, kGold);
  p.circle({64, 32}, 7, kGoldDeep);
  // A question mark on the front.
  p.polygon(arc({88, 72}, 9, 6, 200, 430), kCream);
  // The hook above runs from 200 to 430 degrees, clockwise over the top and round to 70, and ends
  // near (91, 80), where this stem takes over. Written as 70 it would turn back through the left
  // and the bottom.
  p.line({88, 81}, {88, 88}, 6, kCream);
  p.circle({88, 98}, 4, kCream);
}

void boardShape(Painter& p, Vec2 from, Vec2 to, float width, Color color) {
  // The same line in a darker shade, a fifth of the width lower, gives the board its thickness.
  p.line(from + Vec2{0, width * 0.2f}, to + Vec2{0, width * 0.2f}, width, color.scaled(0.6f));
  p.line(from, to, width, color);
  const Vec2 in = (to - from) * 0.1f;
  p.line(from + in, to - in, width * 0.22f, kCream);
}

void doubleCoins(Painter& p) {
  coin(p, {46, 76}, 34);
  coin(p, {82, 54}, 34);
}

void speaker(Painter& p) {
  p.polygon(std::vector<Vec2>{{14, 48}, {38, 48}, {66, 24}, {66, 104}, {38, 80}, {14, 80}}, Color::white());
}

void gear(Painter& p) {
  for (int i = 0; i < 8; ++i) {
    const Vec2 a = onCircle({64, 64}, 30, 45.0f * i), b = onCircle({64, 64}, 52, 45.0f * i);
    p.line(a, b, 20, Color::white());
  }
  p.circle({64, 64}, 40, Color::white());
  // Cuts a real hole, so the background shows through the gear's middle. The flag stays on the
  // painter until it is reset, and later shapes would cut too.
  p.erasing = true;
  p.circle({64, 64}, 16, Color::white());
  p.erasing = false;
}

void video(Painter& p) {
  p.roundedRect({10, 22}, {118, 98}, 12, Color::hex(0x3b2418));
  p.roundedRect({18, 30}, {110, 90}, 6, Color::hex(0xe8843c));
  p.polygon(std::vector<Vec2>{{52, 40}, {84, 60}, {52, 80}}, Color::white());
  p.roundedRect({44, 100}, {84, 108}, 3, Color::hex(0x3b2418));
}

void train(Painter& p) {
  const Color body = Color::hex(0xe8843c), dark = Color::hex(0x3b2418);
  p.roundedRect({22, 10}, {106, 108}, 22, body);
  p.roundedRect({32, 22}, {96, 58}, 8, Color::hex(0x9fd8ff));
  p.roundedRect({22, 66}, {106, 74}, 2, kCream);  // the livery stripe
  p.circle({40, 88}, 8, Color::hex(0xfff1a8));
  p.circle({88, 88}, 8, Color::hex(0xfff1a8));
  p.line({38, 108}, {30, 122}, 7, dark);
  p.line({90, 108}, {98, 122}, 7, dark);
}

// A white rounded rect over a soft shadow, the face inset to leave the shadow room.
void cardPicture(Painter& p) {
  // The picture is exactly two corners wide, 48 pixels. The face's curve ends 18 pixels in from
  // the sides (4 of inset and 14 of radius), within the 24 of a corner slice, so stretching the
  // middle does not distort it.
  constexpr float size = 2 * kSliceBorder, r = kCardCornerRadius;
  p.roundedRect({4, 6}, {size - 4, size - 1}, r + 2, Color::black().withAlpha(0.3f), 6);
  p.roundedRect({4, 3}, {size - 4, size - 6}, r, Color::white());
}

// A white face on a darker lip, as a pressed key's edge.
void buttonPicture(Painter& p) {
  constexpr float size = 2 * kSliceBorder, r = 12;
  // A grey of 0.68 stays a darker shade of whatever tint the image applies. It shows where the
  // face stops 8 pixels short of the bottom; that band lies in the bottom slices and so keeps its
  // height.
  p.roundedRect({0, 0}, {size, size}, r, Color::white().scaled(0.68f));
  p.roundedRect({0, 0}, {size, size - kButtonLip}, r, Color::white());
}

}  // namespace

void registerAll() {
  // kButton is stored last, so finding it means that the whole set is there. A new picture must be
  // stored before it.
  if (engine::sprites().find(kButton)) return;
  // Takes a plain function pointer, so only lambdas without captures fit; anything else, or
  // another size, goes to store() directly.
  const auto icon = [](const char* name, void (*paint)(Painter&)) { store(name, kIconSize, kIconSize, paint); };
  icon(kMagnet, magnet);
  icon(kSneakers, sneakers);
  icon(kWings, wings);
  icon(kJetpack, jetpack);
  store(kKey, kIconSize, kIconSize / 2, [](Painter& p) { key(p, Color::hex(0x7fd3ff)); });
  icon(kBox, box);
  icon(kBoard, [](Painter& p) { boardShape(p, {24, 96}, {104, 34}, 34, Color::hex(0x17bebb)); });
  icon(kDoubleCoins, doubleCoins);
  icon(kCoin, [](Painter& p) { coin(p, {64, 64}, 58); });
  icon(kSoundOn, [](Painter& p) {
    speaker(p);
    p.polygon(arc({66, 64}, 22, 9, -50, 50), Color::white());
    p.polygon(arc({66, 64}, 42, 9, -50, 50), Color::white());
  });
  icon(kSoundOff, [](Painter& p) {
    speaker(p);
    p.line({82, 46}, {116, 82}, 11, kAlarm);
    p.line({116, 46}, {82, 82}, 11, kAlarm);
  });
  icon(kPause, [](Painter& p) {
    p.roundedRect({34, 22}, {56, 106}, 6, Color::white());
    p.roundedRect({72, 22}, {94, 106}, 6, Color::white());
  });
  icon(kClose, [](Painter& p) {
    p.line({30, 30}, {98, 98}, 18, Color::white());
    p.line({98, 30}, {30, 98}, 18, Color::white());
  });
  icon(kSettings, gear);
  icon(kVideo, video);
  icon(kTrain, train);
  store(kCard, 2 * kSliceBorder, 2 * kSliceBorder, cardPicture);
  store(kButton, 2 * kSliceBorder, 2 * kSliceBorder, buttonPicture);
}

std::string figure(const CharacterLook& look) {
  std::string name = std::string("hero_") + look.name;
  // The name alone is the key: a second call with the same name and other colours gets the first
  // picture back.
  if (engine::sprites().find(name)) return name;
  const bool bear = look.name == std::string_view("nvgau");
  const bool girl = look.name == std::string_view("nvgirl");
  store(name, 128, 192, [&](Painter& p) {
    // Half the torso's width. Arms and hands are placed from it, so bulk moves them along while
    // head and legs stay put. At bulk 1 the hands reach 49 pixels from the middle; past about 1.46
    // they would leave the 128 wide picture.
    const float half = 32 * look.bulk;
    // Hair goes behind everything; the head, 4 pixels smaller in radius, leaves a rim of it.
    if (girl) {
      p.circle({64, 46}, 32, kCharacterHair);
      p.circle({96, 52}, 13, kCharacterHair);  // the ponytail
    }
    for (float side : {-1.0f, 1.0f}) {
      p.roundedRect({64 + side * 14 - 10, 124}, {64 + side * 14 + 10, 176}, 6, look.bottom);
      p.roundedRect({64 + side * 16 - 14, 170}, {64 + side * 16 + 14, 188}, 7, look.shoes);
      p.line({64 + side * (half - 4), 88}, {64 + side * (half + 8), 128}, 15, look.top);
      p.circle({64 + side * (half + 9), 132}, 8, look.skin);
    }
    p.roundedRect({64 - half, 74}, {64 + half, 136}, 16, look.top);
    if (girl) p.polygon(std::vector<Vec2>{{34, 116}, {94, 116}, {104, 144}, {24, 144}}, look.accent);
    // Ears before the head, which covers their lower inner part.
    if (bear)
      for (float side : {-1.0f, 1.0f}) {
        p.circle({64 + side * 24, 22}, 12, look.top);
        p.circle({64 + side * 24, 22}, 6, look.accent);
      }
    p.circle({64, 46}, 28, look.skin);
    for (float side : {-1.0f, 1.0f}) p.circle({64 + side * 10, 44}, 3.5f, kInk);
    if (bear) {
      p.circle({64, 58}, 11, look.accent);
      p.circle({64, 54}, 4, kInk);
    } else {
      p.line({57, 60}, {71, 60}, 3, kInk.withAlpha(0.8f));  // a smile
    }
    if (girl) {  // the bow
      p.polygon(std::vector<Vec2>{{64, 18}, {46, 8}, {46, 28}}, look.shoes);
      p.polygon(std::vector<Vec2>{{64, 18}, {82, 8}, {82, 28}}, look.shoes);
      p.circle({64, 18}, 5, look.shoes.scaled(0.8f));
    }
    if (!bear && !girl) {  // the cap and its peak
      p.roundedRect({36, 14}, {92, 36}, 11, look.accent);
      p.line({64, 34}, {104, 34}, 8, look.accent.scaled(0.8f));
    }
  });
  return name;
}

std::string board(const char* name, Color color) {
  std::string key = std::string("board_") + name;
  // As with the heroes, the name decides: the colour counts only when the picture is first
  // painted.
  if (engine::sprites().find(key)) return key;
  store(key, 192, 96, [&](Painter& p) { boardShape(p, {26, 42}, {166, 42}, 40, color); });
  return key;
}

}  // namespace railrun::icons
