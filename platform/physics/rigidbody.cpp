/*
 * Stores a body's settings and passes them to its Bullet body once a simulation record exists. The
 * first enable with a physics world registers that record; disabling takes the body out but keeps
 * the record, and the destructor releases it. The mass, gravity, kinematic and rotation setters
 * push their change at once, while drag is read by the simulation on each step.
 */
#include "platform/physics/rigidbody.hpp"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/simulation.hpp"

namespace engine {

// record_ stays null, so the copy never releases or steers the original's body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      freezeRotation_(other.freezeRotation_) {}

Rigidbody::~Rigidbody() {
  if (record_) record_->sim->release(*record_);
}

void Rigidbody::onEnable() {
  if (!record_) {
    PhysicsWorld* physics = world().parts().physics;
    if (!physics) return;
    record_ = &physics->simulation().registerBody(*this);
  }
  record_->sim->enter(*record_);
}

void Rigidbody::onDisable() {
  if (record_) record_->sim->leave(*record_);
}

void Rigidbody::setMass(float kilograms) {
  // The negated comparison also catches NaN, which is not greater than or equal to anything.
  if (!(kilograms >= 0) || std::isinf(kilograms)) {
    log().error(fmt::format("physics: mass {} ignored: a mass is a finite number of at least 0", kilograms));
    return;
  }
  // Zero is stored as given; the simulation raises it to kMinimumMass when it sets the Bullet
  // body's mass.
  mass_ = kilograms;
  if (record_) record_->sim->bodySettingsChanged(*record_);
}

void Rigidbody::setUseGravity(bool on) {
  useGravity_ = on;
  if (record_) record_->sim->bodySettingsChanged(*record_);
}

void Rigidbody::setIsKinematic(bool on) {
  isKinematic_ = on;
  if (record_) record_->sim->bodySettingsChanged(*record_);
}

void Rigidbody::setFreezeRotation(bool on) {
  freezeRotation_ = on;
  if (record_) record_->sim->bodySettingsChanged(*record_);
}

void Rigidbody::setDrag(float drag) {
  if (!(drag >= 0) || std::isinf(drag)) {
    log().error(fmt::format("physics: drag {} ignored: a drag is a finite number of at least 0", drag));
    return;
  }
  drag_ = drag;
}

Vec3 Rigidbody::velocity() const {
  // Once registered, the Bullet body is the source, even while disabled; velocity_ serves before
  // that and seeds the body in registerBody.
  return record_ ? physics_detail::toVec3(record_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
  velocity_ = v;
  if (record_) record_->body->setLinearVelocity(physics_detail::toBt(v));
}

Vec3 Rigidbody::angularVelocity() const {
  return record_ ? physics_detail::toVec3(record_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
  angularVelocity_ = w;
  if (record_) record_->body->setAngularVelocity(physics_detail::toBt(freezeRotation_ ? Vec3{0.0f} : w));
}

void Rigidbody::addForce(Vec3 force) {
  // Without a record there is no body to gather the force, so it is dropped.
  if (record_) record_->body->applyCentralForce(physics_detail::toBt(force));
}

}  // namespace engine
