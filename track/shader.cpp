/*
 * Keeps the shadow at playertaget's x and z, while the runner's own height picks between two fixed
 * levels: at y 5 it sits at 3.
 */
#include "track/shader.hpp"

#include "platform/core/object.hpp"
#include "runner/playermuving.hpp"

void shader::update() {
  if (!Playermuving::player || !playertaget) return;
  const engine::Vec3 at = playertaget->position();
  const float y = Playermuving::player->transform().position().y > kHighFrom ? kHighY : kGroundY;
  transform().setPosition({at.x, y, at.z});
}
