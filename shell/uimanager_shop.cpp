// The power-up shop panel: the upgrade rows with their prices, the consumables, and
// the menu's hoverboard popup. Every purchase checks the balance first and does
// nothing when the coins are short; its price and what it buys are one commit.

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/slider.hpp"
#include "shell/managerdata.hpp"
#include "shell/ui_show.hpp"
#include "shell/uimanager.hpp"

using shell::setText;
using shell::show;

namespace {

// Shows the shop and turns coins into upgrades, hoverboards, headstarts and mystery boxes. The
// four upgrade buttons share buyUpgrade, which finds the row and the stored level through
// upgradeRow and upgradeLevel. Each purchase follows the same order: check the balance, take the
// price with a negative savecoin, add the goods, then refresh the labels from the stored data.
// Nothing is cached between calls, so a label is right only after its refresh has run.
constexpr int kHoverboardPrice = 300;
constexpr int kHeadstartPrice = 2000;
constexpr int kMysteryBoxPrice = 500;
constexpr int kTopLevel = 6;  // the price table ends here: a row at this level is full

// Gives null when the row, its "Slider" child or the component is absent, and showUpgradeRow then
// leaves the bar out.
engine::Slider* levelSlider(engine::GameObject* row) {
  engine::Transform* child = row ? row->transform().find("Slider") : nullptr;
  return child ? child->gameObject().getComponent<engine::Slider>() : nullptr;
}

engine::Text* priceText(engine::GameObject* row) {
  engine::Transform* child = row ? row->transform().find("txtseo") : nullptr;
  return child ? child->gameObject().getComponent<engine::Text>() : nullptr;
}

int coins() { return managerdata::manager ? managerdata::manager->Getcoin() : 0; }

// Takes the price and adds one of the item (one of managerdata's adders) in one commit;
// false, doing nothing, when the coins are short.
bool buy(int price, void (managerdata::*addItem)(int)) {
  managerdata* data = managerdata::manager;
  if (!data || data->Getcoin() < price) return false;
  engine::Settings::Batch purchase(data->world().settings());
  data->savecoin(-price);
  (data->*addItem)(1);
  return true;
}

}  // namespace

// Writes the balance to the shop and the main menu together, so both agree after a purchase.
// Without stored data the labels stay as they are.
void UImanager::coinset() {
  const managerdata* data = managerdata::manager;
  if (!data) return;
  setText(txtkeyinshop, data->getkey());
  setText(txtcoininshop, data->Getcoin());
  showMenuTexts();
}

void UImanager::onpenshop() {
  loaditem();
  show(shoppanel, true);
  show(panel_main_shop, true);
  show(panel_Earm_Coin, false);
  showOwnedCounts();
}

void UImanager::onpenshopEarm() {
  // The login state only picks the label here; no coins are credited by opening this page.
  const bool loggedIn = world().settings().getInt("alowgetcoin") == 1;
  setText(showtextog_facebook, loggedIn ? "You got" : "Login to get coins");
  loaditem();
  show(shoppanel, true);
  show(panel_main_shop, false);
  show(panel_Earm_Coin, true);
  showOwnedCounts();
}

void UImanager::showOwnedCounts() {
  const managerdata* data = managerdata::manager;
  if (!data) return;
  coinset();
  setText(counHoverboard, "You have: " + std::to_string(data->getvan()));
  setText(showyouhaveHeadstar, "You have: " + std::to_string(data->GetFly()));
}

void UImanager::CloseShop() {
  show(shoppanel, false);
  // Coins may have been spent while the shop was open, so the menu's numbers are written again.
  showMenuTexts();
}

engine::GameObject* UImanager::upgradeRow(Upgrade u) const {
  switch (u) {
    case Upgrade::Jetpack: return imgjetpack;
    case Upgrade::Sneakers: return imgSuperSneakers;
    case Upgrade::Magnet: return imgSuperMagnet;
    // Double leaves the switch for the return below it, so the function has a result on every
    // path.
    case Upgrade::Double: break;
  }
  return imgX2Coin;
}

int UImanager::upgradeLevel(Upgrade u) const {
  const managerdata* data = managerdata::manager;
  // Without stored data each row shows level 0 and the first price.
  if (!data) return 0;
  switch (u) {
    case Upgrade::Jetpack: return data->GetDataItemFly();
    case Upgrade::Sneakers: return data->GetDataItemGiay();
    case Upgrade::Magnet: return data->GetDataItemMagnet();
    case Upgrade::Double: break;
  }
  return data->GetDataItemX2();
}

void UImanager::showUpgradeRow(engine::GameObject* row, int level) {
  if (engine::Slider* slider = levelSlider(row)) slider->setValue(static_cast<float>(level));
  // Getprice is asked only below level 6: level 5 still shows a price, level 6 shows MAX.
  setText(priceText(row), level >= kTopLevel ? std::string("MAX") : std::to_string(managerdata::Getprice(level)));
}

void UImanager::loaditem() {
  for (Upgrade u : {Upgrade::Jetpack, Upgrade::Sneakers, Upgrade::Magnet, Upgrade::Double})
    showUpgradeRow(upgradeRow(u), upgradeLevel(u));
  coinset();
}

void UImanager::buyUpgrade(Upgrade u) {
  const int level = upgradeLevel(u);
  // Past the price table a step would cost nothing: the row is full instead.
  if (level < 0 || level >= kTopLevel) return;
  void (managerdata::*raise)(int) = &managerdata::SaveDataItemX2;
  switch (u) {
    case Upgrade::Jetpack: raise = &managerdata::SaveDataItemFly; break;
    case Upgrade::Sneakers: raise = &managerdata::SaveDataItemGiay; break;
    case Upgrade::Magnet: raise = &managerdata::SaveDataItemMagnet; break;
    case Upgrade::Double: break;
  }
  if (!buy(managerdata::Getprice(level), raise)) return;
  showUpgradeRow(upgradeRow(u), level + 1);
  coinset();
}

void UImanager::BuyitemJetpack() { buyUpgrade(Upgrade::Jetpack); }
void UImanager::BuyitemSuperSneakers() { buyUpgrade(Upgrade::Sneakers); }
void UImanager::BuyitemSuperMagnet() { buyUpgrade(Upgrade::Magnet); }
void UImanager::BuyitemX2() { buyUpgrade(Upgrade::Double); }

void UImanager::ClicBuyHoverboardInShop() {
  if (buy(kHoverboardPrice, &managerdata::savevan)) showOwnedCounts();
}

void UImanager::ClicBuyHesdstart() {
  if (buy(kHeadstartPrice, &managerdata::SaveFly)) showOwnedCounts();
}

void UImanager::ClicBuyMysteryBox() {
  managerdata* data = managerdata::manager;
  if (!data || coins() < kMysteryBoxPrice) return;
  engine::Settings::Batch purchase(world().settings());  // the price with the prize the box draws
  data->savecoin(-kMysteryBoxPrice);
  coinset();
  buyitemboxintheshop = true;
  openbox();
}

void UImanager::openbuyvan() { show(showbuyvaninthemain, true); }
void UImanager::closebuyvan() { show(showbuyvaninthemain, false); }

void UImanager::clicthebtnbuyvan() {
  if (buy(kHoverboardPrice, &managerdata::savevan)) showMenuTexts();
}
