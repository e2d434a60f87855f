/*
 * Steers the camera once the frame's movement is done: lateUpdate puts it on the rig's anchor,
 * ends finished flights and turns it toward the look-at target. The shake and dip routines move
 * the same transform directly, over several frames. start has to run first, since it registers the
 * instance and records the pose that backToMenu restores.
 */
#include "runner/camerafolow.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/physics/rigidbody.hpp"
#include "runner/manageritem.hpp"
#include "runner/perencamera.hpp"
#include "runner/playermuving.hpp"
#include "shell/soundmanager.hpp"

Camerafolow::~Camerafolow() {
  // Another instance may have registered itself since; that one must stay.
  if (camfolowplayer == this) camfolowplayer = nullptr;
}

void Camerafolow::start() {
  camfolowplayer = this;
  alowcall = true;
  // Position is kept relative to the parent, rotation in world space; backToMenu has to use the
  // same pair.
  menuPosition_ = transform().localPosition();
  menuRotation_ = transform().rotation();
  if (auto* camera = gameObject().getComponent<engine::Camera>()) {
    camera->layerCullDistances.fill(0);
    camera->layerCullDistances[kNearCulledLayer] = kNearCullDistance;
  }
}

void Camerafolow::lateUpdate() {
  Playermuving* runner = Playermuving::player;
  if (!runner) return;
  engine::Transform& t = transform();
  if (Playermuving::isplay) {
    if (Perencamera::isfolowwenstartnew && folowtofly) t.setPosition(folowtofly->transform().position());
    if (Manageritem::flying() && !downcam) {
      Manageritem::giay = false;  // the sneakers end in flight
      const float y = runner->transform().position().y;
      const float vy = runner->rb ? runner->rb->velocity().y : 0.0f;
      // Both low height and a fall are needed: y 3.9 with vy -2 ends the flight, while a climb
      // through 3.9 has positive vy and keeps it.
      const bool down = y <= 4.1f && vy < -1;
      if (Manageritem::baycoin && down) Manageritem::baycoin = false;
      if (Manageritem::baylongcoin && down) Manageritem::baylongcoin = false;
    }
  }
  if (runner->transform().position().z > -2 && tagetlockat) {
    const engine::Vec3 look = tagetlockat->position() - t.position();
    // Normalizing a zero vector would give NaN, so there is no turn when the camera is exactly on
    // the target.
    if (glm::dot(look, look) > 0) {
      const engine::Quat aim = engine::lookRotation(glm::normalize(look));
      t.setRotation(engine::slerp(t.rotation(), aim, speed * time().deltaTime));
    }
  }
}

engine::Routine Camerafolow::Effect() {
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->Playruang();
  float r = 0.2f;
  for (int i = 0; i < 6; ++i) {
    co_await engine::seconds(0.02);
    // r flips sign after each move, so only an even number of moves cancels out.
    transform().translate({r, r, 0.0f});
    r = -r;
  }
}

void Camerafolow::Intanceectff() {
  if (!Effects) return;
  engine::Transform& t = transform();
  const engine::Vec3 at = t.position() + engine::Vec3{0.0f, -2.0f, 5.0f};
  child = &world().instantiate(*Effects, at, t.rotation());
  child->transform().setParent(&t);
}

engine::Routine Camerafolow::dowcamwenFly() {
  // Calls during a dip or in the second after it are dropped, so dips do not add up; one lowers
  // the camera by 18 * 0.1 = 1.8.
  if (!alowcall) co_return;
  alowcall = false;
  for (int i = 0; i < 18; ++i) {
    co_await engine::seconds(0.001);
    transform().translate({0.0f, -0.1f, 0.0f});
  }
  co_await engine::seconds(1);
  alowcall = true;
}

void Camerafolow::backToMenu() {
  transform().setLocalPosition(menuPosition_);
  transform().setRotation(menuRotation_);
}

void Camerafolow::ShowShop3D() {
  if (auto* camera = gameObject().getComponent<engine::Camera>()) camera->orthographic = true;
}

void Camerafolow::HideShop3D() {
  if (auto* camera = gameObject().getComponent<engine::Camera>()) camera->orthographic = false;
}

void Camerafolow::visitFields(engine::FieldVisitor& v) {
  v.field("alowcall", alowcall);
}
