#pragma once
// The house ads' scenes, loaded on top of the current one: the GIF ad (build index 2)
// and the full-screen image (index 3). Each is a card over a dark shade: the picture is
// the button that opens the store page (Enter), "houseadclose" closes it (Esc).

namespace engine {
class World;
}

namespace railrun {

void buildHouseAdGifScene(engine::World& world);
void buildHouseAdImageScene(engine::World& world);

}  // namespace railrun
