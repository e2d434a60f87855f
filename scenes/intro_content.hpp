#pragma once
// The intro scene of the start area: the handcart the character rides in on (with its
// accident when play begins), the bus that drives off, the standing figures of the three
// characters, and two trains crossing the far end of the start area in the menu.

namespace engine {
class World;
}

namespace railrun {

void buildIntro(engine::World& world);

}  // namespace railrun
