#pragma once
// The game scene "mainlv" (build index 4): stored data, sounds, the runner and its
// camera rig, the track, the light and look of the world, and the start button.

namespace engine {
class World;
}

namespace railrun {

// Builds the game scene into the current scene of world (the scene manager calls it).
void buildGameScene(engine::World& world);

}  // namespace railrun
