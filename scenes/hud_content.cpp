/*
 * Builds the run's HUD, the continue offer, the results, the high score screen and the mystery box
 * as object trees, and stores pointers to their changing parts in UImanager. Button presses go
 * back to that controller, except pause, which goes to inthepanelpause. buildHud has to run before
 * code that reads those pointers or looks for "panelcoin", such as the boost gauge and the video
 * offer on the results card. Its screens are built active and switched off together at the end,
 * while buildMysteryBox is a separate call that hides its own panel.
 */
#include "scenes/hud_content.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/shape_layout.hpp"
#include "platform/ui/slider.hpp"
#include "scenes/icons.hpp"
#include "scenes/ui_kit.hpp"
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
using namespace kit;

// Go by the captions, not the field names: cointxt is the score, gettex the distance to the best,
// and coinmain the coins of the run.
void buildScoreCards(GameObject& hud, UImanager& ui) {
  GameObject& score = card(hud, "scorecard", Layout::at(Anchor::TopLeft, {20, -20}, {280, 96}), kCard, 14);
  text(score, "label", band(0.66f, 1, 18), "SCORE", kType.caption, kCream.withAlpha(0.75f), engine::TextAlignment::MiddleLeft);
  ui.cointxt = &text(score, "cointxt", band(0, 0.72f, 18), "000000", kType.title, kCream, engine::TextAlignment::MiddleRight);

  GameObject& best = card(hud, "bestcard", Layout::at(Anchor::TopLeft, {20, -124}, {300, 44}), kCard, 10);
  text(best, "label", inset(16, 0), "TO BEST", kType.caption, kCream.withAlpha(0.75f), engine::TextAlignment::MiddleLeft);
  ui.gettex = &text(best, "gettex", inset(16, 0), "000", kType.body, kGold, engine::TextAlignment::MiddleRight);

  // The offset of 116 leaves room for the pause button in the corner: its margin of 20, its width
  // of 84 and a gap of 12.
  GameObject& coins = card(hud, "coincard", Layout::at(Anchor::TopRight, {-116, -20}, {220, 96}), kCard, 14);
  coinIcon(coins, Layout::at(Anchor::Left, {16, -8}, {46, 46}));
  text(coins, "label", band(0.66f, 1, 18), "COINS", kType.caption, kCream.withAlpha(0.75f), engine::TextAlignment::MiddleRight);
  ui.coinmain = &text(coins, "coinmain", band(0, 0.72f, 18), "000", kType.title, kGold, engine::TextAlignment::MiddleRight);

  // The pause handler is looked up at the moment of the press, so it may be created after the HUD;
  // while there is none, the press does nothing.
  engine::Button& pause = button(hud, "pause", Layout::at(Anchor::TopRight, {-20, -26}, {84, 84}), "", kSunset, [] {
    if (inthepanelpause* p = inthepanelpause::pauses) p->pause();
  });
  engine::ui::markKey(pause, engine::KeyRole::Back);
  icon(pause.gameObject(), "bars", Layout::at(Anchor::Centre, {0, 4}, {52, 52}), icons::kPause, kCream);
  ui.BtnPause = &pause.gameObject();
}

// One row of the timer list: the object names of its panel and slider, then its caption, picture
// and bar colour.
struct TimerLook {
  const char* panel;
  const char* slider;
  const char* label;
  const char* picture;
  Color color;
};

void buildTimers(GameObject& hud, UImanager& ui) {
  // The order here sets both the place on screen and the index used for the assignments below the
  // loop; moving a row means moving its indices too.
  const TimerLook looks[] = {
      {"panelsliderhut", "timeriteamhut", "MAGNET", icons::kMagnet, Color::hex(0xe63946)},
      {"panelsliderx2", "timeriteamx2", "2X COINS", icons::kDoubleCoins, kGold},
      {"panelslidergiay", "timeriteamgiay", "SNEAKERS", icons::kSneakers, Color::hex(0x7ed957)},
      {"panelsliderbay", "timeriteambay", "JETPACK", icons::kJetpack, Color::hex(0xff7f11)},
      {"panelslidervan", "timeriteam", "BOARD", icons::kBoard, Color::hex(0x17bebb)},
  };
  GameObject* panels[5];
  engine::Slider* sliders[5];
  for (int i = 0; i < 5; ++i) {
    const TimerLook& look = looks[i];
    // Rows are 50 high and 58 apart, which leaves gaps of 8: the first starts at 184, below the
    // best card's end at 168, and the fifth at 416. The place depends on the index alone, so a
    // hidden row leaves its slot empty.
    GameObject& panel =
        card(hud, look.panel, Layout::at(Anchor::TopLeft, {20, -184.0f - 58.0f * static_cast<float>(i)}, {300, 50}),
             kCard, 10);
    icon(panel, "icon", Layout::at(Anchor::Left, {6, 0}, {40, 40}), look.picture);
    text(panel, "label", Layout::at(Anchor::Left, {50, 10}, {200, 24}), look.label, kType.caption, kCream,
         engine::TextAlignment::MiddleLeft);
    // The bars run from 0 to 100 and start empty, so the values written to them are percentages,
    // not seconds.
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

void buildContinue(GameObject& root, UImanager& ui) {
  // Two objects come out of this line: the whole screen, stored in ui.panelseleckey to be switched
  // on and off, and the body inside it, to which the parts below are added.
  GameObject& body = keepClearOfBanner(screenCard(root, "panelseleckey", {600, 680}, "CONTINUE?", &ui.panelseleckey));
  ui.showhighscoreinpanellost =
      &text(body, "showhighscoreinpanellost", Layout::at(Anchor::Top, {0, -98}, {520, 30}), "BEST SCORE: 0", kType.caption, kInk.withAlpha(0.6f));

  GameObject& ring = engine::ui::makeGroup(body, "ring", Layout::at(Anchor::Top, {0, -140}, {200, 200})).gameObject();
  // The argument is the hole's diameter over the ring's: 156 of 200 leaves 44, or 22 on each side.
  // Track and fill use the same picture and layout, so the fill covers the track exactly.
  const std::string band = registerRing(156.0f / 200);  // 22 units wide
  quiet(engine::ui::makeImage(ring, "track", Layout::fill(), band, Color::hex(0xf0dcc0)));
  engine::Image& fill = engine::ui::makeImage(ring, "_imgslidercicle", Layout::fill(), band, kSunset);
  quiet(fill);
  // The fill is cut as a sector that starts at the top of the ring, so changing its amount makes
  // it sweep round like a clock.
  fill.fillMethod = engine::FillMethod::Radial360;
  fill.fillOrigin = engine::FillOrigin::Top;
  ui._imgslidercicle = &fill;
  ui.showdelay = &text(ring, "showdelay", Layout::fill(), "5", kType.display, kInk);

  // Starts full, at 100 of 100, unlike the timer bars of the HUD, which start at 0.
  ui.timerforkey = &engine::ui::makeSlider(body, "timerforkey", Layout::at(Anchor::Top, {0, -362}, {460, 16}),
                                           Color::hex(0xf0dcc0), kSunset, 0, 100, 100);

  // "YOU HAVE", the key and the count take the wider share of the row; "COST" and its number the rest.
  constexpr float kSplit = 0.62f;
  // The row is 520 wide, so the split falls at about 322. The key count ends 12 before it and
  // "COST" starts 12 after it, which keeps the two numbers from reading as one.
  GameObject& keys = engine::ui::makeGroup(body, "keys", Layout::at(Anchor::Top, {0, -382}, {520, 64})).gameObject();
  text(keys, "havelabel", {Vec2{0}, Vec2{kSplit, 1}, Vec2{0.5f}, Vec2{0}, Vec2{0}}, "YOU HAVE", kType.body, kInk.withAlpha(0.7f),
       engine::TextAlignment::MiddleLeft);
  keyIcon(keys, Layout::at(Anchor::Left, {216, 0}, {56, 40}));
  ui.yourkey = &text(keys, "yourkey", {Vec2{0}, Vec2{kSplit, 1}, Vec2{0.5f}, Vec2{-12, 0}, Vec2{0}}, "0", kType.number, kInk,
                     engine::TextAlignment::MiddleRight);
  text(keys, "costlabel", {Vec2{kSplit, 0}, Vec2{1, 1}, Vec2{0.5f}, Vec2{12, 0}, Vec2{0}}, "COST", kType.body,
       kInk.withAlpha(0.7f), engine::TextAlignment::MiddleLeft);
  ui.yourkeyneed = &text(keys, "yourkeyneed", {Vec2{kSplit, 0}, Vec2{1, 1}, Vec2{0.5f}, Vec2{0}, Vec2{0}}, "1", kType.number,
                         kSunset, engine::TextAlignment::MiddleRight);

  // The use-keys button comes first among the card's buttons: it is the one to press.
  engine::Button& useKeys = button(body, "ontheseleckey", Layout::at(Anchor::Bottom, {0, 44}, {440, 110}), "USE KEYS",
                                   kGo, onController(&UImanager::ontheseleckey), kType.title);
  engine::ui::markKey(useKeys, engine::KeyRole::Main);
  // The offer has no decline (it runs out by itself); Esc dismisses the notice. It sits
  // between the keys row and USE KEYS, clear of both.
  engine::Button& notice = button(body, "notinapkey", Layout::at(Anchor::Bottom, {0, 168}, {520, 60}),
                                  "NOT ENOUGH KEYS", kAlarm, onController(&UImanager::Hidenotinnapkey), kType.body);
  engine::ui::markKey(notice, engine::KeyRole::Back);
  // The notice is a child of the offer's card but has its own pointer, so it can come and go while
  // the offer stays open.
  ui.notinapkey = &notice.gameObject();
}

void buildResults(GameObject& root, UImanager& ui) {
  GameObject& body = keepClearOfBanner(screenCard(root, "panellost", {600, 720}, "RUN OVER", &ui.panellost));
  // Here too the captions tell what the fields are: yourcoinmuvingnow is this run's score,
  // yourcoinnow its coins, and yourcoinmuving the best score.
  ui.yourcoinmuvingnow = &row(body, "yourcoinmuvingnow", "SCORE", 120, 80, kType.title, kInk);
  ui.yourcoinnow = &row(body, "yourcoinnow", "COINS", 206, 64, kType.number, Color::hex(0xc98a12));
  ui.yourcoinmuving = &row(body, "yourcoinmuving", "BEST", 276, 56, kType.number, kSunset);

  // Stretched over the body's width less 80, so 40 stay free on each side. Coins take the left
  // half and keys the right: the coin count ends 16 before the middle, and the key picture starts
  // 14 after it.
  GameObject& wallet = card(body, "wallet", {Vec2{0, 1}, Vec2{1, 1}, Vec2{0.5f, 1}, Vec2{0, -350}, Vec2{-80, 76}},
                            Color::hex(0xf0dcc0), 14);
  coinIcon(wallet, Layout::at(Anchor::Left, {20, 0}, {44, 44}));
  ui.yourcoin = &text(wallet, "yourcoin", {Vec2{0}, Vec2{0.5f, 1}, Vec2{0.5f}, Vec2{-16, 0}, Vec2{0}}, "0", kType.number, kInk,
                      engine::TextAlignment::MiddleRight);
  keyIcon(wallet, Layout::at(Anchor::Centre, {40, 0}, {52, 38}));
  ui.yourkeytxt = &text(wallet, "yourkeytxt", {Vec2{0.5f, 0}, Vec2{1, 1}, Vec2{0.5f}, Vec2{-20, 0}, Vec2{0}}, "0", kType.number,
                        kInk, engine::TextAlignment::MiddleRight);

  engine::Button& again = button(body, "Playagainshowhide", Layout::at(Anchor::Bottom, {80, 36}, {360, 110}),
                                 "PLAY AGAIN", kGo, onController(&UImanager::playAgain), kType.title);
  // The game scene finds this card as the parent of this button when it adds the video offer, so
  // the button must stay a direct child of the body.
  ui.Playagainshowhide = &engine::ui::markKey(again, engine::KeyRole::Main).gameObject();
  // Beside PLAY AGAIN: the ad layer puts its video offer above them.
  button(body, "Again", Layout::at(Anchor::Bottom, {-190, 36}, {160, 110}), "MENU", kCardSolid,
         onController(&UImanager::Again), kType.heading);
}

void buildNewHighScore(GameObject& root, UImanager& ui) {
  engine::Panel& back = engine::ui::makePanel(root, "newcoinmaxmung", Layout::fill(), kSunset.withAlpha(0.94f));
  GameObject& panel = back.gameObject();
  // The coloured back fills the whole window, but the words and the button go into this inner
  // area, so the banner does not cover them.
  GameObject& clear = clearOfBanner(panel, "clear");
  text(clear, "title", Layout::at(Anchor::Top, {0, -80}, {680, 80}), "NEW HIGH SCORE!", kType.title, Color::white());
  ui.newsoccoretxt = &text(clear, "newsoccoretxt", Layout::at(Anchor::Top, {0, -170}, {680, 120}), "0", kType.display, kCream);
  engine::Button& onward = button(clear, "tabtabcontinued", Layout::at(Anchor::Bottom, {0, 24}, {480, 96}),
                                  "TAP TO CONTINUE", kCardSolid, onController(&UImanager::tabtabcontinued), kType.heading);
  engine::ui::markKey(onward, engine::KeyRole::Main);
  ui.newcoinmaxmung = &panel;

  // The stage is drawn over the banner; its list shows the current character only.
  // Between the score and the button: low in a short window, higher in a tall one over a larger strip.
  GameObject& stage = engine::ui::makeGroup(root, "opennewHideSocore", Layout::at(Anchor::Bottom, {0, 176}, {240, 240}))
                          .gameObject();
  // The first layout is for a tall canvas, the second for a wide one. Both count from the window's
  // bottom, while the button counts from the clear area's, where its top is at 24 + 96 = 120. The
  // stage at 180 therefore leaves room for a strip of up to 60, and at 240 for one of up to 120.
  stage.addComponent<engine::ShapeLayout>(Layout::at(Anchor::Bottom, {0, 240}, {240, 240}),
                                          Layout::at(Anchor::Bottom, {0, 180}, {240, 240}));
  disc(stage, "podium", Layout::at(Anchor::Bottom, {0, 0}, {220, 44}), kCardSolid);
  // The figures are added before the component that picks among them, so the list is already
  // complete when it first looks.
  GameObject& list = engine::ui::makeGroup(stage, "Lischaracter", Layout::fill()).gameObject();
  characterFigures(list);
  list.addComponent<ShowCharacterinmenulost>();
  // The stage is a sibling of the high score panel, not its child, so hiding the panel leaves it
  // standing: the two have to be switched together.
  ui.opennewHideSocore = &stage;
}

}  // namespace

void buildMysteryBox(GameObject& root, UImanager& ui) {
  // Dark enough that the screen it opens over (the shop, a run) does not read through.
  engine::Panel& back = engine::ui::makePanel(root, "panelbox", Layout::fill(), Color::hex(0x1a0f08, 0.93f));
  GameObject& panel = back.gameObject();
  ui.panelbox = &panel;
  // Its own card like every screen's: a dark one, where the prize's gold rays read.
  GameObject& body =
      keepClearOfBanner(card(panel, "boxcard", Layout::at(Anchor::Centre, {0, 0}, {600, 680}), kCardSolid, 22, true));
  GameObject& ribbon = card(body, "ribbon", {Vec2{0, 1}, Vec2{1, 1}, Vec2{0.5f, 1}, Vec2{0}, Vec2{0, 92}}, kSunset, 22);
  ui.showtexbox = &text(ribbon, "showtexbox", Layout::fill(), "MYSTERY BOX", kType.title, Color::white()).gameObject();

  GameObject& rays = engine::ui::makeGroup(body, "showieffcts", Layout::at(Anchor::Centre, {0, 40}, {520, 520})).gameObject();
  // Each bar runs through the centre and sticks out on both sides, so six bars at 0, 30 and so on
  // up to 150 degrees give twelve rays. A seventh, at 180, would lie on the first.
  for (int i = 0; i < 6; ++i) {
    engine::Panel& ray = engine::ui::makePanel(rays, "ray", Layout::at(Anchor::Centre, {0, 0}, {520, 40}), kGold.withAlpha(0.35f));
    quiet(ray);
    ray.gameObject().transform().setEulerAngles({0, 0, 30.0f * static_cast<float>(i)});
  }
  rays.setActive(false);
  ui.showieffcts = &rays;

  engine::Button& box = button(body, "box", Layout::at(Anchor::Centre, {0, 55}, {240, 190}), "", Color::white(),
                               onController(&UImanager::tabtothebox));
  engine::ui::markKey(box, engine::KeyRole::Main);
  GameObject& b = box.gameObject();
  // Clears just the button's own background, which would otherwise show as a white block behind
  // the picture.
  b.getComponent<engine::Image>()->color = Color::clear();  // the picture is the box
  icon(b, "picture", Layout::at(Anchor::Centre, {0, 12}, {250, 250}), icons::kBox);
  // Hangs below the box, from 16 to 56 under its edge, and disappears with it as its child.
  text(b, "hint", Layout::at(Anchor::Bottom, {0, -56}, {300, 40}), "TAP THE BOX", kType.body, kCream);

  engine::Text& prize =
      text(body, "yourrandumitembox", Layout::at(Anchor::Bottom, {0, 180}, {560, 70}), "", kType.title, kGold);
  // A child of the prize text, so the two appear and vanish together. Its foot is 180 - 140 = 40
  // above the body's bottom, and its top at 140 stays 40 below the prize.
  engine::Button& collect = button(prize.gameObject(), "closebox", Layout::at(Anchor::Bottom, {0, -140}, {360, 100}),
                                   "COLLECT", kGo, onController(&UImanager::tabtoclosebox), kType.heading);
  engine::ui::markKey(collect, engine::KeyRole::Main);  // drawn over the box: Enter collects once the prize shows
  // This hides COLLECT as well, which leaves Enter to the box until there is a prize to collect.
  prize.gameObject().setActive(false);
  ui.yourrandumitembox = &prize;
  panel.setActive(false);
}

void buildHud(engine::Canvas& canvas, UImanager& ui) {
  // Comes first because the builders below draw discs, such as the podium under the character.
  registerDisc();
  GameObject& root = canvas.gameObject();
  GameObject& hud = clearOfBanner(root, "panelcoin");
  ui.panelcoin = &hud;
  buildScoreCards(hud, ui);
  buildTimers(hud, ui);
  buildContinue(root, ui);
  buildResults(root, ui);
  buildNewHighScore(root, ui);
  // Each pointer in this list must have been set by a builder above, as none is checked. The
  // notice is listed although its screen is hidden too: otherwise it would show as soon as the
  // offer opens.
  for (GameObject* screen : {ui.panelcoin, ui.panelseleckey, ui.panellost, ui.newcoinmaxmung, ui.opennewHideSocore,
                             ui.notinapkey})
    screen->setActive(false);

  // The pairs follow what the texts show, not what they are called: distance gets the score text,
  // cointxt, and valuecointxt gets the coin count, coinmain. Both are set in buildScoreCards,
  // which has to run first.
  auto& zeros = root.addComponent<autoscale>();
  zeros.distance = ui.cointxt;
  zeros.valuecointxt = ui.coinmain;
  // Sits on the canvas object beside UImanager and starts disabled, so that no state plays until
  // it is switched on.
  root.addComponent<engine::Animator>().setEnabled(false);  // the mystery box's states
}

}  // namespace railrun
