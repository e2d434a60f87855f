/*
 * Steps through two groups of three items, characters and boards, and sells the one on screen.
 * Navigation changes an index and then calls showItem, which redraws the items, arrows, label and
 * buy button from the index, the price and the stored flag. The group in use is not stored: it is
 * read from whether mainchar is active, so the panels must be switched before showItem runs.
 */
#include "shell/charselect.hpp"

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/button.hpp"
#include "shell/managerdata.hpp"
#include "shell/ui_show.hpp"

using shell::setText;
using shell::show;

namespace {

constexpr int kLast = 2;

void enable(engine::Button* b, bool on) {
  if (b) b->interactable = on;
}

}  // namespace

// Character keys use the index as it is, board keys add one: character 1 is "player1", board 1 is
// "skate2".
std::string charselect::keyOf(bool character, int index) {
  if (character) return index == 1 ? "player1" : index == 2 ? "player2" : "";
  return "skate" + std::to_string(index + 1);
}

int charselect::priceOf(bool character, int index) {
  if (character) return index == 1 ? 10000 : index == 2 ? 20000 : 0;
  return index == 0 ? 8000 : index == 1 ? 12000 : 22000;
}

bool charselect::onCharacters() const { return mainchar && mainchar->activeSelf(); }

void charselect::onEnable() {
  show(mainchar, true);
  show(mainskate, false);
  enable(left, false);
  enable(right, true);
  showItem();
}

void charselect::showCharacters(bool on) {
  show(mainchar, on);
  show(mainskate, !on);
  showItem();
}

void charselect::showItem() {
  const bool character = onCharacters();
  const int index = character ? characterIndex_ : boardIndex_;
  auto& group = character ? characters : skatboards;
  for (int i = 0; i <= kLast; ++i) show(group[static_cast<std::size_t>(i)], i == index);
  enable(left, index > 0);
  enable(right, index < kLast);
  const int price = priceOf(character, index);
  const std::string key = keyOf(character, index);
  const bool bought = price == 0 || world().settings().getFloat(key) == 1.0f;
  setText(buy, bought ? std::string("Selected") : "BUY " + std::to_string(price));
  show(buybtn, !bought);
}

void charselect::right1() {
  // Taken by reference, so the step lands in the group on screen and the other group keeps its
  // place. At index 2 nothing moves.
  int& index = onCharacters() ? characterIndex_ : boardIndex_;
  if (index < kLast) ++index;
  showItem();
}

void charselect::left1() {
  int& index = onCharacters() ? characterIndex_ : boardIndex_;
  if (index > 0) --index;
  showItem();
}

void charselect::reset() {
  characterIndex_ = 0;
  boardIndex_ = 0;
  showItem();
}

void charselect::buyfun() {
  const bool character = onCharacters();
  const int index = character ? characterIndex_ : boardIndex_;
  const int price = priceOf(character, index);
  engine::Settings& store = world().settings();
  const std::string key = keyOf(character, index);
  // Bought once, it is the player's: showing it again selects it, free.
  if (price == 0 || store.getFloat(key) == 1.0f) {
    setText(buy, "Selected");
    return;
  }
  managerdata* data = managerdata::manager;
  if (!data || data->Getcoin() < price) return;
  // The batch covers both the ownership flag and the coin deduction, so that an item is not stored
  // as owned without its price being taken.
  engine::Settings::Batch purchase(store);
  store.setFloat(key, 1.0f);
  data->savecoin(-price);
  showItem();
}
