// What the runner's body picks up: trigger volumes of items, by tag.

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "runner/playermuving.hpp"
#include "shell/managerdata.hpp"
#include "shell/soundmanager.hpp"

// An object with neither tag has no effect. Without a managerdata instance nothing is saved, but
// the item is still used up.
void Playermuving::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& item = other.gameObject();
  if (item.compareTag("key")) {
    if (Soundmanager::soundmanager) Soundmanager::soundmanager->Getitemplay();
    startRoutine(EffectWenHavaeItem());
    if (managerdata::manager) managerdata::manager->savekey(1);
    world().destroy(item);
  }
  if (item.compareTag("van")) {
    startRoutine(EffectWenHavaeItem());
    if (managerdata::manager) managerdata::manager->savevan(1);
    // Started on the runner rather than on the item, which is destroyed on the next line.
    startRoutine(delayfordestroiitemmain());
    world().destroy(item);
  }
}
