/*
 * The default hooks mark themselves as empty and tell the world, which also supplies the routines,
 * time and random numbers used here.
 */
#include "platform/core/behaviour.hpp"

#include "platform/core/world.hpp"

namespace engine {

void Behaviour::update() { foundEmpty(kUpdateHook); }
void Behaviour::lateUpdate() { foundEmpty(kLateUpdateHook); }

void Behaviour::foundEmpty(std::uint8_t hook) {
  emptyHooks_ |= hook;
  world().hookFoundEmpty(*this);
}

void Behaviour::startRoutine(Routine routine) {
  GameObject& o = gameObject();
  // Like a deactivated owner, an inactive one cannot run routines.
  if (!o.activeInHierarchy() || o.isDestroyed()) return;
  world().routines().start(std::move(routine), &o);
}

// Routines belong to the object, so this also ends those its other behaviours started.
void Behaviour::stopAllRoutines() { world().routines().stopOwnedBy(&gameObject()); }

Time& Behaviour::time() const { return world().time(); }
Random& Behaviour::random() const { return world().random(); }

}  // namespace engine
