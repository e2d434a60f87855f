#pragma once
// Private to platform/physics (it brings in Bullet): the simulation behind
// PhysicsWorld, and the records that tie components to Bullet objects.
//
// Records are owned by the simulation and outlive neither it nor their component:
// whichever goes first unlinks the other. Components join at the next step (their
// ownership is settled then, bodies first); they leave at once.

// Bullet's inline vector code trips GCC's flow warnings in our builds; they are Bullet's.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <btBulletDynamicsCommon.h>
#pragma GCC diagnostic pop

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/block_pool.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contacts.hpp"
#include "platform/physics/physics_world.hpp"

namespace engine {
class Transform;
}

namespace engine::physics_detail {

struct BodyRecord;
class Simulation;

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 toVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat toQuat(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

struct ColliderRecord {
  // Colliders join and leave with every instantiated item: records reuse their storage.
  static void* operator new(std::size_t size) { return takeBlock(size); }
  static void operator delete(void* p, std::size_t size) noexcept { giveBlock(p, size); }

  Simulation* sim = nullptr;
  Collider* collider = nullptr;  // null once the component is gone
  Transform* transform = nullptr;  // its object's, kept at hand for the per-step checks
  std::uint64_t id = 0;          // creation order: keeps event order reproducible
  BodyRecord* body = nullptr;    // the body it moves with while in the world; null: static
  bool wanted = false;           // the component is live
  bool inWorld = false;
  bool queued = false;           // waiting to join at the next step
  bool settingsDirty = true;     // centre or shape changed: refresh before the next step
  bool trigger = false;          // as it joined
  int layer = 0;                 // as it joined
  std::uint32_t version = 0;     // transform version last synced
  ColliderShape built;           // the scaled shape last built
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // own object: static, or a trigger riding a body
  std::size_t registrySlot = 0;
  std::size_t listSlot = 0;  // in statics_ or riders_
};

struct BodyRecord {
  Simulation* sim = nullptr;
  Rigidbody* rigidbody = nullptr;  // null once the component is gone
  Transform* transform = nullptr;
  std::uint64_t id = 0;
  bool wanted = false;
  bool inWorld = false;
  bool queued = false;
  std::uint32_t version = 0;
  std::uint32_t group = 0;  // layer bits of its solid colliders, as filtered now
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderRecord*> solids;  // compound child i is solids[i]
  std::vector<ColliderRecord*> riders;  // triggers moving with this body
  std::size_t registrySlot = 0;
  std::size_t listSlot = 0;  // in bodies_
};

class Simulation {
 public:
  Simulation();
  ~Simulation();
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  // Component side. register* is called once, on the component's first onEnable.
  ColliderRecord& registerCollider(Collider& c);
  BodyRecord& registerBody(Rigidbody& rb);
  void enter(ColliderRecord& r);  // joins at the next step
  void leave(ColliderRecord& r);  // leaves now, without end events
  void release(ColliderRecord& r);  // the component is being destroyed
  void enter(BodyRecord& r);
  void leave(BodyRecord& r);
  void release(BodyRecord& r);
  void bodySettingsChanged(BodyRecord& r);  // mass, gravity, freeze, kinematic

  void step(float dt);

  Vec3 gravity() const;
  void setGravity(Vec3 g);
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const { return (layerMasks_[a] >> b) & 1u; }
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                                    bool hitTriggers) const;

  // The body a broadphase proxy belongs to (null: static), and the collider behind a
  // manifold side (childIndex picks a compound child).
  static BodyRecord* bodyOf(const btCollisionObject* o);
  static ColliderRecord* colliderOf(const btCollisionObject* o, int childIndex);

 private:
  void joinQueued();
  void joinBody(BodyRecord& b);
  void adopt(BodyRecord& b, Transform& t);
  BodyRecord* ownerFor(const Collider& c) const;
  void joinCollider(ColliderRecord& c);
  void addObject(ColliderRecord& c);
  void detach(ColliderRecord& c);
  void rebuildCompound(BodyRecord& b);
  void applyBodySettings(BodyRecord& b);
  btTransform worldPose(const ColliderRecord& c) const;
  btTransform localPose(const BodyRecord& b, const ColliderRecord& c) const;
  // Builds c's shape anew when its scaled form changed; the shape it replaces goes to
  // retired, for the caller to keep until nothing in Bullet refers to it.
  bool updateShape(ColliderRecord& c, std::unique_ptr<btCollisionShape>& retired);
  void syncPoses();
  void syncBody(BodyRecord& b);
  void applyDrag(float dt);
  void writeBack();
  std::uint32_t groupOf(const ColliderRecord& c) const { return 1u << c.layer; }
  std::uint32_t maskOf(std::uint32_t group) const;

  template <class R>
  static void removeFrom(std::vector<R*>& list, R& r) {
    list[r.listSlot] = list.back();
    list[r.listSlot]->listSlot = r.listSlot;
    list.pop_back();
  }
  template <class R>
  static std::unique_ptr<R> takeFrom(std::vector<std::unique_ptr<R>>& registry, R& r) {
    std::unique_ptr<R> owned = std::move(registry[r.registrySlot]);
    if (r.registrySlot + 1 != registry.size()) {
      registry[r.registrySlot] = std::move(registry.back());
      registry[r.registrySlot]->registrySlot = r.registrySlot;
    }
    registry.pop_back();
    return owned;
  }

  // Pools for a world of this size (under 20 touching pairs at a time), not Bullet's 4,096
  // manifolds and algorithms, some 4 MB written through at start. A pool that runs
  // out takes from the heap.
  static btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }
  btDefaultCollisionConfiguration config_{poolSizes()};
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::array<std::uint32_t, PhysicsWorld::kLayerCount> layerMasks_;
  std::uint64_t nextId_ = 1;

  std::vector<std::unique_ptr<ColliderRecord>> colliderRegistry_;
  std::vector<std::unique_ptr<BodyRecord>> bodyRegistry_;
  std::vector<ColliderRecord*> statics_;  // static colliders in the world
  std::vector<ColliderRecord*> riders_;   // triggers riding a body, in the world
  std::vector<BodyRecord*> bodies_;       // bodies in the world
  std::vector<ColliderRecord*> colliderQueue_;
  std::vector<BodyRecord*> bodyQueue_;
  // Records released while events are out: freed once delivery ends.
  std::vector<std::unique_ptr<ColliderRecord>> deadColliders_;
  std::vector<std::unique_ptr<BodyRecord>> deadBodies_;
  std::vector<std::unique_ptr<btCollisionShape>> retired_;

  ContactTracker contacts_;
};

}  // namespace engine::physics_detail
