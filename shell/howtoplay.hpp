#pragma once
// The first run's hints: a hand sprite sweeps across the screen to show each swipe,
// once, as the runner passes z 7.89 (right), 28 (left), 40 (up) and 55 (down). When
// the last hint ends the run takes its normal pace (0.8) and the hints hide.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/math.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class howtoplay : public engine::Behaviour {
 public:
  static inline engine::ClassWide<howtoplay*> Howtoplay{"howtoplay.Howtoplay", nullptr};

  engine::GameObject* howtostyle = nullptr;        // "stylemuving", the hand
  engine::GameObject* howtostylerotay = nullptr;   // its child "img", the arrow
  bool rightbol = true;
  bool Leftbol = true;
  bool upbol = true;
  bool downbol = true;

  howtoplay() = default;
  howtoplay(const howtoplay&) = default;
  ~howtoplay() override;

 protected:
  void awake() override;
  void update() override;

 private:
  struct Sweep {
    engine::Vec2 start;   // screen pixels, origin bottom left
    float angle;          // of the arrow about z, degrees
    engine::Vec2 step;    // pixels per step
    float fade;           // alpha per step
    double wait;          // game seconds per step
    int steps;
    const bool* stopWhenCleared;  // a later hint has fired: stop early
  };
  engine::Routine sweep(Sweep s);
  engine::Routine sweepDown();
  void place(engine::Vec2 pixels, float angle);
  void move(engine::Vec2 pixels);
  void fadeBy(float alpha);
  engine::Image* hand() const;
};
