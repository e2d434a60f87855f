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

// Physics layers of what the runner collects and of the volumes that ride along: each
// volume meets only what it acts on, so that the many coins inside the long reveal
// volume cost nothing. The runner and the obstacles are on layer 0.
inline constexpr int kItemLayer = 20;
inline constexpr int kCoinLayer = 21;
inline constexpr int kRevealLayer = 22;
inline constexpr int kTrailLayer = 23;
inline constexpr int kSmashLayer = 24;

// Call after buildTrack and buildRunner: the templates go to the generator, the
// volumes follow the object "player".
void buildPickups(engine::World& world, Makesupway& track);

}  // namespace railrun
