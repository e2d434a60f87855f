#include "scenes/shop_content.hpp"

#include <memory>
#include <string>
#include <vector>

#include "ads/watch_video_caller.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"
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
constexpr float kPageTop = -200;
constexpr float kButtonHeight = 84;

// A row of the shop: a coloured mark, a name, a line under it, and a buy button.
GameObject& shopRow(GameObject& page, const char* name, float top, const char* title, Color mark, const char* price,
                    std::function<void()> buy) {
  GameObject& row = card(page, name, Layout::at(Anchor::Top, {0, top}, {540, 110}), kPaper, 12);
  disc(row, "mark", Layout::at(Anchor::Left, {14, 0}, {56, 56}), mark);
  text(row, "title", Layout::at(Anchor::TopLeft, {84, -10}, {260, 40}), title, 28, kInk,
       engine::TextAlignment::MiddleLeft);
  engine::Button& b = button(row, std::string(name) + "buy", Layout::at(Anchor::Right, {-14, 4}, {170, kButtonHeight}), "", kGo, std::move(buy), 26);
  coinIcon(b.gameObject(), Layout::at(Anchor::Left, {10, 2}, {30, 30}));
  text(b.gameObject(), "txtseo", Layout::at(Anchor::Right, {-10, 2}, {118, 44}), price, 28, Color::white(),
       engine::TextAlignment::MiddleRight);
  return row;
}

// Upgrade rows keep their "Slider" and "txtseo" where the controller looks for them.
GameObject& upgradeRow(GameObject& page, const char* name, float top, const char* title, Color mark,
                       void (UImanager::*buy)()) {
  GameObject& row = shopRow(page, name, top, title, mark, "500", onController(buy));
  engine::Transform* price = row.transform().find(std::string(name) + "buy/txtseo");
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
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->setActive(i == page);
  }
};

GameObject& page(GameObject& body, const char* name) {
  return engine::ui::makeGroup(body, name, Layout::fill())
      .gameObject();
}

constexpr float kRowStep = 120;

void buildUpgrades(UImanager& ui, GameObject& p) {
  ui.imgjetpack = &upgradeRow(p, "imgjetpack", kPageTop, "JETPACK", Color::hex(0xff7f11), &UImanager::BuyitemJetpack);
  ui.imgSuperSneakers =
      &upgradeRow(p, "imgSuperSneakers", kPageTop - kRowStep, "SNEAKERS", Color::hex(0x7ed957), &UImanager::BuyitemSuperSneakers);
  ui.imgSuperMagnet =
      &upgradeRow(p, "imgSuperMagnet", kPageTop - 2 * kRowStep, "MAGNET", Color::hex(0xe63946), &UImanager::BuyitemSuperMagnet);
  ui.imgX2Coin = &upgradeRow(p, "imgX2Coin", kPageTop - 3 * kRowStep, "2X COINS", kGold, &UImanager::BuyitemX2);
}

engine::Text& ownedLine(GameObject& row) {
  return text(row, "owned", Layout::at(Anchor::BottomLeft, {84, 14}, {260, 30}), "", 20, kInk.withAlpha(0.7f),
              engine::TextAlignment::MiddleLeft, false);
}

void buildItems(UImanager& ui, GameObject& p) {
  GameObject& board = shopRow(p, "imgHoverboard", kPageTop, "HOVERBOARD", Color::hex(0x17bebb), "300",
                              onController(&UImanager::ClicBuyHoverboardInShop));
  ui.counHoverboard = &ownedLine(board);
  GameObject& head = shopRow(p, "imgheadstart", kPageTop - kRowStep, "HEADSTART", Color::hex(0xff7f11), "2000",
                             onController(&UImanager::ClicBuyHesdstart));
  ui.showyouhaveHeadstar = &ownedLine(head);
  GameObject& box = shopRow(p, "MysteryBox", kPageTop - 2 * kRowStep, "MYSTERY BOX", kAlarm, "500",
                            onController(&UImanager::ClicBuyMysteryBox));
  text(box, "about", Layout::at(Anchor::BottomLeft, {84, 14}, {260, 30}), "opens at once", 20, kInk.withAlpha(0.7f),
       engine::TextAlignment::MiddleLeft, false);
}

void boardShape(GameObject& parent, const char* name, Color color) {
  GameObject& b = engine::ui::makeGroup(parent, name, Layout::fill()).gameObject();
  GameObject& deck = card(b, "deck", Layout::at(Anchor::Bottom, {0, 60}, {200, 56}), color, 24);
  quiet(engine::ui::makePanel(deck, "stripe", Layout::at(Anchor::Centre, {0, 0}, {170, 10}), kCream));
}

struct Look {
  const char* name;
  Color color;
};
constexpr Look kCharacters[] = {{"nvchinh", Color::hex(0xa4161a)}, {"nvgirl", Color::hex(0x8e44ad)},
                                {"nvgau", Color::hex(0x8b5a2b)}};
constexpr Look kBoards[] = {{"vanchinh", Color::hex(0x17bebb)}, {"vantron", Color::hex(0xe8843c)},
                            {"vancamap", Color::hex(0x7ed957)}};
constexpr float kSlot = 150;
constexpr float kStripWidth = 380;  // the arrows stand clear on both sides of it

// A strip of three icons with room on both sides, so each can reach the centre.
GameObject& strip(engine::ScrollView& view, const char* name, const Look (&looks)[3]) {
  const float viewport = kStripWidth;
  GameObject& content = engine::ui::makeGroup(view.gameObject(), name,
                                              {Vec2{0, 1}, Vec2{0, 1}, Vec2{0, 1}, Vec2{0},
                                               Vec2{viewport - kSlot + 3 * kSlot, 140}})
                            .gameObject();
  for (int i = 0; i < 3; ++i) {
    const float x = (viewport - kSlot) / 2 + kSlot * (static_cast<float>(i) + 0.5f);
    // Pivoted at its centre, so the centred icon grows in place and stays in the strip.
    Layout at = Layout::at(Anchor::Left, {x, 0}, {84, 84});
    at.pivot = Vec2{0.5f};
    GameObject& icon = engine::ui::makeGroup(content, looks[i].name, at).gameObject();
    disc(icon, "ring", Layout::fill(), kCardSolid);
    GameObject& inner = engine::ui::makeGroup(icon, "item", Layout::fill(14)).gameObject();
    disc(inner, "face", Layout::fill(), looks[i].color);
    quiet(engine::ui::makePanel(inner, "tick", Layout::at(Anchor::Top, {0, -6}, {10, 26}), kCream));
    icon.addComponent<rotaychilditem>();
  }
  return content;
}

void buildCarousel(GameObject& p) {
  auto& shop = p.addComponent<Canvatbuyshop>();
  GameObject& stage = card(p, "stage", Layout::at(Anchor::Top, {0, kPageTop}, {540, 200}), kPaper, 14);
  GameObject& people = engine::ui::makeGroup(stage, "characterselecshow", Layout::fill()).gameObject();
  GameObject& models =
      engine::ui::makeGroup(people, "models", Layout::at(Anchor::Bottom, {60, 10}, {240, 240})).gameObject();
  models.transform().setLocalScale({0.7f, 0.7f, 1});
  characterFigures(models);
  // Right of the strip buttons, where the character stands.
  GameObject& boards =
      engine::ui::makeGroup(stage, "charactershowvan", Layout::at(Anchor::Bottom, {110, 0}, {300, 190})).gameObject();
  for (const Look& look : kBoards) boardShape(boards, look.name, look.color);
  boards.setActive(false);
  button(stage, "BTNbuyCharacter", Layout::at(Anchor::TopLeft, {12, -12}, {190, kButtonHeight}), "CHARACTERS",
         kSunset, [&shop] { shop.BTNbuyCharacter(); }, 20);
  button(stage, "BTNbuyvan", Layout::at(Anchor::TopLeft, {12, -104}, {190, kButtonHeight}), "BOARDS", kSunset,
         [&shop] { shop.BTNbuyvan(); }, 20);

  engine::ScrollView& view = engine::ui::makeScrollView(
      p, "panebuyall", Layout::at(Anchor::Top, {0, kPageTop - 210}, {kStripWidth, 130}), Color::hex(0xe8d2b4),
      Vec2{kStripWidth, 130},
      false, true);
  shop.panebuyall = &view;
  if (engine::Transform* unused = view.gameObject().transform().find("Content")) unused->gameObject().setActive(false);
  GameObject& characters = strip(view, "panebuycharacter", kCharacters);
  GameObject& boardIcons = strip(view, "panebuyvan", kBoards);
  boardIcons.setActive(false);
  view.content = "panebuycharacter";
  engine::Panel& mark = engine::ui::makePanel(view.gameObject(), "Objectcheck", Layout::at(Anchor::Bottom, {0, 0}, {6, 14}),
                                              kSunset);
  quiet(mark);
  view.onValueChanged.push_back([&shop](Vec2) { shop.CheckiteminTheList(); });
  const float arrowX = kStripWidth / 2 + 8 + kButtonHeight / 2;
  button(p, "stepleft", Layout::at(Anchor::Top, {-arrowX, kPageTop - 233}, {kButtonHeight, kButtonHeight}), "<",
         kCardSolid, [&shop] { shop.step(-1); }, 40);
  button(p, "stepright", Layout::at(Anchor::Top, {arrowX, kPageTop - 233}, {kButtonHeight, kButtonHeight}), ">", kCardSolid,
         [&shop] { shop.step(1); }, 40);
  engine::Button& buy = button(p, "ClicBuyvan", Layout::at(Anchor::Top, {0, kPageTop - 352}, {300, kButtonHeight}), "", kGo,
                               [&shop] { shop.ClicBuyvan(); }, 28);
  shop.cost = &text(buy.gameObject(), "cost", Layout::fill(), "SELECTED", 28, Color::white());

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
    picker.characters[i] = &people.transform().children().back()->gameObject();
  }
  GameObject& boards = engine::ui::makeGroup(stage, "mainskate", Layout::fill()).gameObject();
  const Color decks[3] = {Color::hex(0x264653), Color::hex(0xe9c46a), Color::hex(0xf4a261)};
  for (int i = 0; i < 3; ++i) {
    boardShape(boards, ("deck" + std::to_string(i)).c_str(), decks[i]);
    picker.skatboards[static_cast<std::size_t>(i)] = &boards.transform().children().back()->gameObject();
  }
  picker.mainchar = &people;
  picker.mainskate = &boards;
  const float arrowX = 170 + 10 + kButtonHeight / 2;
  picker.left = &button(p, "left1", Layout::at(Anchor::Top, {-arrowX, kPageTop - 55}, {kButtonHeight, 90}), "<",
                        kCardSolid, [&picker] { picker.left1(); }, 44);
  picker.right = &button(p, "right1", Layout::at(Anchor::Top, {arrowX, kPageTop - 55}, {kButtonHeight, 90}), ">",
                         kCardSolid, [&picker] { picker.right1(); }, 44);
  button(p, "pickpeople", Layout::at(Anchor::Top, {-140, kPageTop - 210}, {250, kButtonHeight}), "OUTFITS", kSunset,
         [&picker] { picker.showCharacters(true); }, 24);
  button(p, "pickboards", Layout::at(Anchor::Top, {140, kPageTop - 210}, {250, kButtonHeight}), "DECKS", kSunset,
         [&picker] { picker.showCharacters(false); }, 24);
  picker.buy = &text(p, "buy", Layout::at(Anchor::Top, {0, kPageTop - 304}, {400, 44}), "Selected", 32, kInk);
  picker.buybtn = &button(p, "buyfun", Layout::at(Anchor::Top, {0, kPageTop - 352}, {300, kButtonHeight}), "BUY", kGo,
                          [&picker] { picker.buyfun(); }, 32)
                       .gameObject();
}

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

void buildEarnCoins(UImanager& ui, GameObject& p) {
  auto& earn = p.addComponent<BuyADS>();
  float top = kPageTop;
  for (const Promoted& app : kPromoted) {
    GameObject& row = card(p, app.name, Layout::at(Anchor::Top, {0, top}, {540, 110}), kPaper, 12);
    disc(row, "icon", Layout::at(Anchor::Left, {14, 0}, {56, 56}), kSunset);
    text(row, "title", Layout::at(Anchor::TopLeft, {84, -12}, {300, 40}), app.title, 26, kInk,
         engine::TextAlignment::MiddleLeft);
    text(row, "about", Layout::at(Anchor::BottomLeft, {84, 14}, {300, 30}), "install it for coins", 20,
         kInk.withAlpha(0.7f), engine::TextAlignment::MiddleLeft, false);
    engine::Button* b = nullptr;
    engine::Text* coins = nullptr;
    b = &button(row, std::string(app.name) + "get", Layout::at(Anchor::Right, {-14, 4}, {150, kButtonHeight}), "", kGo, {}, 26);
    coinIcon(b->gameObject(), Layout::at(Anchor::Left, {10, 2}, {30, 30}));
    coins = &text(b->gameObject(), "valuecoin", Layout::at(Anchor::Right, {-12, 2}, {90, 44}),
                  std::string("+") + app.coins, 28, Color::white(), engine::TextAlignment::MiddleRight);
    coins->text = app.coins;
    const std::string url = app.url;
    b->onClick.push_back([&earn, coins, url] {
      earn.Getvaluue(*coins);
      earn.jumptolink(url);
    });
    earn.lisapp.push_back(&row);
    top -= kRowStep;
  }
  engine::Button& video = button(p, "Earm_tovide", Layout::at(Anchor::Top, {0, top}, {540, kButtonHeight}), "WATCH A VIDEO",
                                 kSunset, [&earn] { earn.Earm_tovide(); }, 28);
  earn.video = &video.gameObject().addComponent<WatchVideoCaller>();
  earn.video->onReward = [](int amount) {
    if (managerdata::manager) managerdata::manager->savecoin(amount);  // adds to the balance
  };
  engine::Button& login = button(p, "login", Layout::at(Anchor::Top, {0, top - 92}, {540, kButtonHeight}), "", kCardSolid,
                                 [&earn] { earn.login(); }, 28);
  earn.showbtn = &login.gameObject();
  earn.GetEarm = &text(login.gameObject(), "GetEarm", Layout::fill(), "", 26, Color::white());
  ui.showtextog_facebook = &text(p, "showtextog_facebook", Layout::at(Anchor::Top, {0, top - 182}, {540, 30}), "", 20,
                                 kInk.withAlpha(0.7f), engine::TextAlignment::MiddleCenter, false);
  engine::Panel& notice = engine::ui::makePanel(p, "aminnotinternet", Layout::at(Anchor::Top, {0, kPageTop + 10}, {540, 70}),
                                                kAlarm);
  text(notice.gameObject(), "text", Layout::fill(), "NO INTERNET CONNECTION", 28, Color::white());
  earn.notice = &notice.gameObject();
  earn.notice->setActive(false);
}

}  // namespace

void buildShop(GameObject& root, UImanager& ui) {
  GameObject& body = keepClearOfBanner(screenCard(root, "shoppanel", {600, 800}, "SHOP", &ui.shoppanel));
  GameObject& pages = engine::ui::makeGroup(body, "panel_main_shop", Layout::fill()).gameObject();
  ui.panel_main_shop = &pages;
  auto tabs = std::make_shared<Tabs>();
  GameObject& upgrades = page(pages, "upgrades");
  buildUpgrades(ui, upgrades);
  GameObject& items = page(pages, "items");
  buildItems(ui, items);
  GameObject& heroes = page(pages, "heroes");
  buildCarousel(heroes);
  GameObject& outfits = page(pages, "outfits");
  buildPicker(outfits);
  tabs->pages = {&upgrades, &items, &heroes, &outfits};
  tabs->show(0);
  GameObject& earn = page(body, "panel_Earm_Coin");
  ui.panel_Earm_Coin = &earn;
  buildEarnCoins(ui, earn);

  const char* labels[] = {"UPGRADES", "ITEMS", "HEROES", "OUTFITS", "COINS"};
  for (std::size_t i = 0; i < 5; ++i) {
    const float x = -224 + 112 * static_cast<float>(i);
    button(body, std::string("tab") + labels[i], Layout::at(Anchor::Top, {x, kTabTop}, {106, kButtonHeight}), labels[i],
           kCardSolid,
           [tabs, i, &ui] {
             if (i == 4) {
               ui.onpenshopEarm();
               return;
             }
             ui.onpenshop();
             tabs->show(i);
           },
           15);
  }
  GameObject& ribbon = body.transform().find("ribbon")->gameObject();
  coinIcon(ribbon, Layout::at(Anchor::Left, {24, 0}, {40, 40}));
  ui.txtcoininshop = &text(ribbon, "txtcoininshop", Layout::at(Anchor::Left, {72, 0}, {150, 50}), "0", 32,
                           Color::white(), engine::TextAlignment::MiddleLeft);
  keyIcon(ribbon, Layout::at(Anchor::Right, {-96, 0}, {48, 34}));
  ui.txtkeyinshop = &text(ribbon, "txtkeyinshop", Layout::at(Anchor::Right, {-20, 0}, {70, 50}), "0", 32,
                          Color::white(), engine::TextAlignment::MiddleRight);
  // Enter closes too: a buy on Enter would spend coins unasked; the arrows reach the rest.
  engine::Button& close = button(body, "CloseShop", Layout::at(Anchor::Bottom, {0, 20}, {440, kButtonHeight}), "CLOSE",
                                 kCardSolid, onController(&UImanager::CloseShop), 34);
  engine::ui::markKey(engine::ui::markKey(close, engine::KeyRole::Main), engine::KeyRole::Back);
  ui.shoppanel->setActive(false);
}

}  // namespace railrun
