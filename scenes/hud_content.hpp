#pragma once
// The game scene's run interface: the HUD with the power-up bars, the continue offer,
// the results, the new-high-score screen with its character stage, and the mystery
// box. Laid out in canvas units so that a portrait phone (720 x 1280) and a landscape
// desktop window (1280 x 720) both fit: corners hold the HUD, centred cards at most
// 600 x 680 hold the screens.

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine
class UImanager;

namespace railrun {

// Builds the interface under canvas and wires its references into controller.
// Call inside the scene build, after the controller is on the canvas object.
void buildHud(engine::Canvas& canvas, UImanager& controller);
// The mystery box screen, over everything it may open on (the results, the shop).
void buildMysteryBox(engine::GameObject& root, UImanager& controller);

}  // namespace railrun
