#pragma once
// The look of the game's 2D screens, shared by every UI builder: the palette, the type
// scale, cards with rounded corners on a soft shadow, bold labels, icons, buttons with a
// lip, modal screen cards and the characters' pictures.

#include <functional>
#include <string>
#include <string_view>

#include "platform/graphics/color.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/rect_transform.hpp"
#include "scenes/characters.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class UImanager;

namespace railrun::kit {

using engine::Color;
using engine::ui::Layout;

// The warm palette of the track: dark roasted brown cards, cream type, sunset accents.
inline constexpr Color kCard = Color::hex(0x2b1a10, 0.82f);
inline constexpr Color kCardSolid = Color::hex(0x3b2418);
inline constexpr Color kCream = Color::hex(0xfff4e0);
inline constexpr Color kInk = Color::hex(0x2b1a10);
inline constexpr Color kSunset = Color::hex(0xe8843c);
inline constexpr Color kGold = Color::hex(0xffc233);
inline constexpr Color kKey = Color::hex(0x7fd3ff);
inline constexpr Color kGo = Color::hex(0x3fae5a);
inline constexpr Color kAlarm = Color::hex(0xd9483b);
inline constexpr Color kDim = Color::hex(0x1a0f08, 0.6f);
inline constexpr Color kTrack = Color::hex(0x1a0f08);

inline constexpr const char* kDisc = "hud_disc";

// One type scale for every screen, in canvas units; a text's box stands a little taller
// than its size (a line is 1.164 em).
struct TypeScale {
  float logo = 120;     // the game's name
  float display = 100;  // the countdown, a new high score
  float title = 46;     // a screen's ribbon, the main buttons
  float heading = 34;   // buttons, names, prices, lines that announce
  float number = 40;    // counts and scores on a card
  float body = 26;      // sentences, labels, buttons in a tight box
  float caption = 18;   // small print: a label over a number, the tabs
};
inline constexpr TypeScale kType;

// Registers the soft-edged white disc sprite the icons tint (once per process).
void registerDisc();
// A white ring of soft edges whose hole is that share of its width (0.5: half), registered
// once; its sprite name. Drawn as a disc covered by a disc of the card's colour, a ring
// would cost one more blended pass.
std::string registerRing(float hole);
// Stretched over the parent, dx and dy in from its sides.
Layout inset(float dx, float dy);
// A horizontal band of the parent between heights y0 and y1 (fractions), padX in.
Layout band(float y0, float y1, float padX);
// The graphic lets the pointer through.
void quiet(engine::Graphic& g);
// A card with rounded corners (radius in canvas units) on a soft shadow; blocks: it takes the pointer.
engine::GameObject& card(engine::GameObject& parent, std::string name, const Layout& layout, Color color, float radius,
                         bool blocks = false);
// A bold, unwrapped label.
engine::Text& text(engine::GameObject& parent, std::string name, const Layout& layout, std::string value, float size,
                   Color color, engine::TextAlignment align = engine::TextAlignment::MiddleCenter, bool bold = true);
engine::Image& disc(engine::GameObject& parent, std::string name, const Layout& layout, Color color);
// A picture from the sprite store (scenes/icons.hpp) in its proportions, taking no pointer.
engine::Image& icon(engine::GameObject& parent, std::string name, const Layout& layout, const std::string& sprite,
                    Color color = Color::white());
void coinIcon(engine::GameObject& parent, const Layout& layout);
void keyIcon(engine::GameObject& parent, const Layout& layout);
engine::Button& button(engine::GameObject& parent, std::string name, const Layout& layout, std::string label,
                       Color color, std::function<void()> onClick, float fontSize = kType.heading);
// A wide button's symbol, by its left end clear of a centred label; returns the button.
engine::Button& withIcon(engine::Button& button, const std::string& sprite);
// The part of parent above the banner's strip (the ad layer's, along the bottom of the
// screen), where every card and button of a screen goes; backdrops may still fill the screen.
engine::GameObject& clearOfBanner(engine::GameObject& parent, std::string name);
// A centred modal screen: a dim backdrop (its object into *panel) and a card of size
// with a title ribbon; returns the card.
engine::GameObject& screenCard(engine::GameObject& root, const char* name, engine::Vec2 size, const char* title,
                               engine::GameObject** panel);
// A labelled number on a card: the label on the left, the value on the right.
engine::Text& row(engine::GameObject& parent, const char* name, const char* label, float top, float height, float size,
                  Color color);
// Calls an operation of the scene's controller, when there is one.
std::function<void()> onController(void (UImanager::*operation)());
// One character's picture filling stage, the group named by its look; over its title
// when given one.
void figure(engine::GameObject& stage, const CharacterLook& look, const char* title = nullptr);
// What a player calls the character of that item name; nullptr for another name.
const char* characterTitle(std::string_view name);
// The three characters by their item names, with their titles when named.
void characterFigures(engine::GameObject& stage, bool named = false);

// ---- Modal cards kept clear of the banner (the shop, missions, reward and privacy screens) ----
// Keeps a screenCard's card centred above the banner's strip, scaled down (never up) to fit
// there with margin to spare: a tall card fits a short window.
engine::GameObject& keepClearOfBanner(engine::GameObject& card, float margin = 16);

}  // namespace railrun::kit
