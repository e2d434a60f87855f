#pragma once
// The ad test panel's scene ("adstest", the last of the build list): a card with the
// panel's text and one button per operation, and the stand-in movie panel over it.

namespace engine {
class World;
}

namespace railrun {

void buildAdsTestScene(engine::World& world);

}  // namespace railrun
