#pragma once
// The chaser: the figure that runs up behind the runner after a stumble and catches it
// on a second one. Its moves arrive with the chaser's own work; until then every
// operation keeps its name and does nothing.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

class emty : public engine::Behaviour {
 public:
  static inline engine::ClassWide<emty*> emtyplayer{"emty.emtyplayer", nullptr};
  static inline engine::ClassWide<bool> isactac{"emty.isactac", false};
  static inline engine::ClassWide<bool> isfolowplayer{"emty.isfolowplayer", false};
  static inline engine::ClassWide<int> die{"emty.die", 1};  // stumbles counted; 2 is a catch
  static inline engine::ClassWide<bool> alowcallhere{"emty.alowcallhere", true};

  engine::Animator* amin = nullptr;
  engine::GameObject* con = nullptr;          // the visible body, child "pCylinder17"
  engine::GameObject* playertaget = nullptr;  // the point the chaser runs up to
  engine::Transform* taget = nullptr;

  emty() = default;
  emty(const emty&) = default;
  ~emty() override;

  engine::Routine intheplay();
  void actac() {}
  engine::Routine animationrunplay();
  void startatact() {}
  engine::Routine alowcalltheactact();
  void OnanimationCash() {}
  void Agan() {}
  void exittheactack() {}
  void ResutTranformemty() {}
  void jump() {}
  void ExitJump() {}
  void OnthePause() {}
  void OntheResume() {}

 protected:
  void start() override;
};
