#include "scenes/hud_content.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/media/sprite_store.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "scenes/characters.hpp"
#include "shell/autoscale.hpp"
#include "shell/inthepanelpause.hpp"
#include "shell/showcharacterinmenulost.hpp"
#include "shell/uimanager.hpp"

namespace railrun {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::Anchor;
using engine::ui::Layout;

// The warm palette of the track: dark roasted brown cards, cream type, sunset accents.
constexpr Color kCard = Color::hex(0x2b1a10, 0.82f);
constexpr Color kCardSolid = Color::hex(0x3b2418);
constexpr Color kCream = Color::hex(0xfff4e0);
constexpr Color kInk = Color::hex(0x2b1a10);
constexpr Color kSunset = Color::hex(0xe8843c);
constexpr Color kGold = Color::hex(0xffc233);
constexpr Color kKey = Color::hex(0x7fd3ff);
constexpr Color kGo = Color::hex(0x3fae5a);
constexpr Color kAlarm = Color::hex(0xd9483b);
constexpr Color kDim = Color::hex(0x1a0f08, 0.6f);
constexpr Color kTrack = Color::hex(0x1a0f08);

constexpr const char* kDisc = "hud_disc";

// A white disc with a soft edge, tinted by the images that use it.
void registerDisc() {
  if (engine::sprites().find(kDisc)) return;
  constexpr int size = 128;
  engine::Bitmap disc{size, size, std::vector<std::uint8_t>(size * size * 4, 255)};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
      const float alpha = std::clamp(size / 2.0f - d, 0.0f, 1.0f);
      disc.rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] = static_cast<std::uint8_t>(alpha * 255);
    }
  engine::sprites().set(kDisc, std::move(disc));
}

// Stretched over the parent, dx and dy in from its sides.
Layout inset(float dx, float dy) { return {Vec2{0}, Vec2{1}, Vec2{0.5f}, Vec2{0}, Vec2{-2 * dx, -2 * dy}}; }
// A horizontal band of the parent between heights y0 and y1 (fractions), padX in.
Layout band(float y0, float y1, float padX) {
  return {Vec2{0, y0}, Vec2{1, y1}, Vec2{0.5f}, Vec2{0}, Vec2{-2 * padX, 0}};
}

void quiet(engine::Graphic& g) { g.raycastTarget = false; }

// A card with softened corners: three layered rects, each inset a step further on one axis.
GameObject& card(GameObject& parent, std::string name, const Layout& layout, Color color, float radius,
                 bool blocks = false) {
  GameObject& group = engine::ui::makeGroup(parent, std::move(name), layout).gameObject();
  for (auto [dx, dy] : {std::pair{radius, 0.0f}, {0.0f, radius}, {radius * 0.3f, radius * 0.3f}}) {
    engine::Panel& p = engine::ui::makePanel(group, "shape", inset(dx, dy), color);
    p.raycastTarget = blocks;
  }
  return group;
}

engine::Text& text(GameObject& parent, std::string name, const Layout& layout, std::string value, float size,
                   Color color, engine::TextAlignment align = engine::TextAlignment::MiddleCenter, bool bold = true) {
  engine::Text& t = engine::ui::makeText(parent, std::move(name), layout, std::move(value), size, color, align);
  t.bold = bold;
  t.wrap = false;
  return t;
}

engine::Image& disc(GameObject& parent, std::string name, const Layout& layout, Color color) {
  engine::Image& image = engine::ui::makeImage(parent, std::move(name), layout, kDisc, color);
  quiet(image);
  return image;
}

// A coin: a gold disc with a darker rim.
void coinIcon(GameObject& parent, const Layout& layout) {
  GameObject& rim = disc(parent, "coinicon", layout, Color::hex(0xc98a12)).gameObject();
  disc(rim, "face", inset(layout.size.x * 0.12f, layout.size.y * 0.12f), kGold);
}

// A key: a ring on a short bar, in the key blue.
void keyIcon(GameObject& parent, const Layout& layout) {
  GameObject& icon = engine::ui::makeGroup(parent, "keyicon", layout).gameObject();
  disc(icon, "bow", {Vec2{0, 0.25f}, Vec2{0.55f, 0.75f}, Vec2{0.5f}, Vec2{0}, Vec2{0}}, kKey);
  disc(icon, "hole", {Vec2{0.13f, 0.38f}, Vec2{0.42f, 0.62f}, Vec2{0.5f}, Vec2{0}, Vec2{0}}, kInk);
  quiet(engine::ui::makePanel(icon, "blade", {Vec2{0.5f, 0.42f}, Vec2{1, 0.58f}, Vec2{0.5f}, Vec2{0}, Vec2{0}}, kKey));
  quiet(engine::ui::makePanel(icon, "tooth", {Vec2{0.8f, 0.25f}, Vec2{0.92f, 0.45f}, Vec2{0.5f}, Vec2{0}, Vec2{0}}, kKey));
}

engine::Button& button(GameObject& parent, std::string name, const Layout& layout, std::string label, Color color,
                       std::function<void()> onClick, float fontSize = 42) {
  engine::ui::ButtonStyle style;
  style.background = color;
  style.fontSize = fontSize;
  engine::Button& b = engine::ui::makeButton(parent, std::move(name), layout, std::move(label), style, std::move(onClick));
  for (engine::Transform* child : b.gameObject().transform().children())
    if (auto* t = child->gameObject().getComponent<engine::Text>()) t->bold = true;
  // A darker lip under the button reads as depth.
  quiet(engine::ui::makePanel(b.gameObject(), "lip", {Vec2{0, 0}, Vec2{1, 0}, Vec2{0.5f, 0}, Vec2{0}, Vec2{0, 8}},
                              color.scaled(0.7f)));
  return b;
}

// Calls an operation of the scene's controller, when there is one.
std::function<void()> onController(void (UImanager::*operation)()) {
  return [operation] {
    if (UImanager* ui = UImanager::uimanager) (ui->*operation)();
  };
}

void buildScoreCards(GameObject& hud, UImanager& ui) {
  GameObject& score = card(hud, "scorecard", Layout::at(Anchor::TopLeft, {20, -20}, {300, 96}), kCard, 14);
  text(score, "label", band(0.66f, 1, 18), "SCORE", 18, kCream.withAlpha(0.75f), engine::TextAlignment::MiddleLeft);
  ui.cointxt = &text(score, "cointxt", band(0, 0.72f, 18), "000000", 52, kCream, engine::TextAlignment::MiddleRight);

  GameObject& best = card(hud, "bestcard", Layout::at(Anchor::TopLeft, {20, -124}, {300, 44}), kCard, 10);
  text(best, "label", inset(16, 0), "TO BEST", 18, kCream.withAlpha(0.75f), engine::TextAlignment::MiddleLeft);
  ui.gettex = &text(best, "gettex", inset(16, 0), "000", 26, kGold, engine::TextAlignment::MiddleRight);

  GameObject& coins = card(hud, "coincard", Layout::at(Anchor::TopRight, {-116, -20}, {220, 96}), kCard, 14);
  coinIcon(coins, Layout::at(Anchor::Left, {16, -8}, {46, 46}));
  text(coins, "label", band(0.66f, 1, 18), "COINS", 18, kCream.withAlpha(0.75f), engine::TextAlignment::MiddleRight);
  ui.coinmain = &text(coins, "coinmain", band(0, 0.72f, 18), "000", 46, kGold, engine::TextAlignment::MiddleRight);

  engine::Button& pause = button(hud, "pause", Layout::at(Anchor::TopRight, {-20, -26}, {84, 84}), "", kSunset, [] {
    if (inthepanelpause* p = inthepanelpause::pauses) p->pause();
  });
  engine::ui::markKey(pause, engine::KeyRole::Back);
  for (float x : {-13.0f, 13.0f})
    quiet(engine::ui::makePanel(pause.gameObject(), "bar", Layout::at(Anchor::Centre, {x, 4}, {14, 40}), kCream));
  ui.BtnPause = &pause.gameObject();
}

struct TimerLook {
  const char* panel;
  const char* slider;
  const char* label;
  Color color;
};

void buildTimers(GameObject& hud, UImanager& ui) {
  const TimerLook looks[] = {
      {"panelsliderhut", "timeriteamhut", "MAGNET", Color::hex(0xe63946)},
      {"panelsliderx2", "timeriteamx2", "2X COINS", kGold},
      {"panelslidergiay", "timeriteamgiay", "SNEAKERS", Color::hex(0x7ed957)},
      {"panelsliderbay", "timeriteambay", "JETPACK", Color::hex(0xff7f11)},
      {"panelslidervan", "timeriteam", "BOARD", Color::hex(0x17bebb)},
  };
  GameObject* panels[5];
  engine::Slider* sliders[5];
  for (int i = 0; i < 5; ++i) {
    const TimerLook& look = looks[i];
    GameObject& panel =
        card(hud, look.panel, Layout::at(Anchor::TopLeft, {20, -184.0f - 58.0f * static_cast<float>(i)}, {300, 50}),
             kCard, 10);
    disc(panel, "icon", Layout::at(Anchor::Left, {10, 0}, {30, 30}), look.color);
    text(panel, "label", Layout::at(Anchor::Left, {50, 10}, {200, 24}), look.label, 16, kCream,
         engine::TextAlignment::MiddleLeft);
    sliders[i] = &engine::ui::makeSlider(panel, look.slider, Layout::at(Anchor::Left, {50, -10}, {234, 12}), kTrack,
                                         look.color, 0, 100, 0);
    panels[i] = &panel;
  }
  ui.panelsliderhut = panels[0];
  ui.panelsliderx2 = panels[1];
  ui.panelslidergiay = panels[2];
  ui.panelsliderbay = panels[3];
  ui.panelslidervan = panels[4];
  ui.timeriteamhut = sliders[0];
  ui.timeriteamx2 = sliders[1];
  ui.timeriteamgiay = sliders[2];
  ui.timeriteambay = sliders[3];
  ui.timeriteam = sliders[4];
}

// A centred modal screen: a dim backdrop that takes the pointer and a card on it.
GameObject& screenCard(GameObject& root, const char* name, Vec2 size, const char* title, GameObject** panel) {
  GameObject& backdrop = engine::ui::makePanel(root, name, Layout::fill(), kDim).gameObject();
  *panel = &backdrop;
  GameObject& body = card(backdrop, "card", Layout::at(Anchor::Centre, {0, 0}, size), kCream, 22, true);
  GameObject& ribbon = card(body, "ribbon", {Vec2{0, 1}, Vec2{1, 1}, Vec2{0.5f, 1}, Vec2{0}, Vec2{0, 92}}, kSunset, 22);
  text(ribbon, "title", Layout::fill(), title, 46, Color::white());
  return body;
}

// A labelled number on a card: the label on the left, the value on the right.
engine::Text& row(GameObject& parent, const char* name, const char* label, float top, float height, float size,
                  Color color) {
  GameObject& line = engine::ui::makeGroup(parent, std::string(name) + "row",
                                           {Vec2{0, 1}, Vec2{1, 1}, Vec2{0.5f, 1}, Vec2{0, -top}, Vec2{-80, height}})
                         .gameObject();
  text(line, "label", Layout::fill(), label, 24, kInk.withAlpha(0.7f), engine::TextAlignment::MiddleLeft);
  return text(line, name, Layout::fill(), "0", size, color, engine::TextAlignment::MiddleRight);
}

void buildContinue(GameObject& root, UImanager& ui) {
  GameObject& body = screenCard(root, "panelseleckey", {600, 680}, "CONTINUE?", &ui.panelseleckey);
  ui.showhighscoreinpanellost =
      &text(body, "showhighscoreinpanellost", Layout::at(Anchor::Top, {0, -98}, {520, 30}), "0", 22, kInk.withAlpha(0.6f));

  GameObject& ring = engine::ui::makeGroup(body, "ring", Layout::at(Anchor::Top, {0, -140}, {200, 200})).gameObject();
  disc(ring, "track", Layout::fill(), Color::hex(0xf0dcc0));
  engine::Image& fill = disc(ring, "_imgslidercicle", Layout::fill(), kSunset);
  fill.fillMethod = engine::FillMethod::Radial360;
  fill.fillOrigin = engine::FillOrigin::Top;
  ui._imgslidercicle = &fill;
  disc(ring, "hole", inset(22, 22), kCream);
  ui.showdelay = &text(ring, "showdelay", Layout::fill(), "5", 104, kInk);

  ui.timerforkey = &engine::ui::makeSlider(body, "timerforkey", Layout::at(Anchor::Top, {0, -362}, {460, 16}),
                                           Color::hex(0xf0dcc0), kSunset, 0, 100, 100);

  GameObject& keys = engine::ui::makeGroup(body, "keys", Layout::at(Anchor::Top, {0, -394}, {520, 64})).gameObject();
  text(keys, "havelabel", {Vec2{0}, Vec2{0.5f, 1}, Vec2{0.5f}, Vec2{0}, Vec2{0}}, "YOU HAVE", 22, kInk.withAlpha(0.7f),
       engine::TextAlignment::MiddleLeft);
  keyIcon(keys, Layout::at(Anchor::Left, {132, 0}, {56, 40}));
  ui.yourkey = &text(keys, "yourkey", {Vec2{0}, Vec2{0.5f, 1}, Vec2{0.5f}, Vec2{-12, 0}, Vec2{0}}, "0", 44, kInk,
                     engine::TextAlignment::MiddleRight);
  text(keys, "costlabel", {Vec2{0.5f, 0}, Vec2{1, 1}, Vec2{0.5f}, Vec2{12, 0}, Vec2{0}}, "COST", 22,
       kInk.withAlpha(0.7f), engine::TextAlignment::MiddleLeft);
  ui.yourkeyneed = &text(keys, "yourkeyneed", {Vec2{0.5f, 0}, Vec2{1, 1}, Vec2{0.5f}, Vec2{0}, Vec2{0}}, "1", 44,
                         kSunset, engine::TextAlignment::MiddleRight);

  // The use-keys button comes first among the card's buttons: it is the one to press.
  engine::Button& useKeys = button(body, "ontheseleckey", Layout::at(Anchor::Bottom, {0, 44}, {440, 110}), "USE KEYS",
                                   kGo, onController(&UImanager::ontheseleckey), 46);
  engine::ui::markKey(useKeys, engine::KeyRole::Main);
  // The offer has no decline (it runs out by itself); Esc dismisses the notice.
  engine::Button& notice = button(body, "notinapkey", Layout::at(Anchor::Bottom, {0, 176}, {520, 60}),
                                  "NOT ENOUGH KEYS", kAlarm, onController(&UImanager::Hidenotinnapkey), 28);
  engine::ui::markKey(notice, engine::KeyRole::Back);
  ui.notinapkey = &notice.gameObject();
}

void buildResults(GameObject& root, UImanager& ui) {
  GameObject& body = screenCard(root, "panellost", {600, 680}, "RUN OVER", &ui.panellost);
  ui.yourcoinmuvingnow = &row(body, "yourcoinmuvingnow", "SCORE", 120, 80, 64, kInk);
  ui.yourcoinnow = &row(body, "yourcoinnow", "COINS", 206, 64, 48, Color::hex(0xc98a12));
  ui.yourcoinmuving = &row(body, "yourcoinmuving", "BEST", 276, 56, 38, kSunset);

  GameObject& wallet = card(body, "wallet", {Vec2{0, 1}, Vec2{1, 1}, Vec2{0.5f, 1}, Vec2{0, -350}, Vec2{-80, 76}},
                            Color::hex(0xf0dcc0), 14);
  coinIcon(wallet, Layout::at(Anchor::Left, {20, 0}, {44, 44}));
  ui.yourcoin = &text(wallet, "yourcoin", {Vec2{0}, Vec2{0.5f, 1}, Vec2{0.5f}, Vec2{-16, 0}, Vec2{0}}, "0", 36, kInk,
                      engine::TextAlignment::MiddleRight);
  keyIcon(wallet, Layout::at(Anchor::Centre, {40, 0}, {52, 38}));
  ui.yourkeytxt = &text(wallet, "yourkeytxt", {Vec2{0.5f, 0}, Vec2{1, 1}, Vec2{0.5f}, Vec2{-20, 0}, Vec2{0}}, "0", 36,
                        kInk, engine::TextAlignment::MiddleRight);

  engine::Button& again = button(body, "Playagainshowhide", Layout::at(Anchor::Bottom, {0, 44}, {440, 110}),
                                 "PLAY AGAIN", kGo, onController(&UImanager::playAgain), 46);
  ui.Playagainshowhide = &engine::ui::markKey(again, engine::KeyRole::Main).gameObject();
}

// One character as flat shapes, in the colours of its figure in the scene: legs, body,
// head, and what tells them apart (the boy's cap, the girl's hair, bow and skirt, the
// bear's ears).
void figure(GameObject& stage, const CharacterLook& look) {
  const bool bear = look.name == std::string_view("nvgau");
  const bool girl = look.name == std::string_view("nvgirl");
  GameObject& f = engine::ui::makeGroup(stage, look.name, Layout::fill()).gameObject();
  quiet(engine::ui::makePanel(f, "legs", Layout::at(Anchor::Bottom, {0, 10}, {64, 60}), look.bottom));
  card(f, "body", Layout::at(Anchor::Bottom, {0, 66}, {96, 92}), look.top, 16);
  if (girl) quiet(engine::ui::makePanel(f, "skirt", Layout::at(Anchor::Bottom, {0, 62}, {104, 24}), look.accent));
  if (bear)
    for (float x : {-34.0f, 34.0f}) disc(f, "ear", Layout::at(Anchor::Bottom, {x, 200}, {32, 32}), look.top);
  if (girl) disc(f, "hair", Layout::at(Anchor::Bottom, {0, 158}, {84, 84}), kCharacterHair);
  disc(f, "head", Layout::at(Anchor::Bottom, {0, 150}, {76, 76}), look.skin);
  const Color mark = girl ? look.shoes : look.accent;  // the bow, or the cap and the snout
  quiet(engine::ui::makePanel(f, "mark", Layout::at(Anchor::Bottom, {0, 214}, {bear ? 30.0f : 84.0f, 16}), mark));
}

void buildNewHighScore(GameObject& root, UImanager& ui) {
  engine::Panel& back = engine::ui::makePanel(root, "newcoinmaxmung", Layout::fill(), kSunset.withAlpha(0.94f));
  GameObject& panel = back.gameObject();
  text(panel, "title", Layout::at(Anchor::Top, {0, -96}, {680, 80}), "NEW HIGH SCORE!", 60, Color::white());
  ui.newsoccoretxt = &text(panel, "newsoccoretxt", Layout::at(Anchor::Top, {0, -200}, {680, 140}), "0", 120, kCream);
  engine::Button& onward = button(panel, "tabtabcontinued", Layout::at(Anchor::Bottom, {0, 56}, {480, 100}),
                                  "TAP TO CONTINUE", kCardSolid, onController(&UImanager::tabtabcontinued), 38);
  engine::ui::markKey(onward, engine::KeyRole::Main);
  ui.newcoinmaxmung = &panel;

  // The stage is drawn over the banner; its list shows the current character only.
  GameObject& stage = engine::ui::makeGroup(root, "opennewHideSocore", Layout::at(Anchor::Bottom, {0, 176}, {240, 240}))
                          .gameObject();
  disc(stage, "podium", Layout::at(Anchor::Bottom, {0, 0}, {220, 44}), kCardSolid);
  GameObject& list = engine::ui::makeGroup(stage, "Lischaracter", Layout::fill()).gameObject();
  for (const CharacterLook& look : kCharacters) figure(list, look);
  list.addComponent<ShowCharacterinmenulost>();
  ui.opennewHideSocore = &stage;
}

void buildBox(GameObject& root, UImanager& ui) {
  engine::Panel& back = engine::ui::makePanel(root, "panelbox", Layout::fill(), Color::hex(0x1a0f08, 0.78f));
  GameObject& panel = back.gameObject();
  ui.panelbox = &panel;
  ui.showtexbox = &text(panel, "showtexbox", Layout::at(Anchor::Top, {0, -100}, {680, 80}), "MYSTERY BOX", 56, kGold)
                       .gameObject();

  GameObject& rays = engine::ui::makeGroup(panel, "showieffcts", Layout::at(Anchor::Centre, {0, 40}, {520, 520})).gameObject();
  for (int i = 0; i < 6; ++i) {
    engine::Panel& ray = engine::ui::makePanel(rays, "ray", Layout::at(Anchor::Centre, {0, 0}, {520, 40}), kGold.withAlpha(0.35f));
    quiet(ray);
    ray.gameObject().transform().setEulerAngles({0, 0, 30.0f * static_cast<float>(i)});
  }
  rays.setActive(false);
  ui.showieffcts = &rays;

  engine::Button& box = button(panel, "box", Layout::at(Anchor::Centre, {0, 20}, {240, 190}), "", kAlarm,
                               onController(&UImanager::tabtothebox));
  engine::ui::markKey(box, engine::KeyRole::Main);
  GameObject& b = box.gameObject();
  quiet(engine::ui::makePanel(b, "lid", Layout::at(Anchor::Top, {0, 24}, {272, 60}), Color::hex(0xb83a2f)));
  quiet(engine::ui::makePanel(b, "ribbon", Layout::at(Anchor::Centre, {0, 12}, {40, 250}), kGold));
  quiet(engine::ui::makePanel(b, "band", Layout::at(Anchor::Top, {0, 24}, {272, 22}), kGold));
  text(b, "hint", Layout::at(Anchor::Bottom, {0, -56}, {300, 40}), "TAP THE BOX", 26, kCream);

  engine::Text& prize = text(panel, "yourrandumitembox", Layout::at(Anchor::Bottom, {0, 200}, {680, 70}), "", 50, kGold);
  engine::Button& collect = button(prize.gameObject(), "closebox", Layout::at(Anchor::Bottom, {0, -140}, {360, 100}),
                                   "COLLECT", kGo, onController(&UImanager::tabtoclosebox), 40);
  engine::ui::markKey(collect, engine::KeyRole::Main);  // drawn over the box: Enter collects once the prize shows
  prize.gameObject().setActive(false);
  ui.yourrandumitembox = &prize;
}

}  // namespace

void buildHud(engine::Canvas& canvas, UImanager& ui) {
  registerDisc();
  GameObject& root = canvas.gameObject();
  GameObject& hud = engine::ui::makeGroup(root, "panelcoin", Layout::fill()).gameObject();
  ui.panelcoin = &hud;
  buildScoreCards(hud, ui);
  buildTimers(hud, ui);
  buildContinue(root, ui);
  buildResults(root, ui);
  buildNewHighScore(root, ui);
  buildBox(root, ui);
  for (GameObject* screen : {ui.panelcoin, ui.panelseleckey, ui.panellost, ui.newcoinmaxmung, ui.opennewHideSocore,
                             ui.panelbox, ui.notinapkey})
    screen->setActive(false);

  auto& zeros = root.addComponent<autoscale>();
  zeros.distance = ui.cointxt;
  zeros.valuecointxt = ui.coinmain;
  root.addComponent<engine::Animator>().setEnabled(false);  // the mystery box's states
}

}  // namespace railrun
