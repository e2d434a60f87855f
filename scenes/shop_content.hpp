#pragma once
// The shop screen: upgrade rows, consumables, the character and board carousel, the
// outfit picker and the earn-coins panel, as tabs of one card.

namespace engine {
class GameObject;
}
class UImanager;

namespace railrun {

void buildShop(engine::GameObject& root, UImanager& controller);

}  // namespace railrun
