#pragma once
// The consent scene (build index 0): a card that asks for consent to personalised ads,
// a switch between its two panels ("consenttick" / "consentuntick") and OK ("consentok")
// that stores the answer and goes on to the boot scene.

namespace engine {
class World;
}

namespace railrun {

void buildConsentScene(engine::World& world);

}  // namespace railrun
