#pragma once
// The engine's own test scene: a ground, four coloured primitives, a directional light,
// fog and a little UI. It shows that drawing, UI and input work, for the window test
// and for running the program before the game's scenes exist.
//
// Where things land (the window test relies on it, at any 16:9 size): the red box in
// the left third of the screen, the green sphere in the middle, the blue capsule in
// the right third, all in the lower middle band; a dark title bar across the top; a
// button named "startbutton" at the bottom centre.

namespace engine {

class World;

void buildTestScene(World& world);

}  // namespace engine
