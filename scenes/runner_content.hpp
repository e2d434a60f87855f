#pragma once
// The runner and its camera rig for the game scene.
//
// buildRunner makes the object "player" (Playermuving on a capsule body) with the
// three characters "nvchinh", "nvgirl", "nvgau" (primitive figures posed from their
// animators), the boards "vanchinh", "vantron", "vancamap", the power-up visuals, the
// touch controls, and the Manageritem and Slideraxspeed objects. Call it after the
// managerdata object exists (the character is chosen from the stored settings when
// the runner starts, so any order inside one build works).
//
// buildCameraRig makes the rig "camerarig" (Perencamera; children "folowtofly",
// "EffctsFly" and the camera "Main Camera", in that order) and the look-at target
// "tagetlockat". Call it after buildRunner. It adds a directional light only when the
// scene has none yet.

#include "platform/core/math.hpp"

namespace engine {
class World;
}

namespace railrun {

// Where the runner stands when the scene opens; its z is the first run's score origin.
// It rests on the track's floors (kGroundTop, track_content.hpp) just above 0.78, where
// the menu keeps it.
inline constexpr engine::Vec3 kRunnerStart{0.0f, 0.8f, 0.0f};
// The physics layer of the runner's body.
inline constexpr int kRunnerLayer = 0;

void buildRunner(engine::World& world);
void buildCameraRig(engine::World& world);

}  // namespace railrun
