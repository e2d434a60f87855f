#pragma once
// What the runner collects, for the game scene: the coin template of the generator's
// ring (a spinning gold coin), the eight item templates (double coins, shoes, magnet,
// wings, jetpack, key, mystery box, hoverboard), and the two volumes that ride along
// with the runner: the trailing cleanup "goodCPU" and the item reveal "GoddCPUshow".

class Makesupway;

namespace engine {
class World;
}

namespace railrun {

// Call after buildTrack and buildRunner: the templates go to the generator, the
// volumes follow the object "player".
void buildPickups(engine::World& world, Makesupway& track);

}  // namespace railrun
