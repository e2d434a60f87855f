/*
 * Switches pieces of the intro scenery off, skipping any left unset.
 */
#include "track/mapitro.hpp"

#include "platform/core/object.hpp"

void mapitro::Muvingship() {
  if (CSSidie) CSSidie->setActive(false);
}

void mapitro::HidemapItro() {
  if (mapitroativer) mapitroativer->setActive(false);
}
