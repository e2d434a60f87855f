#pragma once
// The physics world over Bullet. The host wires it into the frame loop:
//   world.parts().physics = &physicsWorld;  world.addSystem(physicsWorld);
// Each fixed step (world.hpp, step 2) it
//   1. lets new bodies and colliders join and teleports what was moved by transform,
//   2. advances Bullet by one step of dt,
//   3. writes the poses of dynamic bodies back to their transforms,
//   4. compares this step's touching pairs with the last step's and delivers
//      onCollisionEnter/Stay/Exit and onTriggerEnter/Stay/Exit.
// A pair is tested only when at least one side has a body (kinematic counts) and the
// layer matrix lets its layers meet. Events go to the objects of both colliders and
// to the object owning each body, once per object and pair in a step, and to every
// behaviour of a receiving object (enabled or not) while the object is active. Once
// a handler switches off or hides a collider, nothing more about it is
// delivered. Events come in a reproducible order.
//
// Wire the physics world before colliders are enabled: components without one keep
// their settings and simulate nothing.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "platform/core/frame_system.hpp"
#include "platform/core/math.hpp"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
namespace physics_detail {
class Simulation;
}

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;  // the collider's object
  Rigidbody* rigidbody = nullptr;    // the body it moves with, if any
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0;
};

class PhysicsWorld : public FrameSystem {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr std::uint32_t kAllLayers = 0xffffffffu;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void fixedStep(World& world, float dt) override;

  // World gravity in units per second squared; (0, -9.81, 0) until set.
  Vec3 gravity() const;
  void setGravity(Vec3 g);

  // Whether colliders on layers a and b (0..31) meet; all pairs do until set. Takes
  // effect at once, for touching pairs too (they end). A layer out of range is logged
  // and ignored. A collider reads its object's layer when it joins the world.
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;

  // The nearest collider hit by the ray within maxDistance, on a layer in layerMask.
  // Sees colliders as of the last physics step. Triggers are skipped unless asked for.
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    std::uint32_t layerMask = kAllLayers, bool hitTriggers = false) const;

 private:
  friend class Collider;
  friend class Rigidbody;
  physics_detail::Simulation& simulation() { return *simulation_; }
  std::unique_ptr<physics_detail::Simulation> simulation_;
};

}  // namespace engine
