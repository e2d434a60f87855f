/*
 * Keeps the settings of box, sphere and capsule shapes and ties a collider to the simulation
 * through record_. The first enable that finds a physics world registers the record; later enables
 * reuse it, disabling takes it out of the world and the destructor releases it. Setters store a
 * value and mark the record dirty, and the simulation then asks scaledShape for the size in world
 * units.
 */
#include "platform/physics/collider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/world.hpp"
#include "platform/physics/simulation.hpp"

namespace engine {

// record_ stays null in the copy, so the copy registers a record of its own when it is enabled.
Collider::Collider(const Collider& other) : Component(other), center_(other.center_), isTrigger_(other.isTrigger_) {}

Collider::~Collider() {
  if (record_) record_->sim->release(*record_);
}

void Collider::onEnable() {
  if (!record_) {
    PhysicsWorld* physics = world().parts().physics;
    if (!physics) return;
    record_ = &physics->simulation().registerCollider(*this);
  }
  record_->sim->enter(*record_);
}

void Collider::onDisable() {
  if (record_) record_->sim->leave(*record_);
}

void Collider::setIsTrigger(bool on) {
  if (on == isTrigger_) return;
  isTrigger_ = on;
  // A trigger and a solid collider live differently in Bullet: leave and join anew.
  if (record_ && record_->wanted) {
    // enter queues nothing while the record is in the world, so leave has to come first.
    record_->sim->leave(*record_);
    record_->sim->enter(*record_);
  }
}

void Collider::setCenter(Vec3 c) {
  center_ = c;
  shapeChanged();
}

void Collider::shapeChanged() {
  if (record_) record_->settingsDirty = true;
}

Rigidbody* Collider::attachedRigidbody() const {
  return record_ && record_->inWorld && record_->body ? record_->body->rigidbody : nullptr;
}

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : size_(size) { setCenter(center); }

void BoxCollider::setSize(Vec3 size) {
  size_ = size;
  shapeChanged();
}

ColliderShape BoxCollider::scaledShape(Vec3 lossyScale) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  // The absolute value makes mirrored scales usable: size (2, 1, 1) at scale (-1, 4, 1) gives half
  // extents (1, 2, 0.5).
  s.halfExtents = glm::abs(size_ * lossyScale) * 0.5f;
  return s;
}

SphereCollider::SphereCollider(float radius, Vec3 center) : radius_(radius) { setCenter(center); }

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

ColliderShape SphereCollider::scaledShape(Vec3 lossyScale) const {
  const Vec3 s = glm::abs(lossyScale);
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  // A sphere stays round, so the largest axis decides: radius 0.5 at scale (1, 3, 2) becomes 1.5.
  shape.radius = std::abs(radius_) * std::max({s.x, s.y, s.z});
  return shape;
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center) : radius_(radius), height_(height) {
  setCenter(center);
}

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

ColliderShape CapsuleCollider::scaledShape(Vec3 lossyScale) const {
  const Vec3 s = glm::abs(lossyScale);
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Capsule;
  shape.radius = std::abs(radius_) * std::max(s.x, s.z);
  // Height follows y alone: radius 0.5 and height 2 at scale (2, 3, 1) give radius 1 and height 6.
  shape.height = std::abs(height_) * s.y;
  return shape;
}

}  // namespace engine
