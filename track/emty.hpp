#pragma once
// The chaser: the figure that runs up behind the runner after a stumble and catches it
// on a second one. Its object carries the `folow` follower, whose class-wide distance
// and sideways offset the routines here drive; the visible body is the child
// "pCylinder17" with the animator (bools "play", "jump", "cut").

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
  static inline engine::ClassWide<bool> isactac{"emty.isactac", false};          // closing in on playertaget
  static inline engine::ClassWide<bool> isfolowplayer{"emty.isfolowplayer", false};
  static inline engine::ClassWide<int> die{"emty.die", 1};  // stumbles counted; 2 is a catch
  static inline engine::ClassWide<bool> alowcallhere{"emty.alowcallhere", true};

  engine::Animator* amin = nullptr;           // found in the children when it starts
  engine::GameObject* con = nullptr;          // the visible body, child "pCylinder17"
  engine::GameObject* playertaget = nullptr;  // the point the chaser runs up to (scene)
  engine::Transform* taget = nullptr;

  emty() = default;
  emty(const emty&) = default;
  ~emty() override;

  // Run start: shows the chaser and brings it up to 2 units behind the runner.
  engine::Routine intheplay();
  void actac() { isactac = true; }
  // One chase window: about 3.2 s close behind, then the count drops to 0 and the
  // chaser falls back to 10 units (and hides if the run goes on).
  engine::Routine animationrunplay();
  // Counts a stumble; the second one is a catch, which ends the run unless the
  // hoverboard protects the runner.
  void startatact();
  // Keeps a second stumble within 0.1 s from counting.
  engine::Routine alowcalltheactact();
  // The catch: grab animation and the camera's close-up on the runner's lane side.
  void OnanimationCash();
  // After a run is over: step back 10 units and close in again, count back to 1.
  void Agan();
  // The end of a flight: the chaser gives up.
  void exittheactack();
  // Continue and play again: the follower and the chaser's pose back to normal.
  void ResutTranformemty();
  void jump();
  void ExitJump();
  void OnthePause();
  void OntheResume();

 protected:
  void start() override;
  void update() override;

 private:
  void setAnim(const char* name, bool value);
  void show(bool visible);
};
