/*
 * Plays a scripted scene with a vehicle, a bus and a crash, and moves ships beside it. start
 * prepares the figures; update then drives the vehicle and the bus while their flags allow it.
 * TaiNan throws the wheel and starts accident, which changes the vehicle and the figures in timed
 * steps. The ships run on their own and share no state with the scene.
 */
#include "track/managernewsceen.hpp"

#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/rigidbody.hpp"
#include "shell/managerdata.hpp"

namespace {

constexpr engine::Vec3 kWheelPush{0, 500, 500};
constexpr double kTipAfter = 0.3, kStandAfter = 0.3, kGoneAfter = 2;

engine::Vec3 randomTilt(engine::Random& r) {
  return {static_cast<float>(r.range(-20, 20)), static_cast<float>(r.range(-20, 20)),
          static_cast<float>(r.range(-20, 20))};
}

}  // namespace

void ManagernewSceen::start() {
  startmuvingbus = false;
  Intance = this;
  for (engine::GameObject* figure : tho) figure->setActive(false);
  if (thotrenxe) thotrenxe->setActive(true);
  if (transform().childCount() > 2) cam = &transform().child(2)->gameObject();
}

void ManagernewSceen::update() {
  const float dt = time().deltaTime;
  if (alowmuving && CarmuVingitro && CarmuVingitro->transform().position().z > kStopZ) {
    CarmuVingitro->transform().translate({0.0f, 0.0f, -kVehicleSpeed * dt});
    if (banhxe) banhxe->transform().rotate({kWheelTurn * dt, 0.0f, 0.0f});
  }
  if (startmuvingbus && bus) bus->transform().translate({0.0f, 0.0f, -kBusSpeed * dt});
}

void ManagernewSceen::TaiNan() {
  if (banhxe) {
    // The wheel gets its rigid body only now, so the push below can act on it.
    auto& body = banhxe->addComponent<engine::Rigidbody>();
    banhxe->transform().rotate(randomTilt(random()));
    body.addForce(kWheelPush);
  }
  startRoutine(accident());
}

// Counted from its start, the vehicle tips at 0.3 s, the figures swap at 0.6 s and the vehicle
// goes at 2.6 s.
engine::Routine ManagernewSceen::accident() {
  co_await engine::seconds(kTipAfter);
  if (CarmuVingitro) CarmuVingitro->transform().rotate(randomTilt(random()));
  co_await engine::seconds(kStandAfter);
  const std::string character = managerdata::manager ? managerdata::manager->Getnowcharacter() : std::string();
  for (engine::GameObject* figure : tho)
    if (figure->name() == character) figure->setActive(true);
  if (thotrenxe) thotrenxe->setActive(false);
  co_await engine::seconds(kGoneAfter);
  if (CarmuVingitro) CarmuVingitro->setActive(false);
}

void ShipMuvinginItro::start() {
  // An object with neither of these two names keeps the speed it already has.
  if (gameObject().name() == "Shipmuvingright") speed = -10;
  if (gameObject().name() == "Shipmuvingleft") speed = 10;
}

void ShipMuvinginItro::update() {
  transform().translate({0.0f, 0.0f, speed * time().deltaTime});
  const engine::Vec3 p = transform().position();
  // Subtracting a fixed distance keeps the overshoot past kWrapX, so the gaps between ships
  // survive the jump.
  if (p.x >= kWrapX) transform().setPosition({p.x - kWrapBack, p.y, p.z});
}
