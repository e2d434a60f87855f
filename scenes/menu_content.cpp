/*
 * Builds the screens around the run under one canvas: menu, pause, tutorial, settings, hoverboard
 * popup, missions, quit question and loading. The builders create the objects and write pointers
 * to them into UImanager, inthepanelpause or missionsettings, whose methods the buttons call when
 * clicked. buildMenus() fixes the order: a screen built later lies over the earlier ones, and the
 * steps that use the menu panel come after buildMainMenu() has set it. The menu's own parts carry
 * two layouts, one for a tall window and one for a wide one. At the end the screens that open on
 * demand are hidden.
 */
#include "scenes/menu_content.hpp"

#include <memory>
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/shape_layout.hpp"
#include "platform/ui/slider.hpp"
#include "scenes/cross_promo_icon.hpp"
#include "scenes/hud_content.hpp"
#include "scenes/link_notice.hpp"
#include "scenes/native_ad_views.hpp"
#include "scenes/privacy_content.hpp"
#include "scenes/reward_content.hpp"
#include "scenes/shop_content.hpp"
#include "scenes/icons.hpp"
#include "scenes/ui_kit.hpp"
#include "shell/delaystart.hpp"
#include "shell/howtoplay.hpp"
#include "shell/inthepanelpause.hpp"
#include "shell/mission_board.hpp"
#include "shell/missionsettings.hpp"
#include "shell/openitrotxt.hpp"
#include "shell/uimanager.hpp"

namespace railrun {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::Anchor;
using namespace kit;

// Makes a click handler that keeps a reference to the singleton's slot, not the object in it. The
// target is looked up at each click, so a button may be built before the instance exists, and a
// click while there is none does nothing.
template <class T>
std::function<void()> on(engine::ClassWide<T*>& singleton, void (T::*operation)()) {
  return [&singleton, operation] {
    if (T* target = singleton) (target->*operation)();
  };
}

// Laid out one way in a tall window, another in a wide one.
GameObject& shaped(GameObject& o, const Layout& tall, const Layout& wide) {
  o.addComponent<engine::ShapeLayout>(tall, wide);
  return o;
}

// Shows one object while another is hidden, and hides it while that one shows.
class ShownUnless : public engine::Behaviour {
 public:
  // Belongs on an object that it does not switch itself, such as the parent of the two.
  ShownUnless(GameObject& shown, GameObject& unless) : shown_(shown), unless_(unless) {}

 protected:
  void update() override {
    // Equal states are the wrong ones. With both active the second wins and the first is hidden;
    // with both hidden the first comes back.
    if (shown_.activeSelf() == unless_.activeSelf()) shown_.setActive(!unless_.activeSelf());
  }

 private:
  GameObject& shown_;
  GameObject& unless_;
};

// A count on a dark card: an icon, then the number.
engine::Text& countCard(GameObject& parent, const char* name, const Layout& tall, const Layout& wide,
                        void (*icon)(GameObject&, const Layout&)) {
  GameObject& c = shaped(card(parent, std::string(name) + "card", wide, kCard, 12), tall, wide);
  icon(c, Layout::at(Anchor::Left, {8, 0}, {56, 42}));
  return text(c, name, inset(16, 0), "0", kType.heading, kCream, engine::TextAlignment::MiddleRight);
}

// Has the signature that countCard() expects of its icon function, as coinIcon and keyIcon do.
void boardIcon(GameObject& parent, const Layout& layout) { icon(parent, "boardicon", layout, icons::kBoard); }

constexpr float kLetterStep = 92;

void buildLoading(GameObject& root, UImanager& ui) {
  GameObject& panel = engine::ui::makePanel(root, "paneloading", Layout::fill(), Color::hex(0x2b1a10)).gameObject();
  ui.paneloading = &panel;
  GameObject& title = engine::ui::makeGroup(panel, "intro", Layout::fill()).gameObject();
  // The word's width, shrunk to a narrow window.
  GameObject& letters =
      engine::ui::makeGroup(title, "load", Layout::at(Anchor::Bottom, {0, 0}, {8 * kLetterStep, 120})).gameObject();
  // Eight steps of 92 make 736 units, more than the 720 of a portrait phone.
  letters.addComponent<engine::FitInParent>(20.0f);
  const std::string word = "RAIL RUN";
  for (std::size_t i = 0; i < word.size(); ++i) {
    // Centres the eight places: the first letter sits at -322, the last at 322. The space takes a
    // place as well, which keeps the gap between the words.
    const float x = (static_cast<float>(i) - 3.5f) * kLetterStep;
    // Starts 120 units under the bottom edge, its own height, so it is out of sight until it is
    // moved up. The first four letters, the first word, get a colour of their own.
    text(letters, std::string("letter") + word[i], Layout::at(Anchor::Bottom, {x, -120}, {90, 120}),
         std::string(1, word[i]), kType.display, i < 4 ? kSunset : kGold);
  }
  title.addComponent<openitrotxt>().load = &letters;
  text(panel, "hint", Layout::at(Anchor::Bottom, {0, 110}, {600, 40}), "LOADING", kType.body, kCream.withAlpha(0.7f));
  ui.Ontheloading = &engine::ui::makeSlider(panel, "Ontheloading", Layout::at(Anchor::Bottom, {0, 70}, {600, 18}),
                                            Color::hex(0x1a0f08), kSunset, 0, 99, 0);
  makeNativeAdView(panel, {"nativeloading", Layout::at(Anchor::Top, {0, -30}, {600, 190}), NativeAdtype::Levelloading,
                           Adplacementtype::LoadingLeft, "Loading", Layout::at(Anchor::Top, {0, -30}, {600, 290})});
}

// The menu's corners, in a tall window and a wide one. A tall window stacks the top
// buttons in rows under the counts and the bottom ones in rows over the banner; a wide
// one keeps them in its corners, as narrow as 960 units (800 x 600).
constexpr float kCountTall = 72, kRowTall = 90, kGap = 16;
// Callers give distances inwards from the corner as positive numbers; y is negated here because
// canvas units run upwards, and for the right corner x is too. topRight(20, 100, ...) sits at
// (-20, -100).
Layout topLeft(float x, float y, Vec2 size) { return Layout::at(Anchor::TopLeft, {x, -y}, size); }
Layout topRight(float x, float y, Vec2 size) { return Layout::at(Anchor::TopRight, {-x, -y}, size); }
// Row `row` of three buttons under the counts, in a tall window.
Layout tallRow(int row, int column) {
  // 640 units less four gaps of 16, shared by three: 192 each. Column 2 starts at 16 + 2 x 208 =
  // 432 and ends at 624, one gap from the edge. Row 0 starts 104 under the top and row 1 at 210.
  constexpr float width = (640 - 4 * kGap) / 3;
  return topLeft(kGap + (width + kGap) * static_cast<float>(column),
                 2 * kGap + kCountTall + (kRowTall + kGap) * static_cast<float>(row), {width, kRowTall});
}

// missions: the board's panel, built later over the menu.
void buildMainMenu(GameObject& root, UImanager& ui, inthepanelpause& pause, std::shared_ptr<GameObject*> missions) {
  GameObject& menu = clearOfBanner(root, "panelmain");
  ui.panelmain = pause.panelmain = &menu;
  // In a tall window the counts share 640 units from left to right: 16 to 206, 216 to 406, 416 to
  // 544, then the plus button from 552 to 632.
  ui.showcoin = &countCard(menu, "showcoin", topLeft(kGap, kGap, {190, kCountTall}), topLeft(20, 20, {170, 64}), coinIcon);
  ui.showkey = &countCard(menu, "showkey", topLeft(216, kGap, {190, kCountTall}), topLeft(200, 20, {170, 64}), keyIcon);
  ui.showvan = &countCard(menu, "showvan", topLeft(416, kGap, {128, kCountTall}), topLeft(380, 20, {170, 64}), boardIcon);
  pause.btnbuyvan = &shaped(button(menu, "btnbuyvan", topLeft(560, 12, {80, 80}), "+", kGo,
                                   onController(&UImanager::openbuyvan), kType.heading)
                                .gameObject(),
                            topLeft(552, 12, {80, 80}), topLeft(560, 22, {60, 60}));
  GameObject& title = text(menu, "title", Layout::at(Anchor::Top, {0, -150}, {900, 140}), "RAIL RUN", kType.logo, kCardSolid)
                          .gameObject();
  // The tall window's second row of buttons ends 300 under the top, so the title moves down to 380
  // to stay clear of it.
  shaped(title, Layout::at(Anchor::Top, {0, -380}, {900, 140}), Layout::at(Anchor::Top, {0, -150}, {900, 140}));
  title.addComponent<engine::FitInParent>(20.0f);  // narrower in an upright window
  buildCrossPromoIcon(menu);

  engine::Button& play = button(menu, "startbutton", Layout::at(Anchor::Bottom, {0, 60}, {360, 120}), "PLAY", kSunset,
                                [] {
                                  if (UImanager::uimanager) UImanager::uimanager->playFromMenu();
                                },
                                kType.title);
  // Comes to 272. The upper of the two button rows below ends at 232, which leaves 40 units.
  shaped(play.gameObject(), Layout::at(Anchor::Bottom, {0, 2 * 100 + 3 * kGap + 24}, {400, 120}),
         Layout::at(Anchor::Bottom, {0, 60}, {360, 120}));
  ui.startbutton = pause.tabplaymain = &engine::ui::markKey(play, engine::KeyRole::Main).gameObject();
  // Two by two: a row each in a tall window, a column each in a wide one.
  const Layout tallPair = Layout::at(Anchor::Bottom, {0, 0}, {640 - 2 * kGap, 100});
  // Half of 640 less three gaps is 296; two of these and a gap of 16 fill the 608 of the pair.
  const Layout first = Layout::at(Anchor::Left, {0, 0}, {(640 - 3 * kGap) / 2, 100});
  const Layout second = Layout::at(Anchor::Right, {0, 0}, {(640 - 3 * kGap) / 2, 100});
  GameObject& left = engine::ui::makeGroup(menu, "leftbuttons", Layout::at(Anchor::BottomLeft, {30, 60}, {260, 230}))
                         .gameObject();
  Layout upper = tallPair;
  upper.position.y = 100 + 2 * kGap;
  shaped(left, upper, Layout::at(Anchor::BottomLeft, {30, 60}, {260, 230}));
  pause.btnopenshopinthemain = &shaped(button(left, "btnopenshop", Layout::at(Anchor::Top, {0, 0}, {260, 100}), "SHOP",
                                              kGo, onController(&UImanager::onpenshop), kType.heading)
                                           .gameObject(),
                                       first, Layout::at(Anchor::Top, {0, 0}, {260, 100}));
  // The missions panel does not exist yet when this button is made. The handler shares a slot that
  // buildMenus() fills later and reads it at the click; while the slot is empty the click does
  // nothing. MISSION sits on the panel itself, which is why getComponent finds it there.
  shaped(button(left, "btnmissions", Layout::at(Anchor::Bottom, {0, 0}, {260, 100}), "MISSIONS", kCardSolid,
                [missions] {
                  if (!*missions) return;
                  (*missions)->getComponent<MISSION>()->missioncheck();
                  (*missions)->setActive(true);
                }, kType.heading)
             .gameObject(),
         second, Layout::at(Anchor::Bottom, {0, 0}, {260, 100}));
  GameObject& right = engine::ui::makeGroup(menu, "btnMe", Layout::at(Anchor::BottomRight, {-30, 60}, {260, 230}))
                          .gameObject();
  Layout lower = tallPair;
  lower.position.y = kGap;
  shaped(right, lower, Layout::at(Anchor::BottomRight, {-30, 60}, {260, 230}));
  // The group, not one button: switching it takes both buttons along.
  pause.btnMe = &right;
  shaped(button(right, "btnmore", Layout::at(Anchor::Top, {0, 0}, {260, 100}), "MORE APPS", kCardSolid,
                on(missionsettings::instance, &missionsettings::more), kType.heading)
             .gameObject(),
         first, Layout::at(Anchor::Top, {0, 0}, {260, 100}));
  shaped(button(right, "btnrate", Layout::at(Anchor::Bottom, {0, 0}, {260, 100}), "RATE", kCardSolid,
                on(missionsettings::instance, &missionsettings::rate), kType.heading)
             .gameObject(),
         second, Layout::at(Anchor::Bottom, {0, 0}, {260, 100}));
  pause.btnsetinginthemain = &shaped(button(menu, "btnsetting", topRight(20, 20, {180, 70}), "SETTINGS", kCardSolid,
                                            onController(&UImanager::cliconthesetting), kType.body)
                                         .gameObject(),
                                     tallRow(0, 2), topRight(20, 20, {180, 70}));
  // Esc on the menu asks to quit; a panel over the menu takes Esc first.
  engine::Button& quit = button(menu, "btnquit", topRight(212, 20, {110, 70}), "EXIT", kAlarm,
                                on(missionsettings::instance, &missionsettings::quitpanel), kType.body);
  shaped(engine::ui::markKey(quit, engine::KeyRole::Back).gameObject(), tallRow(0, 1), topRight(212, 20, {110, 70}));
}

// The menu's buttons that other screens put there (privacy, the rewards), in the menu's layout.
void placeOnMenu(GameObject& menu) {
  // The first layout is for a tall window, the second for a wide one. With EXIT and SETTINGS in
  // row 0, these fill its first column and the last two columns of row 1.
  const std::pair<const char*, std::pair<Layout, Layout>> placed[] = {
      {"privacyButton", {tallRow(0, 0), topLeft(20, 96, {150, 70})}},
      {"giftbutton", {tallRow(1, 2), topRight(20, 100, {180, 70})}},
      {"DailyRewardButton", {tallRow(1, 1), topRight(20, 180, {180, 70})}},
  };
  // Found by name, and a missing button is skipped without a word, so a renamed one would keep the
  // layout its own builder gave it.
  for (const auto& [name, layouts] : placed)
    if (GameObject* o = menu.findChild(name)) shaped(*o, layouts.first, layouts.second);
}

// Asks before the game closes; staying is the main key, so Enter never quits by surprise.
void buildQuitPanel(GameObject& root, missionsettings& rules) {
  // screenCard returns the card's body and writes the whole panel to rules.panelquit, which the
  // strip below and buildMenus() use.
  GameObject& body = screenCard(root, "panelquit", {600, 420}, "QUIT?", &rules.panelquit);
  text(body, "question", Layout::at(Anchor::Top, {0, -130}, {520, 50}), "Leave Rail Run for now?", kType.body, kInk);
  engine::Button& stay = button(body, "quitno", Layout::at(Anchor::Bottom, {-130, 50}, {240, 100}), "STAY", kGo,
                                on(missionsettings::instance, &missionsettings::noquite), kType.heading);
  // Esc stays as well, so neither key can quit from here.
  engine::ui::markKey(engine::ui::markKey(stay, engine::KeyRole::Main), engine::KeyRole::Back);
  button(body, "quityes", Layout::at(Anchor::Bottom, {130, 50}, {240, 100}), "QUIT", kAlarm,
         on(missionsettings::instance, &missionsettings::quit), kType.heading);
  // A strip under the card, clear of the banner.
  makeNativeAdView(clearOfBanner(*rules.panelquit, "nativeexitarea"),
                   {"nativeexit", Layout::at(Anchor::Bottom, {0, 2}, {600, 86}), NativeAdtype::Exit, Adplacementtype::Exit,
                    "Panal", Layout::at(Anchor::Bottom, {0, 16}, {600, 120})});
}

void buildHoverboardPopup(GameObject& root, UImanager& ui) {
  GameObject& body = screenCard(root, "showbuyvaninthemain", {600, 520}, "HOVERBOARDS", &ui.showbuyvaninthemain);
  text(body, "about", Layout::at(Anchor::Top, {0, -112}, {520, 50}), "A board saves you from one crash.", kType.body, kInk);
  GameObject& owned = card(body, "owned", Layout::at(Anchor::Top, {0, -176}, {360, 80}), Color::hex(0xf0dcc0), 14);
  boardIcon(owned, Layout::at(Anchor::Left, {24, 0}, {60, 40}));
  ui.showvan1 = &text(owned, "showvan1", inset(24, 0), "0", kType.number, kInk, engine::TextAlignment::MiddleRight);
  // The price is only a label here. The purchase runs in UImanager::clicthebtnbuyvan, and the
  // number must agree with what that takes.
  engine::ui::markKey(button(body, "clicthebtnbuyvan", Layout::at(Anchor::Bottom, {0, 150}, {440, 100}), "BUY FOR 300",
                             kGo, onController(&UImanager::clicthebtnbuyvan), kType.heading),
                      engine::KeyRole::Main);
  engine::ui::markKey(withIcon(button(body, "closebuyvan", Layout::at(Anchor::Bottom, {0, 40}, {440, 90}), "CLOSE", kCardSolid,
                             onController(&UImanager::closebuyvan), kType.heading), icons::kClose),
                      engine::KeyRole::Back);
}

void buildSettings(GameObject& root, UImanager& ui, inthepanelpause& pause) {
  GameObject& body = screenCard(root, "showsetting", {600, 520}, "SETTINGS", &ui.showsetting);
  pause.panelseting = ui.showsetting;
  // The label is empty because the speaker and the text added below take its place.
  engine::Button& sound = button(body, "changesound", Layout::at(Anchor::Top, {0, -150}, {440, 120}), "", kSunset,
                                 onController(&UImanager::changesound));
  engine::ui::markKey(sound, engine::KeyRole::Main);
  // The speaker with its waves, or crossed out while the controller shows the sound-off mark.
  GameObject& speaker = engine::ui::makeGroup(sound.gameObject(), "speaker", Layout::at(Anchor::Left, {36, 4}, {80, 80}))
                            .gameObject();
  // From here on the name on means this image's object and hides the on() helper, so handlers in
  // this function use onController.
  GameObject& on = icon(speaker, "soundon", Layout::fill(), icons::kSoundOn, kCream).gameObject();
  GameObject& off = icon(speaker, "notshowsound", Layout::fill(), icons::kSoundOff, kCream).gameObject();
  speaker.addComponent<ShownUnless>(on, off);
  // The controller gets only the crossed-out speaker to switch; ShownUnless makes the other
  // follow.
  ui.notshowsound = &off;
  ui.showsown = &text(sound.gameObject(), "showsown", Layout::at(Anchor::Right, {-36, 4}, {260, 60}), "Sound On", kType.heading,
                      Color::white(), engine::TextAlignment::MiddleRight);
  engine::ui::markKey(withIcon(button(body, "closeonthesetting", Layout::at(Anchor::Bottom, {0, 40}, {440, 100}), "CLOSE",
                             kCardSolid, onController(&UImanager::closeonthesetting), kType.heading), icons::kClose),
                      engine::KeyRole::Back);
}

void buildPause(GameObject& root, UImanager& ui, inthepanelpause& pause) {
  GameObject& body = screenCard(root, "panelpause", {600, 560}, "PAUSED", &pause.panelpause);
  // Esc resumes too, as it paused.
  engine::Button& resume = button(body, "Resume", Layout::at(Anchor::Top, {0, -140}, {440, 120}), "RESUME", kGo,
                                  on(inthepanelpause::pauses, &inthepanelpause::Resume), kType.title);
  engine::ui::markKey(engine::ui::markKey(resume, engine::KeyRole::Main), engine::KeyRole::Back);
  withIcon(button(body, "OnenMenuSetting", Layout::at(Anchor::Top, {0, -284}, {440, 100}), "SETTINGS", kSunset,
         on(inthepanelpause::pauses, &inthepanelpause::OnenMenuSetting), kType.heading), icons::kSettings);
  button(body, "gotohome", Layout::at(Anchor::Bottom, {0, 40}, {440, 100}), "MENU", kCardSolid,
         onController(&UImanager::gotohome), kType.heading);
  // Beside the card, held to its edge so that it never covers the buttons; under it upright.
  makeNativeAdView(body, {"nativepause", Layout{{1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {16, 0}, {280, 430}},
                          NativeAdtype::Pause, Adplacementtype::Pause, "Panal",
                          Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -12}, {600, 290}}, true});

  // The item panel carries the resume countdown over the run.
  GameObject& items = clearOfBanner(root, "panelshowitem");
  // This panel is not among those hidden at the end of buildMenus(); the countdown and the
  // headstart button in it are hidden one by one instead.
  ui.panelshowitem = pause.panelshowitem = &items;
  GameObject& count = engine::ui::makeGroup(items, "delaystart", Layout::at(Anchor::Centre, {0, 40}, {260, 260}))
                          .gameObject();
  disc(count, "back", Layout::fill(), kCard);
  auto& countdown = count.addComponent<Delaystart>();
  countdown.delaysecon = &text(count, "delaysecon", Layout::fill(), "3", kType.display, kGold);
  pause.countdown = &count;
  count.setActive(false);
  engine::Button& headstart = button(items, "btnitemfly", Layout::at(Anchor::BottomRight, {-30, 40}, {240, 100}),
                                     "HEADSTART", Color::hex(0xff7f11), onController(&UImanager::ClicOnFly), kType.body);
  ui.btnitemfly = &headstart.gameObject();
  // A child of the button, so it hides with it. The positive offsets push the badge 10 units past
  // the right edge and 16 above the top.
  ui.CountItemFly = &text(headstart.gameObject(), "CountItemFly", Layout::at(Anchor::TopRight, {10, 16}, {56, 40}),
                          "0", kType.body, kGold);
  ui.btnitemfly->setActive(false);
}

void buildTutorial(GameObject& root, UImanager& ui) {
  GameObject& overlay = engine::ui::makeGroup(root, "UIHowToPlay", Layout::fill()).gameObject();
  auto& hints = overlay.addComponent<howtoplay>();
  engine::Image& hand = engine::ui::makeImage(overlay, "stylemuving", Layout::at(Anchor::BottomLeft, {0, 0}, {110, 110}),
                                              kDisc, kCream);
  quiet(hand);
  hand.color.a = 0;
  // Shaft and head share one group, so the arrow can be turned as one piece, apart from the hand.
  GameObject& arrow = engine::ui::makeGroup(hand.gameObject(), "img", Layout::fill()).gameObject();
  quiet(engine::ui::makePanel(arrow, "shaft", Layout::at(Anchor::Centre, {-6, 0}, {60, 14}), kSunset));
  quiet(engine::ui::makePanel(arrow, "head", Layout::at(Anchor::Right, {-14, 0}, {26, 36}), kSunset));
  hints.howtostyle = &hand.gameObject();
  hints.howtostylerotay = &arrow;
  ui.UIHowToPlay = &overlay;
  overlay.setActive(false);
}

// This table, the pictures and the prices are read with the same index, where entry i is mission i
// + 1, so they must stay in the same order. A list longer than kMissions does not compile, but a
// shorter one fills up with null pointers or zeros.
const char* const kMissionTexts[missionsettings::kMissions] = {
    "Pick up a coin magnet",  "Pick up 2 keys in a run", "Score over 1000",        "Pick up 4 keys",
    "Continue with keys",     "Pick up 2 coin magnets",  "Score over 2500",        "Collect over 200 coins",
    "Pick up 5 coin magnets", "Finish the board",
};
// What each mission is about, as a picture beside its buy button.
const char* const kMissionPictures[missionsettings::kMissions] = {
    icons::kMagnet, icons::kKey, icons::kSneakers, icons::kKey, icons::kKey,
    icons::kMagnet, icons::kSneakers, icons::kCoin, icons::kMagnet, icons::kBox,
};
// Used here for the text on the buttons only; the sale itself runs in buymission1(). Entry 0 is
// the 500 of mission 1.
const int kMissionPrices[missionsettings::kMissions] = {500, 800, 1200, 1500, 2000, 2500, 3000, 4000, 5000, 8000};

// Returns the panel, hidden, for buildMenus() to put into the slot that the menu's MISSIONS button
// reads.
GameObject& buildMissions(GameObject& root, missionsettings& rules) {
  GameObject* panel = nullptr;
  GameObject& body = keepClearOfBanner(screenCard(root, "MISSION", {600, 660}, "MISSIONS", &panel));
  auto& board = panel->addComponent<MISSION>();
  for (int i = 0; i < missionsettings::kMissions; ++i) {
    // The entries share two places: missions 1, 3, 5 and so on at 110, the even ones at 310. With
    // a height of 190 the upper ends at 300, so one of each fits together. More would overlap;
    // board.missions gives MISSION the list to switch them.
    const float top = i % 2 == 0 ? -110.0f : -310.0f;
    // The text has the entry's width above the buy button, never under it.
    GameObject& entry = card(body, "mission" + std::to_string(i + 1), Layout::at(Anchor::Top, {0, top}, {540, 190}),
                             Color::hex(0xf0dcc0), 14);
    text(entry, "number", Layout::at(Anchor::TopLeft, {20, -10}, {200, 30}), "MISSION " + std::to_string(i + 1), kType.caption,
         kSunset, engine::TextAlignment::MiddleLeft);
    text(entry, "about", Layout::at(Anchor::TopLeft, {20, -44}, {500, 44}), kMissionTexts[i], kType.body, kInk,
         engine::TextAlignment::MiddleLeft);
    icon(entry, "picture", Layout::at(Anchor::BottomLeft, {20, 12}, {84, 84}), kMissionPictures[i]);
    auto& sale = entry.addComponent<buymission>();
    sale.missionnumb = i + 1;
    // The button is a child of the entry that carries sale, so the captured reference is not used
    // past the component's life.
    engine::Button& buy = button(entry, "buymission", Layout::at(Anchor::BottomRight, {-16, 12}, {230, 84}), "",
                                 kGo, [&sale] { sale.buymission1(); }, 26);
    coinIcon(buy.gameObject(), Layout::at(Anchor::Left, {14, 4}, {34, 34}));
    sale.price = &text(buy.gameObject(), "price", Layout::at(Anchor::Right, {-16, 4}, {150, 44}),
                       std::to_string(kMissionPrices[i]), kType.heading, Color::white(), engine::TextAlignment::MiddleRight);
    engine::Text& done = text(entry, "done", Layout::at(Anchor::BottomRight, {-16, 12}, {230, 84}), "DONE", kType.heading, kGo);
    done.gameObject().addComponent<engine::Panel>();
    sale.done = &done.gameObject();
    board.missions[static_cast<std::size_t>(i)] = &entry;
  }
  // Enter closes too: a buy on Enter would spend coins unasked.
  engine::Button& close = withIcon(button(body, "closemissions", Layout::at(Anchor::Bottom, {0, 36}, {440, 96}), "CLOSE",
                                 kCardSolid, [panel] { panel->setActive(false); }, 36), icons::kClose);
  engine::ui::markKey(engine::ui::markKey(close, engine::KeyRole::Main), engine::KeyRole::Back);
  panel->setActive(false);

  // Hangs under root, not under the missions panel, so that it can show while that panel is
  // hidden.
  engine::Panel& banner = engine::ui::makePanel(root, "achv", Layout::at(Anchor::Top, {0, -140}, {560, 90}), kGo);
  quiet(banner);
  text(banner.gameObject(), "text", Layout::fill(), "MISSION COMPLETE!", kType.heading, Color::white());
  rules.achv = &banner.gameObject();
  rules.achv->setActive(false);
  return *panel;
}

}  // namespace

void buildMenus(engine::Canvas& canvas, UImanager& ui) {
  GameObject& root = canvas.gameObject();
  // These two come first because the builders below store their pointers in them.
  auto& pause = root.addComponent<inthepanelpause>();
  auto& rules = root.addComponent<missionsettings>();
  // Built first, so the hints lie under the panels made after them.
  buildTutorial(root, ui);
  buildPause(root, ui, pause);
  // An empty slot, shared with the menu's button. The missions panel is built after the menu to
  // lie over it, so its address can only be filled in later.
  auto missions = std::make_shared<GameObject*>(nullptr);
  buildMainMenu(root, ui, pause, missions);
  buildHoverboardPopup(root, ui);
  buildSettings(root, ui, pause);
  *missions = &buildMissions(root, rules);
  buildRewards(root, *ui.panelmain);
  buildShop(root, ui);
  buildMysteryBox(root, ui);
  buildQuitPanel(root, rules);
  buildPrivacyPanels(root, *ui.panelmain);
  // After the rewards and the privacy panels, whose buttons it looks up on the menu.
  placeOnMenu(*ui.panelmain);
  // Over the menus, and not in the list below, so it stays as it was built.
  buildLoading(root, ui);
  buildLinkNotice(root);  // last: over every screen
  // Hidden only here, when the builders have added their parts. The missions panel and the
  // tutorial were already hidden by their own builders.
  for (GameObject* screen : {pause.panelpause, ui.showbuyvaninthemain, ui.showsetting, ui.panelmain, rules.panelquit})
    screen->setActive(false);
}

}  // namespace railrun
