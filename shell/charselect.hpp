#pragma once
// The small outfit picker: left and right through three characters or three boards,
// and a buy button for the one on screen. Bought items are remembered (float keys
// "player1", "player2", "skate1".."skate3") and are not charged for again.

#include <array>
#include <string>

#include "platform/core/behaviour.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class charselect : public engine::Behaviour {
 public:
  std::array<engine::GameObject*, 3> characters{};  // 0 is the free default
  std::array<engine::GameObject*, 3> skatboards{};  // all three for sale
  engine::Button* left = nullptr;
  engine::Button* right = nullptr;
  engine::GameObject* mainchar = nullptr;
  engine::GameObject* mainskate = nullptr;
  engine::Text* buy = nullptr;
  engine::GameObject* buybtn = nullptr;

  charselect() = default;
  charselect(const charselect&) = default;

  void left1();
  void right1();
  void buyfun();
  void reset();
  // The tabs: characters (true) or boards.
  void showCharacters(bool on);

  // The stored key and price of item index of a group; price 0: not for sale.
  static std::string keyOf(bool character, int index);
  static int priceOf(bool character, int index);

 protected:
  void onEnable() override;

 private:
  void showItem();
  bool onCharacters() const;
  int characterIndex_ = 0;
  int boardIndex_ = 0;
};
