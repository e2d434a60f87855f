#pragma once
// The greeting panels (welcome, rate), the daily calendar with its menu button and the
// gift-box dialog with its menu button.

namespace engine {
class GameObject;
}

namespace railrun {

// Panels under root; their menu buttons on menu.
void buildRewards(engine::GameObject& root, engine::GameObject& menu);

}  // namespace railrun
