#pragma once
// The boot and splash scene (build index 1): the loading bar and words, the disclaimer,
// the promoted-game popup and the home-ad panel around the controller Briskolocal.

namespace engine {
class World;
}

namespace railrun {

void buildBootScene(engine::World& world);

}  // namespace railrun
