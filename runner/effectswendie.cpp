/*
 * Schedules the destruction once, at start, so no per-frame countdown is needed.
 */
#include "runner/effectswendie.hpp"

#include "platform/core/world.hpp"

void Effectswendie::start() { world().destroy(gameObject(), kLifeSeconds); }
