#pragma once
// A short notice when the game opens a link (a store page, the publisher's apps): the
// address, and whether a browser was started and the address copied, since a desktop
// may have neither.

namespace engine {
class GameObject;
}

namespace railrun {

// Builds the notice under root, hidden; it shows itself for a few seconds per link.
void buildLinkNotice(engine::GameObject& root);

}  // namespace railrun
