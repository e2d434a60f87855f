#include "platform/core/behaviour.hpp"

#include "platform/core/world.hpp"

namespace engine {

void Behaviour::startRoutine(Routine routine) {
  GameObject& o = gameObject();
  // Like a deactivated owner, an inactive one cannot run routines.
  if (!o.activeInHierarchy() || o.isDestroyed()) return;
  world().routines().start(std::move(routine), &o);
}

void Behaviour::stopAllRoutines() { world().routines().stopOwnedBy(&gameObject()); }

Time& Behaviour::time() const { return world().time(); }
Random& Behaviour::random() const { return world().random(); }

}  // namespace engine
