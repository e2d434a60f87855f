#pragma once
// The behaviour of every item on the track: its model "conitem" turns slowly, and the
// item goes away when no run is in progress. A drawn item leaves the generator's item
// list when it goes, however it goes.

#include "platform/core/behaviour.hpp"

namespace engine {
class GameObject;
}

class Intheitem : public engine::Behaviour {
 public:
  static constexpr float kDegreesPerSecond = 50;

  engine::GameObject* con = nullptr;  // the child "conitem"

  Intheitem() = default;
  Intheitem(const Intheitem&) = default;

 protected:
  void start() override;
  void update() override;
  void onDestroy() override;
};
