#pragma once
// The character and board carousel: a scrolling strip of icons whose centred icon is
// the candidate; its model shows on the stage and one button buys or selects it.

#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class GameObject;
class ScrollView;
class Text;
}  // namespace engine

class Canvatbuyshop : public engine::Behaviour {
 public:
  // Which strip is active: true characters, false boards.
  static inline engine::ClassWide<bool> openshopcharacter{"Canvatbuyshop.openshopcharacter", true};

  engine::GameObject* tranformlist = nullptr;           // board icons' parent
  engine::GameObject* tranformlistcharacter = nullptr;  // character icons' parent
  engine::GameObject* playeritem = nullptr;             // board models' parent
  engine::GameObject* playeritemCharacter = nullptr;    // character models' parent
  engine::GameObject* Objectcheck = nullptr;            // the strip's centre mark
  engine::GameObject* bettent = nullptr;                // the centred icon
  engine::Text* cost = nullptr;                         // a price, "SELECT" or "SELECTED"
  engine::Text* cointxt = nullptr;
  engine::Text* keytxt = nullptr;
  engine::ScrollView* panebuyall = nullptr;
  engine::GameObject* panebuycharacter = nullptr;
  engine::GameObject* panebuyvan = nullptr;
  engine::GameObject* characterselecshow = nullptr;
  engine::GameObject* charactershowvan = nullptr;
  std::vector<engine::GameObject*> img, imgcharacter, item, itemcharacter;

  Canvatbuyshop() = default;
  Canvatbuyshop(const Canvatbuyshop&) = default;

  // Item prices; 0 for a name that is not for sale.
  static int priceOf(const std::string& name);

  void BTNbuyCharacter();
  void BTNbuyvan();
  // On every scroll: the icon nearest the centre mark becomes the candidate.
  void CheckiteminTheList();
  // The buy/select button for the candidate.
  void ClicBuyvan();
  void GetCharacTerOnClic(engine::GameObject& icon);
  // Scrolls the active strip by one icon (the arrow buttons and keys).
  void step(int direction);

 protected:
  void start() override;

 private:
  void setButtonText(const std::string& name);
  void showOnly(const std::vector<engine::GameObject*>& models, const std::string& name);
  void showBalance();
  bool owned(const std::string& name) const;
  std::string inUse() const;
};

// Spins the centred icon's child "item" while on.
class rotaychilditem : public engine::Behaviour {
 public:
  engine::GameObject* child = nullptr;
  bool istrue = false;

  rotaychilditem() = default;
  rotaychilditem(const rotaychilditem&) = default;

 protected:
  void awake() override;
  void update() override;
};
