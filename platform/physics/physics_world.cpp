/*
 * Forwards the public physics calls to the Simulation it owns, which keeps Bullet out of the
 * public header; fixedStep is the call that advances it.
 */
#include "platform/physics/physics_world.hpp"

#include "platform/physics/simulation.hpp"

namespace engine {

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<physics_detail::Simulation>()) {}

// Defined here because the unique_ptr needs the complete Simulation type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::fixedStep(World&, float dt) { simulation_->step(dt); }

Vec3 PhysicsWorld::gravity() const { return simulation_->gravity(); }

void PhysicsWorld::setGravity(Vec3 g) { simulation_->setGravity(g); }

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) { simulation_->setLayerCollision(a, b, collide); }

bool PhysicsWorld::layersCollide(int a, int b) const {
  // Out of range answers false without a log line, whereas setLayerCollision leaves its range
  // check and error message to the simulation.
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
  return simulation_->layersCollide(a, b);
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                std::uint32_t layerMask, bool hitTriggers) const {
  return simulation_->raycast(origin, direction, maxDistance, layerMask, hitTriggers);
}

}  // namespace engine
