#pragma once
// Game logic components. Besides the lifecycle hooks of Component, a behaviour gets:
//   start       once, before its first update (objects made during a frame start next frame)
//   update      every frame while active and enabled
//   lateUpdate  every frame after routines resume (camera followers)
//   onCollision*/onTrigger*  after each physics step, with the other object; delivered
//               to every behaviour of an active object, enabled or not
// and onApplicationPause, and runs timed routines (routine.hpp) owned by its object.

#include <cstdint>

#include "platform/core/collision.hpp"
#include "platform/core/component.hpp"
#include "platform/core/routine.hpp"

namespace engine {

struct Time;
class FieldVisitor;
class Random;

class Behaviour : public Component {
 public:
  // The empty defaults report themselves, so the frame loop stops calling them.
  virtual void start() {}
  virtual void update();
  virtual void lateUpdate();
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  // The application lost (true) or regained (false) the foreground; delivered to every
  // active and enabled behaviour at once, outside the frame (World::applicationPaused).
  virtual void onApplicationPause(bool /*paused*/) {}
  // Shows the named instance fields to tools (fields.hpp); most behaviours have none.
  virtual void visitFields(FieldVisitor& /*visitor*/) {}

  // Runs routine to its first wait now; it lives until it returns or this object
  // is deactivated or destroyed.
  void startRoutine(Routine routine);
  void stopAllRoutines();

  Time& time() const;
  Random& random() const;

 protected:
  Behaviour() { isBehaviour_ = true; }
  Behaviour(const Behaviour& other) : Component(other) { isBehaviour_ = true; }

 private:
  friend class World;
  static constexpr std::uint8_t kUpdateHook = 1, kLateUpdateHook = 2;
  void foundEmpty(std::uint8_t hook);
  bool started_ = false;
  std::uint8_t emptyHooks_ = 0;  // hooks found to be the empty defaults
  std::uint8_t lists_ = 0;       // the world's frame lists this behaviour is on
  std::uint64_t order_ = 0;      // attach order: the order of every frame list
};

// The behaviour a component is, or null; no dynamic_cast.
inline Behaviour* asBehaviour(Component& c) {
  return c.isBehaviour() ? static_cast<Behaviour*>(&c) : nullptr;
}

}  // namespace engine
