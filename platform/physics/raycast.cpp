/*
 * Finds the nearest collider along a ray by running Bullet's ray test with a callback of its own.
 * needsCollision rejects objects by their combined layers, addSingleResult then judges the single
 * collider that was hit, and raycast turns the winning fraction into distance, point and normal.
 */
#include <algorithm>

#include "platform/physics/simulation.hpp"

namespace engine::physics_detail {
namespace {

// Bounds the ray's end point; an infinite distance times a zero direction component would give
// NaN.
constexpr float kMaxRayLength = 1e5f;

struct NearestHit : btCollisionWorld::RayResultCallback {
  std::uint32_t layerMask;
  bool hitTriggers;
  ColliderRecord* hit = nullptr;
  btVector3 normal{0, 0, 0};

  NearestHit(std::uint32_t mask, bool triggers) : layerMask(mask), hitTriggers(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // A body's group joins the layers of its solid colliders, so this is a coarse test; the exact
    // layer is checked for each hit.
    return (static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & layerMask) != 0;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRecord* c = Simulation::colliderOf(r.m_collisionObject, child);
    // Returning the unchanged fraction leaves the ray as long as before, so a rejected collider
    // does not hide what lies behind it.
    if (!c || !c->collider || !c->inWorld || (c->trigger && !hitTriggers) || !((1u << c->layer) & layerMask) ||
        r.m_hitFraction >= m_closestHitFraction)
      return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    hit = c;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

}  // namespace

std::optional<RaycastHit> Simulation::raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                                              bool hitTriggers) const {
  const float length = glm::length(direction);
  // Written as negations so that NaN is turned away along with zero and negative values.
  if (!(length > 0) || !(maxDistance > 0)) return std::nullopt;
  const float reach = std::min(maxDistance, kMaxRayLength);
  const Vec3 to = origin + direction / length * reach;
  NearestHit callback(layerMask, hitTriggers);
  world_->rayTest(toBt(origin), toBt(to), callback);
  if (!callback.hit) return std::nullopt;
  RaycastHit hit;
  hit.collider = callback.hit->collider;
  hit.gameObject = &hit.collider->gameObject();
  hit.rigidbody = callback.hit->body ? callback.hit->body->rigidbody : nullptr;
  // The fraction is relative to the clamped ray: 0.25 of a reach of 40 is a distance of 10.
  hit.distance = callback.m_closestHitFraction * reach;
  hit.point = origin + direction / length * hit.distance;
  hit.normal = glm::normalize(toVec3(callback.normal));
  return hit;
}

}  // namespace engine::physics_detail
