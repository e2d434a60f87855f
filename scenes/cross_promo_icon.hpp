#pragma once
// The cross-promotion icon of the main menu: a framed square with an "AD" badge and a
// small close button, whose picture slides aside for the next app's.

namespace engine {
class GameObject;
}

namespace railrun {

// Built at the menu's left edge, between its top bar and its lower buttons.
void buildCrossPromoIcon(engine::GameObject& menu);

}  // namespace railrun
