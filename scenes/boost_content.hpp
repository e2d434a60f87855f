#pragma once
// The speed boost for the game scene: the gauge on the run HUD (a ring that fills with
// coins, a needle, the charge in percent, and a button over it), the coin icons that
// fly to it, the coin sound emitters, the ball around the runner, the smash volume
// with its debris templates.

namespace engine {
class Canvas;
class World;
}  // namespace engine

namespace railrun {

struct GameSounds;

// Call after buildRunner, buildCameraRig and buildHud (the gauge goes into the HUD's
// "panelcoin"); it wires the "Slideraxspeed" object that buildRunner made.
void buildBoost(engine::World& world, engine::Canvas& canvas, const GameSounds& sounds);

}  // namespace railrun
