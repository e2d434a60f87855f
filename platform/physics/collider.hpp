#pragma once
// Colliders: the shapes of a scene object in the physics world (physics_world.hpp).
// A collider on an object with a Rigidbody, or on a descendant without a body of its
// own, moves with that body; any other collider is static and moves only when its
// transform is written (a teleport). Sizes scale with the transform's lossy scale.
//
// A collider takes part while it is enabled on an active object; it joins at the next
// physics step. Switched off, deactivated or destroyed, it leaves at once and sends no
// end events; switched on again it meets its neighbours anew (new begin events).
// Setting changes (centre, size, radius, height) take effect at the next step.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
class Simulation;
struct ColliderRecord;
}  // namespace physics_detail

// A collider's shape in world units, after scaling. Capsules stand along y.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vec3 halfExtents{0.5f};  // box
  float radius = 0.5f;     // sphere, capsule
  float height = 2.0f;     // capsule: total height including both caps
  bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger reports enter/stay/exit and never pushes anything. Changing it makes
  // the collider leave (without end events) and join anew at the next step.
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool on);
  // Offset of the shape's centre from the object's origin, in the object's local units.
  Vec3 center() const { return center_; }
  void setCenter(Vec3 c);

  // The body this collider moves with, or nullptr for a static collider. Settled when
  // the collider joins the world (at a physics step).
  Rigidbody* attachedRigidbody() const;

  // The shape in world units for the given lossy scale of the transform.
  virtual ColliderShape scaledShape(Vec3 lossyScale) const = 0;

 protected:
  Collider() = default;
  Collider(const Collider& other);
  // Subclasses call this after a setting of their shape changed.
  void shapeChanged();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class physics_detail::Simulation;
  Vec3 center_{0.0f};
  bool isTrigger_ = false;
  physics_detail::ColliderRecord* record_ = nullptr;  // owned by the simulation
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3{1.0f}, Vec3 center = Vec3{0.0f});
  BoxCollider(const BoxCollider&) = default;
  Vec3 size() const { return size_; }
  void setSize(Vec3 size);
  ColliderShape scaledShape(Vec3 lossyScale) const override;

 private:
  Vec3 size_;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3{0.0f});
  SphereCollider(const SphereCollider&) = default;
  float radius() const { return radius_; }
  void setRadius(float radius);
  ColliderShape scaledShape(Vec3 lossyScale) const override;

 private:
  float radius_;
};

// A capsule along the object's y axis; height is the total height including the caps.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Vec3 center = Vec3{0.0f});
  CapsuleCollider(const CapsuleCollider&) = default;
  float radius() const { return radius_; }
  float height() const { return height_; }
  void setRadius(float radius);
  void setHeight(float height);
  ColliderShape scaledShape(Vec3 lossyScale) const override;

 private:
  float radius_;
  float height_;
};

}  // namespace engine
