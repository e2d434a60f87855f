/*
 * Turns the model each frame and destroys the item once isplay is clear; the isDestroyed test
 * avoids asking twice, and onDestroy tells the generator if there still is one.
 */
#include "track/intheitem.hpp"

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "runner/playermuving.hpp"
#include "track/makesupway.hpp"

void Intheitem::start() { con = gameObject().findChild("conitem"); }

void Intheitem::update() {
  if (con) con->transform().rotate({0.0f, 0.0f, kDegreesPerSecond * time().deltaTime});
  if (!Playermuving::isplay && !gameObject().isDestroyed()) world().destroy(gameObject());
}

void Intheitem::onDestroy() {
  if (Makesupway* track = Makesupway::makemap) track->forgetItem(gameObject());
}
