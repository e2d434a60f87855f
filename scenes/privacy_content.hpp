#pragma once
// The main menu's privacy panel (the policy text, banners hidden while it is read; AGREE
// gives the consent again) and the withdrawal panel that clears the stored consent, so
// the next launch asks again.

namespace engine {
class GameObject;
}

namespace railrun {

// Builds both panels under root, hidden, and the small PRIVACY button on menu.
void buildPrivacyPanels(engine::GameObject& root, engine::GameObject& menu);

}  // namespace railrun
