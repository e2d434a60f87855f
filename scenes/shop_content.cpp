/*
 * Builds the shop card: four pages in one group, a coins page beside that group, five tabs, and a
 * ribbon with the coin and key counts. The builders make the widgets and store pointers to them in
 * UImanager or in the page's own script, and the buttons call back into those two. Tabs switches
 * among the four grouped pages, calls on the controller switch between the group and the coins
 * page, and TabMarks reads the result each frame to colour the tabs. Several objects are found by
 * name, so their names are part of how this works.
 */
#include "scenes/shop_content.hpp"

#include <memory>
#include <string>
#include <vector>

#include "ads/watch_video_caller.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"
#include "scenes/icons.hpp"
#include "scenes/ui_kit.hpp"
#include "shell/buyads.hpp"
#include "shell/canvatbuyshop.hpp"
#include "shell/charselect.hpp"
#include "shell/managerdata.hpp"
#include "shell/uimanager.hpp"

namespace railrun {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::Anchor;
using namespace kit;

constexpr Color kPaper = Color::hex(0xf0dcc0);
// Every button is at least 80 units on its smaller side: a fingertip on a phone held upright.
constexpr float kTabTop = -104;
// Offsets run downwards from the top of the card. Tabs start at -104 and are 84 tall, so they end
// at -188 and leave 12 units before the pages.
constexpr float kPageTop = -200;
constexpr float kButtonHeight = 84;

// A row of the shop: the item's picture, a name, a line under it, and a buy button.
GameObject& shopRow(GameObject& page, const char* name, float top, const char* title, const char* picture,
                    const char* price, std::function<void()> buy) {
  GameObject& row = card(page, name, Layout::at(Anchor::Top, {0, top}, {540, 110}), kPaper, 12);
  icon(row, "mark", Layout::at(Anchor::Left, {12, 0}, {64, 64}), picture);
  text(row, "title", Layout::at(Anchor::TopLeft, {84, -10}, {260, 40}), title, kType.body, kInk,
       engine::TextAlignment::MiddleLeft);
  // The button is named after its row, such as "imgjetpackbuy". upgradeRow looks up the price by
  // that name followed by "/txtseo", so the names have to change in both places.
  engine::Button& b = button(row, std::string(name) + "buy", Layout::at(Anchor::Right, {-14, 4}, {170, kButtonHeight}), "", kGo, std::move(buy), kType.body);
  coinIcon(b.gameObject(), Layout::at(Anchor::Left, {10, 2}, {30, 30}));
  // The price is passed on as label text alone; the buy handler receives no amount from here.
  text(b.gameObject(), "txtseo", Layout::at(Anchor::Right, {-10, 2}, {118, 44}), price, kType.heading, Color::white(),
       engine::TextAlignment::MiddleRight);
  return row;
}

// Upgrade rows keep their "Slider" and "txtseo" where the controller looks for them.
GameObject& upgradeRow(GameObject& page, const char* name, float top, const char* title, const char* picture,
                       Color mark, void (UImanager::*buy)()) {
  GameObject& row = shopRow(page, name, top, title, picture, "500", onController(buy));
  engine::Transform* price = row.transform().find(std::string(name) + "buy/txtseo");
  // The price becomes a direct child of the row. Its old layout was measured from the button, so
  // it needs a new one measured from the row.
  price->setParent(&row.transform(), false);
  engine::ui::apply(*price->gameObject().getComponent<engine::RectTransform>(),
                    Layout::at(Anchor::Right, {-26, 6}, {118, 44}));  // where it sat on the button
  engine::ui::makeSlider(row, "Slider", Layout::at(Anchor::BottomLeft, {84, 22}, {260, 16}), Color::hex(0xd8c0a0),
                         mark, 0, 6, 0);
  return row;
}

struct Tabs {
  std::vector<GameObject*> pages;
  void show(std::size_t page) {
    // Leaves exactly one page active, or none if the index is past the end. The coins page is not
    // in the list, since the controller decides when that one shows.
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->setActive(i == page);
  }
};

// Marks the tab of the page on show, whoever showed it (a tab, or the menu reopening
// the shop where it was left): the selected tab in the accent colour, the rest dark.
class TabMarks : public engine::Behaviour {
 public:
  TabMarks(std::vector<GameObject*> pages, std::vector<engine::Image*> tabs) : pages_(std::move(pages)), tabs_(std::move(tabs)) {}

 protected:
  void update() override {
    // One past the last tab, so when no page is on show no tab matches and they all go dark.
    std::size_t selected = tabs_.size();
    // The check is on the whole hierarchy, not the page's own flag: a page keeps its flag when the
    // group around it is hidden, and must not count as shown then. If several pages were active,
    // the last would win.
    for (std::size_t i = 0; i < pages_.size(); ++i)
      if (pages_[i]->activeInHierarchy()) selected = i;
    for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->color = i == selected ? kSunset : kCardSolid;
  }

 private:
  std::vector<GameObject*> pages_;  // each tab's page, in order
  // The face of each tab, in the same order as pages_: the index alone links the two lists.
  std::vector<engine::Image*> tabs_;
};

// A page covers the whole card, so its rows are placed from the card's top edge and have to start
// at kPageTop to clear the tabs.
GameObject& page(GameObject& body, const char* name) {
  return engine::ui::makeGroup(body, name, Layout::fill())
      .gameObject();
}

// Rows are 110 tall, which leaves 10 between them.
constexpr float kRowStep = 120;

// The four rows start at -200, -320, -440 and -560, and the last ends at -670. On the 800 unit
// card CLOSE begins at -696, so a fifth row would run into it.
void buildUpgrades(UImanager& ui, GameObject& p) {
  ui.imgjetpack = &upgradeRow(p, "imgjetpack", kPageTop, "JETPACK", icons::kJetpack, Color::hex(0xff7f11),
                             &UImanager::BuyitemJetpack);
  ui.imgSuperSneakers =
      &upgradeRow(p, "imgSuperSneakers", kPageTop - kRowStep, "SNEAKERS", icons::kSneakers,
                 Color::hex(0x7ed957), &UImanager::BuyitemSuperSneakers);
  ui.imgSuperMagnet =
      &upgradeRow(p, "imgSuperMagnet", kPageTop - 2 * kRowStep, "MAGNET", icons::kMagnet,
                 Color::hex(0xe63946), &UImanager::BuyitemSuperMagnet);
  ui.imgX2Coin = &upgradeRow(p, "imgX2Coin", kPageTop - 3 * kRowStep, "2X COINS", icons::kDoubleCoins, kGold,
                             &UImanager::BuyitemX2);
}

// Starts empty and is returned so that the caller can store it in the controller.
engine::Text& ownedLine(GameObject& row) {
  return text(row, "owned", Layout::at(Anchor::BottomLeft, {84, 14}, {260, 30}), "", kType.caption, kInk.withAlpha(0.7f),
              engine::TextAlignment::MiddleLeft, false);
}

// These rows keep the price on the button and have no slider. The first two get a line for what
// the player owns; the mystery box has a fixed text there, so the controller gets no pointer for
// it.
void buildItems(UImanager& ui, GameObject& p) {
  GameObject& board = shopRow(p, "imgHoverboard", kPageTop, "HOVERBOARD", icons::kBoard, "300",
                              onController(&UImanager::ClicBuyHoverboardInShop));
  ui.counHoverboard = &ownedLine(board);
  GameObject& head = shopRow(p, "imgheadstart", kPageTop - kRowStep, "HEADSTART", icons::kWings, "2000",
                             onController(&UImanager::ClicBuyHesdstart));
  ui.showyouhaveHeadstar = &ownedLine(head);
  GameObject& box = shopRow(p, "MysteryBox", kPageTop - 2 * kRowStep, "MYSTERY BOX", icons::kBox, "500",
                            onController(&UImanager::ClicBuyMysteryBox));
  text(box, "about", Layout::at(Anchor::BottomLeft, {84, 14}, {260, 30}), "opens at once", kType.caption, kInk.withAlpha(0.7f),
       engine::TextAlignment::MiddleLeft, false);
}

// The name serves three times: for the picture on the stage, for the slot in the strip and for
// choosing the icon.
struct Board {
  const char* name;
  const char* title;
  Color color;
};
// The stage loops over this table, but the strip is filled from entries 0 to 2 by hand. A fourth
// board would appear on the stage and have no slot to select it by.
constexpr Board kBoards[] = {{"vanchinh", "CLASSIC", Color::hex(0x17bebb)},
                             {"vantron", "SUNSET", Color::hex(0xe8843c)},
                             {"vancamap", "SHARK", Color::hex(0x7ed957)}};

// A board's picture on the stage, over its title when it has one.
void boardShape(GameObject& parent, const char* name, Color color, const char* title) {
  GameObject& b = engine::ui::makeGroup(parent, name, Layout::fill()).gameObject();
  icon(b, "deck", Layout::at(Anchor::Bottom, {0, 56}, {220, 110}), icons::board(name, color));
  if (title) text(b, "name", Layout::at(Anchor::Bottom, {0, 14}, {240, 40}), title, kType.body, kInk);
}

constexpr float kSlot = 150;
constexpr float kStripWidth = 380;  // the arrows stand clear on both sides of it

// A strip of three pictures with room on both sides, so each can reach the centre. The
// selected one's "item" turns: a dot going round its rim.
GameObject& strip(engine::ScrollView& view, const char* name, const char* const (&names)[3],
                  const std::string (&pictures)[3]) {
  const float viewport = kStripWidth;
  // The width is 380 - 150 + 450 = 680, that is, three slots and 115 of padding at each end. It
  // scrolls by 680 - 380 = 300.
  GameObject& content = engine::ui::makeGroup(view.gameObject(), name,
                                              {Vec2{0, 1}, Vec2{0, 1}, Vec2{0, 1}, Vec2{0},
                                               Vec2{viewport - kSlot + 3 * kSlot, 140}})
                            .gameObject();
  for (int i = 0; i < 3; ++i) {
    // Slot centres fall at 190, 340 and 490. The middle of the view is at 190, so the first slot
    // is centred with no scroll and the third at the full scroll of 300.
    const float x = (viewport - kSlot) / 2 + kSlot * (static_cast<float>(i) + 0.5f);
    // Pivoted at its centre, so the centred icon grows in place and stays in the strip.
    Layout at = Layout::at(Anchor::Left, {x, 0}, {84, 84});
    at.pivot = Vec2{0.5f};
    GameObject& slot = engine::ui::makeGroup(content, names[i], at).gameObject();
    disc(slot, "ring", Layout::fill(), kCardSolid);
    disc(slot, "face", inset(5, 5), kCream);
    GameObject& turning = engine::ui::makeGroup(slot, "item", Layout::fill()).gameObject();
    disc(turning, "tick", Layout::at(Anchor::Top, {0, 0}, {12, 12}), kSunset);
    // The picture is a sibling of "item" and not its child, so it stays upright while the dot goes
    // round.
    icon(slot, "picture", inset(12, 10), pictures[i]);
    slot.addComponent<rotaychilditem>();
  }
  return content;
}

// Characters and boards share one stage, one scroll view and one buy button. Both sets are built
// in full, and the boards' stage group and strip are then switched off, so the page opens on the
// characters.
void buildCarousel(GameObject& p) {
  auto& shop = p.addComponent<Canvatbuyshop>();
  GameObject& stage = card(p, "stage", Layout::at(Anchor::Top, {0, kPageTop}, {540, 200}), kPaper, 14);
  GameObject& people = engine::ui::makeGroup(stage, "characterselecshow", Layout::fill()).gameObject();
  GameObject& models =
      engine::ui::makeGroup(people, "models", Layout::at(Anchor::Bottom, {60, 10}, {240, 240})).gameObject();
  // At 0.7 the 240 unit group is 168 tall; with 10 below it, that fits the 200 unit stage.
  models.transform().setLocalScale({0.7f, 0.7f, 1});
  characterFigures(models, true);
  // Right of the strip buttons, where the character stands.
  GameObject& boards =
      engine::ui::makeGroup(stage, "charactershowvan", Layout::at(Anchor::Bottom, {110, 0}, {300, 190})).gameObject();
  for (const Board& board : kBoards) boardShape(boards, board.name, board.color, board.title);
  boards.setActive(false);
  button(stage, "BTNbuyCharacter", Layout::at(Anchor::TopLeft, {12, -12}, {190, kButtonHeight}), "CHARACTERS",
         kSunset, [&shop] { shop.BTNbuyCharacter(); }, kType.caption);
  button(stage, "BTNbuyvan", Layout::at(Anchor::TopLeft, {12, -104}, {190, kButtonHeight}), "BOARDS", kSunset,
         [&shop] { shop.BTNbuyvan(); }, kType.caption);

  engine::ScrollView& view = engine::ui::makeScrollView(
      p, "panebuyall", Layout::at(Anchor::Top, {0, kPageTop - 210}, {kStripWidth, 130}), Color::hex(0xe8d2b4),
      Vec2{kStripWidth, 130},
      false, true);
  shop.panebuyall = &view;
  // The view scrolls one of the two strips below instead of a "Content" child, so if there is one
  // it is switched off.
  if (engine::Transform* unused = view.gameObject().transform().find("Content")) unused->gameObject().setActive(false);
  // strip takes arrays of exactly three, so a further character would need changes there and here.
  const char* const heroNames[3] = {kCharacters[0].name, kCharacters[1].name, kCharacters[2].name};
  const std::string heroPictures[3] = {icons::figure(kCharacters[0]), icons::figure(kCharacters[1]),
                                       icons::figure(kCharacters[2])};
  GameObject& characters = strip(view, "panebuycharacter", heroNames, heroPictures);
  const char* const boardNames[3] = {kBoards[0].name, kBoards[1].name, kBoards[2].name};
  const std::string boardPictures[3] = {icons::board(kBoards[0].name, kBoards[0].color),
                                        icons::board(kBoards[1].name, kBoards[1].color),
                                        icons::board(kBoards[2].name, kBoards[2].color)};
  GameObject& boardIcons = strip(view, "panebuyvan", boardNames, boardPictures);
  boardIcons.setActive(false);
  // The view finds what it scrolls by name, so this must equal the name given to the characters'
  // strip above.
  view.content = "panebuycharacter";
  // The mark belongs to the view and not to a strip, so it stays in the middle while the pictures
  // move past it.
  engine::Panel& mark = engine::ui::makePanel(view.gameObject(), "Objectcheck", Layout::at(Anchor::Bottom, {0, 0}, {6, 14}),
                                              kSunset);
  quiet(mark);
  // The scroll position is ignored: the script is only told that something moved and checks the
  // list for itself.
  view.onValueChanged.push_back([&shop](Vec2) { shop.CheckiteminTheList(); });
  // 190 + 8 + 42 = 240, so an arrow covers 198 to 282: clear of the strip, which ends at 190, and
  // inside the card's half width of 300. Its top, 23 below the view's, centres it on the 130 tall
  // view.
  const float arrowX = kStripWidth / 2 + 8 + kButtonHeight / 2;
  button(p, "stepleft", Layout::at(Anchor::Top, {-arrowX, kPageTop - 233}, {kButtonHeight, kButtonHeight}), "<",
         kCardSolid, [&shop] { shop.step(-1); }, kType.heading);
  button(p, "stepright", Layout::at(Anchor::Top, {arrowX, kPageTop - 233}, {kButtonHeight, kButtonHeight}), ">", kCardSolid,
         [&shop] { shop.step(1); }, kType.heading);
  // Made without a label of its own; the text added next is the one the script can rewrite through
  // shop.cost.
  engine::Button& buy = button(p, "ClicBuyvan", Layout::at(Anchor::Top, {0, kPageTop - 352}, {300, kButtonHeight}), "", kGo,
                               [&shop] { shop.ClicBuyvan(); }, kType.body);
  shop.cost = &text(buy.gameObject(), "cost", Layout::fill(), "SELECTED", kType.heading, Color::white());

  // Several fields share an object. Each strip is stored twice, as a list and as a pane, and
  // boards is both playeritem and charactershowvan, so switching one off switches off the other.
  // For the characters the two differ: playeritemCharacter is the scaled inner group,
  // characterselecshow the one around it.
  shop.tranformlistcharacter = &characters;
  shop.tranformlist = &boardIcons;
  shop.playeritemCharacter = &models;
  shop.playeritem = &boards;
  shop.Objectcheck = &mark.gameObject();
  shop.panebuycharacter = &characters;
  shop.panebuyvan = &boardIcons;
  shop.characterselecshow = &people;
  shop.charactershowvan = &boards;
}

void buildPicker(GameObject& p) {
  auto& picker = p.addComponent<charselect>();
  // Narrow enough for the arrows to stand beside it.
  GameObject& stage = card(p, "stage", Layout::at(Anchor::Top, {0, kPageTop}, {340, 200}), kPaper, 14);
  GameObject& people =
      engine::ui::makeGroup(stage, "mainchar", Layout::at(Anchor::Bottom, {0, 10}, {240, 240})).gameObject();
  people.transform().setLocalScale({0.75f, 0.75f, 1});
  // The picker's own three outfits, on the boy's build.
  constexpr Color kSkin = Color::hex(0xf1c27d), kLegs = Color::hex(0x22252b), kShoes = Color::hex(0xf4f4f4);
  constexpr CharacterLook outfits[3] = {
      {"outfit0", kSkin, Color::hex(0x3a86ff), kLegs, kShoes, Color::hex(0xffbe0b), 1.0f},
      {"outfit1", kSkin, Color::hex(0x2a9d8f), kLegs, kShoes, Color::hex(0xe76f51), 1.0f},
      {"outfit2", kSkin, Color::hex(0x6d597a), kLegs, kShoes, Color::hex(0xb56576), 1.0f},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    figure(people, outfits[i]);
    // figure adds its object under people, and it is picked up here as the last child. Nothing may
    // be added to people between the two lines, or the picker would get the wrong object.
    picker.characters[i] = &people.transform().children().back()->gameObject();
  }
  GameObject& boards = engine::ui::makeGroup(stage, "mainskate", Layout::fill()).gameObject();
  const Color decks[3] = {Color::hex(0x264653), Color::hex(0xe9c46a), Color::hex(0xf4a261)};
  for (int i = 0; i < 3; ++i) {
    boardShape(boards, ("deck" + std::to_string(i)).c_str(), decks[i], nullptr);
    // boardShape returns nothing, so the new board is taken as the last child in the same way.
    picker.skatboards[static_cast<std::size_t>(i)] = &boards.transform().children().back()->gameObject();
  }
  // Both groups and their six entries are left active here; what is on show is up to the picker.
  picker.mainchar = &people;
  picker.mainskate = &boards;
  // Half the stage, a gap of 10 and half a button: 170 + 10 + 42 = 222, so the outer edge is at
  // 264, inside the card.
  const float arrowX = 170 + 10 + kButtonHeight / 2;
  picker.left = &button(p, "left1", Layout::at(Anchor::Top, {-arrowX, kPageTop - 55}, {kButtonHeight, 90}), "<",
                        kCardSolid, [&picker] { picker.left1(); }, kType.heading);
  picker.right = &button(p, "right1", Layout::at(Anchor::Top, {arrowX, kPageTop - 55}, {kButtonHeight, 90}), ">",
                         kCardSolid, [&picker] { picker.right1(); }, kType.heading);
  // This button and DECKS call the same method; the flag says which group is wanted.
  button(p, "pickpeople", Layout::at(Anchor::Top, {-140, kPageTop - 210}, {250, kButtonHeight}), "OUTFITS", kSunset,
         [&picker] { picker.showCharacters(true); }, kType.body);
  button(p, "pickboards", Layout::at(Anchor::Top, {140, kPageTop - 210}, {250, kButtonHeight}), "DECKS", kSunset,
         [&picker] { picker.showCharacters(false); }, kType.body);
  picker.buy = &text(p, "buy", Layout::at(Anchor::Top, {0, kPageTop - 304}, {400, 44}), "Selected", kType.heading, kInk);
  picker.buybtn = &button(p, "buyfun", Layout::at(Anchor::Top, {0, kPageTop - 352}, {300, kButtonHeight}), "BUY", kGo,
                          [&picker] { picker.buyfun(); }, kType.heading)
                       .gameObject();
}

// coins is text and not a number because it goes straight into the button's label.
struct Promoted {
  const char* name;
  const char* title;
  const char* url;
  const char* coins;
};
constexpr Promoted kPromoted[] = {
    {"apprace", "RAIL RUN RACE", "https://play.google.com/store/apps/details?id=com.railrun.race", "200"},
    {"apppuzzle", "RAIL RUN PUZZLE", "https://play.google.com/store/apps/details?id=com.railrun.puzzle", "300"},
};

// Rows are stacked by moving top down: apps at -200 and -320, the video at -440, login at -560,
// and a small line that ends at -680. CLOSE begins at -696, so a third app would push login down
// onto it.
void buildEarnCoins(UImanager& ui, GameObject& p) {
  auto& earn = p.addComponent<BuyADS>();
  float top = kPageTop;
  for (const Promoted& app : kPromoted) {
    GameObject& row = card(p, app.name, Layout::at(Anchor::Top, {0, top}, {540, 110}), kPaper, 12);
    icon(row, "icon", Layout::at(Anchor::Left, {12, 0}, {64, 64}), icons::kTrain);
    text(row, "title", Layout::at(Anchor::TopLeft, {84, -12}, {300, 40}), app.title, kType.body, kInk,
         engine::TextAlignment::MiddleLeft);
    text(row, "about", Layout::at(Anchor::BottomLeft, {84, 14}, {300, 30}), "install it for coins", kType.caption,
         kInk.withAlpha(0.7f), engine::TextAlignment::MiddleLeft, false);
    engine::Button* b = nullptr;
    engine::Text* coins = nullptr;
    b = &button(row, std::string(app.name) + "get", Layout::at(Anchor::Right, {-14, 4}, {150, kButtonHeight}), "", kGo, {}, kType.body);
    coinIcon(b->gameObject(), Layout::at(Anchor::Left, {10, 2}, {30, 30}));
    coins = &text(b->gameObject(), "valuecoin", Layout::at(Anchor::Right, {-12, 2}, {90, 44}),
                  std::string("+") + app.coins, kType.heading, Color::white(), engine::TextAlignment::MiddleRight);
    // The label ends up as the bare number, "200" and not "+200". The click handler passes this
    // label itself to Getvaluue, not a separate amount.
    coins->text = app.coins;
    const std::string url = app.url;
    // coins and url are captured by value because these locals end with each pass of the loop;
    // earn is a component on the page, so a reference to it is enough.
    b->onClick.push_back([&earn, coins, url] {
      earn.Getvaluue(*coins);
      earn.jumptolink(url);
    });
    // Rows are stored in the order of kPromoted, so an index in lisapp is also an index in that
    // table.
    earn.lisapp.push_back(&row);
    top -= kRowStep;
  }
  // A row like the apps': the video's picture, then its button.
  GameObject& videoRow = card(p, "videorow", Layout::at(Anchor::Top, {0, top}, {540, 110}), kPaper, 12);
  icon(videoRow, "icon", Layout::at(Anchor::Left, {12, 0}, {64, 64}), icons::kVideo);
  engine::Button& video = button(videoRow, "Earm_tovide", Layout::at(Anchor::Right, {-14, 4}, {428, kButtonHeight}),
                                 "WATCH A VIDEO", kSunset, [&earn] { earn.Earm_tovide(); }, kType.heading);
  top -= kRowStep;
  earn.video = &video.gameObject().addComponent<WatchVideoCaller>();
  // The manager is looked up when a reward arrives, so it need not exist while the shop is being
  // built. With no manager at that moment the reward is dropped.
  earn.video->onReward = [](int amount) {
    if (managerdata::manager) managerdata::manager->savecoin(amount);  // adds to the balance
  };
  engine::Button& login = button(p, "login", Layout::at(Anchor::Top, {0, top}, {540, kButtonHeight}), "", kCardSolid,
                                 [&earn] { earn.login(); }, kType.body);
  earn.showbtn = &login.gameObject();
  earn.GetEarm = &text(login.gameObject(), "GetEarm", Layout::fill(), "", kType.body, Color::white());
  ui.showtextog_facebook = &text(p, "showtextog_facebook", Layout::at(Anchor::Top, {0, top - 90}, {540, 30}), "", kType.caption,
                                 kInk.withAlpha(0.7f), engine::TextAlignment::MiddleCenter, false);
  // It lies over the top of the first app row, from 190 to 260 below the card's top, so it has to
  // start hidden.
  engine::Panel& notice = engine::ui::makePanel(p, "aminnotinternet", Layout::at(Anchor::Top, {0, kPageTop + 10}, {540, 70}),
                                                kAlarm);
  text(notice.gameObject(), "text", Layout::fill(), "NO INTERNET CONNECTION", kType.body, Color::white());
  earn.notice = &notice.gameObject();
  earn.notice->setActive(false);
}

}  // namespace

void buildShop(GameObject& root, UImanager& ui) {
  GameObject& body = keepClearOfBanner(screenCard(root, "shoppanel", {600, 800}, "SHOP", &ui.shoppanel));
  // Four pages share this group, so they can be hidden together while each keeps its own flag. The
  // page chosen last is then still the one on show when the group returns.
  GameObject& pages = engine::ui::makeGroup(body, "panel_main_shop", Layout::fill()).gameObject();
  ui.panel_main_shop = &pages;
  // Shared with the tab handlers, which need it after this function has returned.
  auto tabs = std::make_shared<Tabs>();
  GameObject& upgrades = page(pages, "upgrades");
  buildUpgrades(ui, upgrades);
  GameObject& items = page(pages, "items");
  buildItems(ui, items);
  GameObject& heroes = page(pages, "heroes");
  buildCarousel(heroes);
  GameObject& outfits = page(pages, "outfits");
  buildPicker(outfits);
  // The order must match the first four labels below, since a tab's index is used directly as the
  // page index.
  tabs->pages = {&upgrades, &items, &heroes, &outfits};
  tabs->show(0);
  // A sibling of the group and not a fifth page in it. Neither of the two is hidden here; choosing
  // between them is left to the controller.
  GameObject& earn = page(body, "panel_Earm_Coin");
  ui.panel_Earm_Coin = &earn;
  buildEarnCoins(ui, earn);

  const char* labels[] = {"UPGRADES", "ITEMS", "HEROES", "OUTFITS", "COINS"};
  std::vector<engine::Image*> tabFaces;
  for (std::size_t i = 0; i < 5; ++i) {
    // Tabs stand at -230, -115, 0, 115 and 230. At 112 wide they leave gaps of 3, and the outer
    // ones reach 286 of the card's half width of 300.
    const float x = -230 + 115 * static_cast<float>(i);
    engine::Button& tab =
        button(body, std::string("tab") + labels[i], Layout::at(Anchor::Top, {x, kTabTop}, {112, kButtonHeight}),
               labels[i], kCardSolid,
               [tabs, i, &ui] {
                 // The coins tab goes through the controller alone: show(4) would match no entry
                 // and switch off all four grouped pages.
                 if (i == 4) {
                   ui.onpenshopEarm();
                   return;
                 }
                 ui.onpenshop();
                 // Comes after onpenshop, so the clicked tab has the last word on which page is
                 // active.
                 tabs->show(i);
               },
               kType.caption);
    tabFaces.push_back(tab.gameObject().getComponent<engine::Image>());
  }
  // A copy, so that the coins page can be added for TabMarks without show() starting to switch it
  // too.
  std::vector<GameObject*> tabPages = tabs->pages;
  tabPages.push_back(&earn);
  body.addComponent<TabMarks>(std::move(tabPages), std::move(tabFaces));
  // The ribbon is not made here but comes with the card, and is found by its name.
  GameObject& ribbon = body.transform().find("ribbon")->gameObject();
  coinIcon(ribbon, Layout::at(Anchor::Left, {24, 0}, {40, 40}));
  ui.txtcoininshop = &text(ribbon, "txtcoininshop", Layout::at(Anchor::Left, {72, 0}, {150, 50}), "0", kType.heading,
                           Color::white(), engine::TextAlignment::MiddleLeft);
  keyIcon(ribbon, Layout::at(Anchor::Right, {-96, 0}, {48, 34}));
  ui.txtkeyinshop = &text(ribbon, "txtkeyinshop", Layout::at(Anchor::Right, {-20, 0}, {70, 50}), "0", kType.heading,
                          Color::white(), engine::TextAlignment::MiddleRight);
  // Enter closes too: a buy on Enter would spend coins unasked; the arrows reach the rest.
  engine::Button& close = withIcon(button(body, "CloseShop", Layout::at(Anchor::Bottom, {0, 20}, {440, kButtonHeight}), "CLOSE",
                                 kCardSolid, onController(&UImanager::CloseShop), kType.heading), icons::kClose);
  engine::ui::markKey(engine::ui::markKey(close, engine::KeyRole::Main), engine::KeyRole::Back);
  // Hidden last, once the pages, tabs and ribbon have been built on an active card.
  ui.shoppanel->setActive(false);
}

}  // namespace railrun
