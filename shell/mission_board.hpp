#pragma once
// The missions board: ten entries shown two at a time, the pair after the highest
// even mission completed; and each entry's button that completes its mission for coins.

#include <array>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class MISSION : public engine::Behaviour {
 public:
  static inline engine::ClassWide<MISSION*> instannce{"MISSION.instannce", nullptr};

  // Entries 2k and 2k+1 belong to missions 2k+1 and 2k+2.
  std::array<engine::GameObject*, 10> missions{};

  MISSION() = default;
  MISSION(const MISSION&) = default;
  ~MISSION() override;

  // Shows the pair that follows the highest even mission completed.
  void missioncheck();

 protected:
  void awake() override;
};

class buymission : public engine::Behaviour {
 public:
  engine::Text* price = nullptr;           // the price text, parsed at start
  int missionnumb = 0;                      // the mission this entry sells
  engine::GameObject* done = nullptr;      // the completed mark
  int coinss = 0;

  buymission() = default;
  buymission(const buymission&) = default;

  // Completes the mission for its price; nothing when the coins are short or it is done.
  void buymission1();

 protected:
  void start() override;

 private:
  void readPrice();
};
