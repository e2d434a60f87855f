#pragma once
// Companion of the runner: drives a second animator with the jump variants, the
// crouch and the rebound, and swaps the model for its death figure.

#include "platform/core/behaviour.hpp"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class myani : public engine::Behaviour {
 public:
  engine::Animator* animator = nullptr;     // found on this object when it starts
  engine::GameObject* playermodol = nullptr;  // its model (scene)
  engine::GameObject* die = nullptr;          // the death figure (scene)
  int i = 0;  // next jump variant; -1 plays "jump0"

  myani() = default;
  myani(const myani&) = default;

  // Sets the next of "jump1".."jump4" (or "jump0" while i is -1).
  void jump();
  void slide();
  void diefun();
  void rebot();

 protected:
  void start() override;

 private:
  void set(const char* name, bool value);
};
