#pragma once
// Leading zeros on the HUD's score and coin numbers, written over the texts the HUD
// fills each frame (so it runs after every update, in lateUpdate).

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class Text;
}

class autoscale : public engine::Behaviour {
 public:
  static inline engine::ClassWide<autoscale*> atsc{"autoscale.atsc", nullptr};

  engine::Text* distance = nullptr;      // the score text
  engine::Text* valuecointxt = nullptr;  // the run-coin text

  autoscale() = default;
  autoscale(const autoscale&) = default;
  ~autoscale() override;

  // Pads both texts by their current length (the pause calls it too).
  void toscale();

  // The score padded: up to 2 digits get "0000", 3 "000", 4 "00", 5 "0". Leading zeros
  // already there are not counted, so padding twice changes nothing.
  static std::string padScore(const std::string& text);
  // The coins padded: up to 1 digit gets "000", 2 "00", 3 or 4 "0".
  static std::string padCoins(const std::string& text);

 protected:
  void awake() override;
  void lateUpdate() override;
};
