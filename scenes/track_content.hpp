#pragma once
// The track's scene content: the generator with its scenery pieces (80 units each),
// the 40-unit segment template, the obstacle templates of the pattern catalogue and the
// fixed start area. docs/track.md lists every obstacle kind with its size and tags.

class Makesupway;

namespace engine {
class World;
}

namespace railrun {

// World y of the top of every track floor: a standing runner's capsule rests on it.
inline constexpr float kGroundTop = -0.16f;

// Builds the generator and everything it recycles, in the current scene, and the
// chaser "emty" behind the runner "player" (none when the scene has no runner yet).
Makesupway& buildTrack(engine::World& world);

}  // namespace railrun
