#pragma once
// The title's letters: each rises into place, 0.05 s after the one before; when all
// have risen they slide off to the left together, once, and the title hides.

#include <vector>

#include "platform/core/behaviour.hpp"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class openitrotxt : public engine::Behaviour {
 public:
  engine::GameObject* load = nullptr;  // parent of the items
  std::vector<engine::GameObject*> text;
  engine::Animator* amin = nullptr;
  int x = 0;  // rises started

  openitrotxt() = default;
  openitrotxt(const openitrotxt&) = default;

  // Starts the items' rises.
  void startopen();
  void off();

 protected:
  void start() override;

 private:
  engine::Routine riseAll();
  engine::Routine rise(engine::GameObject* item);
  engine::Routine exitAll();
  engine::Routine slideOff(engine::GameObject* item);
  int risesRunning_ = 0;
  int slidesRunning_ = 0;
  bool exitStarted_ = false;
};
