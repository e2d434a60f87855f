#pragma once
// A physics body on a scene object. Dynamic bodies are moved by the simulation and
// write their pose back to the transform after each physics step; a transform write
// teleports the body before the next step and keeps its velocity, so code may move a
// body forward by its transform while velocity moves it sideways. Kinematic bodies
// move only by their transform and are never pushed.
//
// The body's shape is its colliders: those on its object and on descendants without a
// body of their own (collider.hpp). A body without colliders still moves; a disabled
// Rigidbody is no body, and its colliders turn static. Contacts are frictionless and
// do not bounce. The body turns about its object's origin.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace engine {

namespace physics_detail {
class Simulation;
struct BodyRecord;
}  // namespace physics_detail

class Rigidbody : public Component {
 public:
  // Below this a mass counts as weightless; the body stays dynamic.
  static constexpr float kMinimumMass = 1e-3f;

  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);  // settings only, not the velocity
  ~Rigidbody() override;

  // Mass in kilograms; 0 means weightless (a tiny positive mass), never static.
  float mass() const { return mass_; }
  void setMass(float kilograms);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool on);
  // Stops rotation about all three axes.
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool on);
  // Linear drag per second: velocity shrinks by 1 / (1 + drag * dt) each step.
  float drag() const { return drag_; }
  void setDrag(float drag);

  // World units per second; may be set at any time, also before the body joins.
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  // Radians per second about world axes.
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 w);
  // A force in newtons, applied during the next physics step.
  void addForce(Vec3 force);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class physics_detail::Simulation;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool freezeRotation_ = false;
  Vec3 velocity_{0.0f};         // used until the simulation holds the body
  Vec3 angularVelocity_{0.0f};
  physics_detail::BodyRecord* record_ = nullptr;  // owned by the simulation
};

}  // namespace engine
