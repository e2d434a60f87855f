#pragma once
// The character stage of the new-high-score screen: whenever it becomes active it
// shows exactly the child model named as the stored current character.

#include <vector>

#include "platform/core/behaviour.hpp"

namespace engine {
class GameObject;
}

class ShowCharacterinmenulost : public engine::Behaviour {
 public:
  ShowCharacterinmenulost() = default;
  // Copies no collected children: a copy collects its own.
  ShowCharacterinmenulost(const ShowCharacterinmenulost& other) : engine::Behaviour(other) {}

 protected:
  void onEnable() override;

 private:
  std::vector<engine::GameObject*> models_;
};
