/*
 * Runs the physics step on Bullet and keeps scene transforms and Bullet objects in agreement.
 * Components hold records; enter queues a record, and step lets the queue join, copies transform
 * changes in, applies drag, advances Bullet, writes dynamic poses back and hands the manifolds to
 * the contact tracker. A solid collider under a body becomes a child of that body's compound
 * shape; static colliders and triggers get collision objects of their own. Version numbers on the
 * records tell outside transform writes from the simulation's own. Leaving takes effect at once,
 * while joining waits for the next step.
 */
#include "platform/physics/simulation.hpp"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/physics/rigidbody.hpp"

namespace engine::physics_detail {
namespace {

constexpr float kMinimumSize = 1e-4f;      // shapes never collapse to nothing
constexpr float kBoxMargin = 0.04f;        // Bullet's default, kept inside the box
constexpr float kBoundsSlack = 0.02f;      // Bullet's contact breaking threshold
constexpr float kNormalSnap = 0.05f;       // about 3 degrees

// Static-static pairs are never tested, and a body never meets its own triggers.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // Both sides must accept each other. For a body the bits join the layers of all its solids, so
    // a pair let through here may still hold children that must not meet; childLayersMeet sorts
    // those out.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const BodyRecord* a = Simulation::bodyOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const BodyRecord* b = Simulation::bodyOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    // bodyOf gives null for a static collider and the carrying body for a trigger riding one, so
    // two statics compare null with null, and two triggers on one body are kept apart as well.
    return (a || b) && a != b;
  }
};

// The layer matrix for single colliders inside a body's compound shape.
bool childLayersMeet(const btCollisionShape* s0, const btCollisionShape* s1) {
  // The user pointers are set in updateShape; a shape without one lets the pair pass.
  const auto* a = static_cast<const ColliderRecord*>(s0->getUserPointer());
  const auto* b = static_cast<const ColliderRecord*>(s1->getUserPointer());
  return !a || !b || a->sim->layersCollide(a->layer, b->layer);
}

// Bullet's normals on flat faces come out tilted (by 1e-2 and more on long boxes
// while a body is teleported along them), which makes a body on a floor creep
// sideways. Snapped to the axis, it keeps its sideways position exactly, as lane
// changes that wait for an exact lane need.
bool snapNormal(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*, int,
                int) {
  btVector3& n = p.m_normalWorldOnB;
  const int axis = n.closestAxis();
  btVector3 snapped(0, 0, 0);
  snapped[axis] = n[axis] > 0 ? 1.0f : -1.0f;
  // The limit is on the difference vector: (0.02, 0.9998, 0) is about 0.02 off and becomes (0, 1,
  // 0), while (0.1, 0.995, 0) is about 0.1 off and stays. The axes are the world's, so a slope of
  // less than about 3 degrees acts as level ground.
  if ((n - snapped).length2() < kNormalSnap * kNormalSnap) n = snapped;
  return false;  // Bullet ignores the answer
}

btTransform poseOf(const Transform& t) { return btTransform(toBt(t.rotation()), toBt(t.position())); }

// Bullet drops a compound child's contact as soon as the exact bounds part, and a
// resting contact's distance is slightly positive: a little slack keeps it touching.
template <class Shape>
struct Slack final : Shape {
  using Shape::Shape;
  // Only the bounds grow; the shape used for the contact itself keeps its exact size.
  void getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const override {
    Shape::getAabb(t, aabbMin, aabbMax);
    const btVector3 slack(kBoundsSlack, kBoundsSlack, kBoundsSlack);
    aabbMin -= slack;
    aabbMax += slack;
  }
};

std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& s) {
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      auto box = std::make_unique<Slack<btBoxShape>>(toBt(s.halfExtents));
      const float smallest = std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
      if (smallest < kBoxMargin) box->setMargin(smallest * 0.5f);  // thin boxes keep their size
      return box;
    }
    case ColliderShape::Kind::Sphere:
      return std::make_unique<Slack<btSphereShape>>(s.radius);
    // Radius 0.5 and height 2 leave a cylinder of 1. Radius 1 and height 1 would leave -1, so the
    // part is clamped to 0 and the capsule becomes a sphere of radius 1.
    case ColliderShape::Kind::Capsule:
      // Bullet's capsule takes the cylinder part between the caps.
      return std::make_unique<Slack<btCapsuleShape>>(s.radius, std::max(0.0f, s.height - 2 * s.radius));
  }
  return nullptr;
}

ColliderShape sanitized(ColliderShape s) {
  // A zero scale on one axis would otherwise make a flat shape; negative sizes lose their sign.
  s.halfExtents = glm::max(glm::abs(s.halfExtents), Vec3{kMinimumSize});
  s.radius = std::max(std::abs(s.radius), kMinimumSize);
  s.height = std::max(std::abs(s.height), kMinimumSize);
  return s;
}

int asFilter(std::uint32_t bits) { return static_cast<int>(bits); }

// Recomputed poses differ in the last bits; only a real change is worth a rebuild.
bool nearlySame(const btTransform& a, const btTransform& b) {
  // Compared with squared lengths, so this allows a difference of 1e-5 in the origin and in each
  // row of the basis.
  constexpr float kTolerance = 1e-10f;
  if ((a.getOrigin() - b.getOrigin()).length2() > kTolerance) return false;
  for (int row = 0; row < 3; ++row)
    if ((a.getBasis()[row] - b.getBasis()[row]).length2() > kTolerance) return false;
  return true;
}

}  // namespace

Simulation::Simulation() {
  filter_ = std::make_unique<PairFilter>();
  // Bullet stores the bare pointer, so filter_ has to live as long as the pair cache uses it.
  broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &config_);
  world_->setGravity(btVector3(0, -9.81f, 0));
  // Only moving objects get new bounds each step; statics are updated when teleported.
  world_->setForceUpdateAllAabbs(false);
  layerMasks_.fill(PhysicsWorld::kAllLayers);
  // These callbacks are globals in Bullet, shared by all simulations; childLayersMeet therefore
  // finds the right layer matrix through the record's sim.
  gCompoundChildShapePairCallback = childLayersMeet;
  gCompoundCompoundChildShapePairCallback = childLayersMeet;
  gContactAddedCallback = snapNormal;  // called for bodies, which carry the custom material flag
}

Simulation::~Simulation() {
  // Bullet's world holds plain pointers to objects that the records own, so they are taken out
  // before the records are freed.
  for (BodyRecord* b : bodies_) world_->removeRigidBody(b->body.get());
  for (ColliderRecord* c : statics_) world_->removeCollisionObject(c->object.get());
  for (ColliderRecord* c : riders_) world_->removeCollisionObject(c->object.get());
  // Components may outlive the simulation; with record_ cleared, their destructors and setters no
  // longer reach for it.
  for (auto& r : colliderRegistry_)
    if (r->collider) r->collider->record_ = nullptr;
  for (auto& r : bodyRegistry_)
    if (r->rigidbody) r->rigidbody->record_ = nullptr;
}

// ---- records ---------------------------------------------------------------

ColliderRecord& Simulation::registerCollider(Collider& c) {
  auto r = std::make_unique<ColliderRecord>();
  r->sim = this;
  r->collider = &c;
  r->transform = &c.transform();
  r->id = nextId_++;
  r->registrySlot = colliderRegistry_.size();
  // The registry holds pointers, so a record's address stays the same as the vector grows. The
  // component, the queues and Bullet's user pointers rely on that.
  colliderRegistry_.push_back(std::move(r));
  return *colliderRegistry_.back();
}

BodyRecord& Simulation::registerBody(Rigidbody& rb) {
  auto r = std::make_unique<BodyRecord>();
  r->sim = this;
  r->rigidbody = &rb;
  r->transform = &rb.transform();
  r->id = nextId_++;
  r->compound = std::make_unique<btCompoundShape>(false);
  // Bullet treats mass 0 as static, so even a weightless body starts with the minimum mass.
  btRigidBody::btRigidBodyConstructionInfo info(std::max(rb.mass_, Rigidbody::kMinimumMass), nullptr,
                                                r->compound.get());
  info.m_friction = 0;
  info.m_rollingFriction = 0;
  info.m_restitution = 0;
  r->body = std::make_unique<btRigidBody>(info);
  r->body->setUserPointer(r.get());
  r->body->setCollisionFlags(r->body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  // Carries over velocities that were set before the body was registered.
  r->body->setLinearVelocity(toBt(rb.velocity_));
  r->body->setAngularVelocity(toBt(rb.angularVelocity_));
  r->registrySlot = bodyRegistry_.size();
  bodyRegistry_.push_back(std::move(r));
  applyBodySettings(*bodyRegistry_.back());
  return *bodyRegistry_.back();
}

void Simulation::enter(ColliderRecord& c) {
  c.wanted = true;
  // A record that leaves while queued stays in the queue with wanted cleared. Entering again just
  // sets wanted, so it is never queued twice.
  if (c.inWorld || c.queued) return;
  c.queued = true;
  colliderQueue_.push_back(&c);
}

void Simulation::leave(ColliderRecord& c) {
  c.wanted = false;
  if (c.inWorld) detach(c);
}

void Simulation::release(ColliderRecord& c) {
  leave(c);
  // From here on live() is false for the record, so events still waiting for delivery skip it.
  c.collider = nullptr;
  // The queue holds plain pointers, and the record may be freed at the end of this call.
  std::erase(colliderQueue_, &c);
  std::unique_ptr<ColliderRecord> owned = takeFrom(colliderRegistry_, c);
  // Events being delivered may still point at it.
  if (contacts_.delivering()) deadColliders_.push_back(std::move(owned));
}

void Simulation::enter(BodyRecord& b) {
  b.wanted = true;
  if (b.inWorld || b.queued) return;
  b.queued = true;
  bodyQueue_.push_back(&b);
}

void Simulation::leave(BodyRecord& b) {
  b.wanted = false;
  if (!b.inWorld) return;
  // Its colliders stay: at the next step they join as static, or with a body above.
  std::vector<ColliderRecord*> riding = b.solids;
  // Works on a copy because detach erases from solids and riders.
  riding.insert(riding.end(), b.riders.begin(), b.riders.end());
  for (ColliderRecord* c : riding) {
    detach(*c);
    if (c->wanted) enter(*c);
  }
  // The body goes last: while inWorld is set, detaching a solid can remove and add it again in
  // rebuildCompound.
  world_->removeRigidBody(b.body.get());
  removeFrom(bodies_, b);
  b.inWorld = false;
}

void Simulation::release(BodyRecord& b) {
  // Must run before rigidbody is cleared, since detaching solids ends in applyBodySettings, which
  // reads the component.
  leave(b);
  b.rigidbody = nullptr;
  std::erase(bodyQueue_, &b);
  std::unique_ptr<BodyRecord> owned = takeFrom(bodyRegistry_, b);
  if (contacts_.delivering()) deadBodies_.push_back(std::move(owned));
}

void Simulation::bodySettingsChanged(BodyRecord& b) { applyBodySettings(b); }

BodyRecord* Simulation::bodyOf(const btCollisionObject* o) {
  // The user pointer has two meanings: a BodyRecord on rigid bodies, a ColliderRecord on other
  // collision objects. The upcast decides which cast is right.
  if (const btRigidBody* rb = btRigidBody::upcast(o)) return static_cast<BodyRecord*>(rb->getUserPointer());
  return static_cast<ColliderRecord*>(o->getUserPointer())->body;
}

ColliderRecord* Simulation::colliderOf(const btCollisionObject* o, int childIndex) {
  if (const btRigidBody* rb = btRigidBody::upcast(o)) {
    const auto* b = static_cast<const BodyRecord*>(rb->getUserPointer());
    // Child i of the compound is solids[i], an order rebuildCompound sets up. An index outside the
    // list, such as -1 for no child, gives null.
    if (childIndex < 0 || childIndex >= static_cast<int>(b->solids.size())) return nullptr;
    return b->solids[static_cast<std::size_t>(childIndex)];
  }
  return static_cast<ColliderRecord*>(o->getUserPointer());
}

// ---- joining and leaving -----------------------------------------------------

void Simulation::joinQueued() {
  // Bodies first, so that colliders joining now find the body they move with.
  for (std::size_t i = 0; i < bodyQueue_.size(); ++i) {
    BodyRecord& b = *bodyQueue_[i];
    b.queued = false;
    if (b.wanted && !b.inWorld) joinBody(b);
  }
  bodyQueue_.clear();
  // Runs after the bodies because adopt, called from joinBody, can put further colliders into this
  // queue.
  for (std::size_t i = 0; i < colliderQueue_.size(); ++i) {
    ColliderRecord& c = *colliderQueue_[i];
    c.queued = false;
    if (c.wanted && !c.inWorld) joinCollider(c);
  }
  colliderQueue_.clear();
}

void Simulation::joinBody(BodyRecord& b) {
  Transform& t = *b.transform;
  b.body->setCenterOfMassTransform(poseOf(t));
  b.version = t.version();
  b.group = 0;
  // Group and mask 0 let the body meet nothing yet; rebuildCompound gives it real ones when its
  // first solid joins.
  world_->addRigidBody(b.body.get(), 0, 0);
  b.inWorld = true;
  b.listSlot = bodies_.size();
  bodies_.push_back(&b);
  applyBodySettings(b);
  // Colliders already in the world as statics, or moving with a body higher up, are handed over to
  // this one.
  adopt(b, t);
}

void Simulation::adopt(BodyRecord& b, Transform& t) {
  GameObject& o = t.gameObject();
  if (&o != &b.rigidbody->gameObject()) {
    const Rigidbody* own = o.getComponent<Rigidbody>();
    // Tests wanted, not inWorld, because the other body may still be waiting in the queue and will
    // adopt its subtree when it joins.
    if (own && own->record_ && own->record_->wanted) return;  // that body takes its own subtree
  }
  for (Collider* c : o.getComponents<Collider>()) {
    ColliderRecord* r = c->record_;
    // Colliders not in the world need no handover; ownerFor finds their body when they join.
    if (!r || !r->inWorld || r->body == &b) continue;
    detach(*r);
    enter(*r);
  }
  for (Transform* child : t.children()) adopt(b, *child);
}

BodyRecord* Simulation::ownerFor(const Collider& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    const Rigidbody* rb = t->gameObject().getComponent<Rigidbody>();
    // A body that is disabled or not yet joined is passed over, so the search goes on to a body
    // further up.
    if (rb && rb->record_ && rb->record_->inWorld) return rb->record_;
  }
  return nullptr;
}

void Simulation::joinCollider(ColliderRecord& c) {
  const GameObject& o = c.collider->gameObject();
  // Trigger state and layer are copied for the whole stay in the world. detach depends on this
  // copy to know where the collider was put, even after the component's own flag has changed.
  c.trigger = c.collider->isTrigger();
  c.layer = o.layer();
  if (c.layer < 0 || c.layer >= PhysicsWorld::kLayerCount) {
    log().error(fmt::format("physics: object {} has layer {}, outside 0..31; using layer 0", o.name(), c.layer));
    c.layer = 0;
  }
  // Keeps a replaced shape alive until the object below points to the new one.
  std::unique_ptr<btCollisionShape> retired;
  updateShape(c, retired);
  c.version = c.transform->version();
  c.body = ownerFor(*c.collider);
  c.inWorld = true;
  // A solid under a body gets no collision object; it lives as a child of the compound and is
  // simulated with the body.
  if (c.body && !c.trigger) {
    c.body->solids.push_back(&c);
    rebuildCompound(*c.body);
    return;
  }
  if (!c.object) {
    c.object = std::make_unique<btCollisionObject>();
    c.object->setUserPointer(&c);
  }
  c.object->setCollisionShape(c.shape.get());
  // A trigger riding a body is moved by code on each step, which Bullet calls kinematic.
  int flags = c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  c.object->setCollisionFlags(flags);
  c.object->setWorldTransform(worldPose(c));
  addObject(c);
  auto& list = c.body ? riders_ : statics_;
  c.listSlot = list.size();
  list.push_back(&c);
  if (c.body) c.body->riders.push_back(&c);
}

void Simulation::addObject(ColliderRecord& c) {
  const std::uint32_t group = groupOf(c);
  world_->addCollisionObject(c.object.get(), asFilter(group), asFilter(maskOf(group)));
  // Statics do not fall asleep by themselves; riders must never sleep.
  c.object->forceActivationState(c.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void Simulation::detach(ColliderRecord& c) {
  // Without this the next step would find the pair missing and send an end event.
  contacts_.forget(c);
  BodyRecord* b = c.body;
  c.inWorld = false;
  c.body = nullptr;
  if (b && !c.trigger) {
    // The indices of later solids shift down by one, so the compound is rebuilt to match. The
    // collider keeps its shape for the next join.
    std::erase(b->solids, &c);
    rebuildCompound(*b);
    return;
  }
  world_->removeCollisionObject(c.object.get());
  removeFrom(b ? riders_ : statics_, c);
  if (b) std::erase(b->riders, &c);
}

// ---- bodies ------------------------------------------------------------------

void Simulation::rebuildCompound(BodyRecord& b) {
  btCompoundShape& shape = *b.compound;
  while (shape.getNumChildShapes() > 0) shape.removeChildShapeByIndex(shape.getNumChildShapes() - 1);
  std::uint32_t group = 0;
  for (ColliderRecord* c : b.solids) {
    shape.addChildShape(localPose(b, *c), c->shape.get());
    // The body's group is the union of its solids' groups, which is why the broadphase can test it
    // only coarsely.
    group |= groupOf(*c);
  }
  shape.recalculateLocalAabb();
  if (b.inWorld && group != b.group) {
    // Bullet looks for new pairs only when a proxy is added or moves far.
    b.group = group;
    // Removing and adding the body again makes Bullet apply the new group and mask to its pairs.
    world_->removeRigidBody(b.body.get());
    world_->addRigidBody(b.body.get(), asFilter(group), asFilter(maskOf(group)));
  } else if (b.inWorld) {
    world_->updateSingleAabb(b.body.get());
  }
  applyBodySettings(b);  // the inertia follows the shape
}

void Simulation::applyBodySettings(BodyRecord& b) {
  const Rigidbody& rb = *b.rigidbody;
  btRigidBody& body = *b.body;
  const btVector3 zero(0, 0, 0);
  if (rb.isKinematic_) {
    // Mass 0 gives Bullet an inverse mass of 0, so contacts and forces cannot push a kinematic
    // body.
    body.setMassProps(0, zero);
  } else {
    const float mass = std::max(rb.mass_, Rigidbody::kMinimumMass);
    btVector3 inertia = zero;
    // An empty compound has no bounds to derive an inertia from; the zero then means that torques
    // do not turn the body.
    if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
  }
  // After setMassProps, which marks a mass of 0 static: a kinematic body is not static.
  int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (rb.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  // setMassProps changes the local inertia; this carries it over to world axes for the current
  // rotation.
  body.updateInertiaTensor();
  body.setAngularFactor(rb.freezeRotation_ ? 0.0f : 1.0f);
  if (rb.freezeRotation_) body.setAngularVelocity(zero);
  if (rb.useGravity_ && !rb.isKinematic_) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    // Bullet turns this acceleration into a force with the body's mass, so it comes after
    // setMassProps.
    body.setGravity(world_->getGravity());
  } else {
    // The flag keeps a later change of world gravity from overwriting the zero set here.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(zero);
  }
  // A sleeping body ignores velocity changes and a sleeping kinematic body stops moving.
  body.forceActivationState(DISABLE_DEACTIVATION);
}

// ---- shapes and poses ----------------------------------------------------------

btTransform Simulation::worldPose(const ColliderRecord& c) const {
  const Transform& t = *c.transform;
  // Scale affects the centre through transformPoint and the size through scaledShape; the Bullet
  // transform itself carries none.
  return btTransform(toBt(t.rotation()), toBt(t.transformPoint(c.collider->center())));
}

btTransform Simulation::localPose(const BodyRecord& b, const ColliderRecord& c) const {
  // With an unrotated body at (10, 0, 0) and a collider centre at (10, 1, 0), the child sits at
  // (0, 1, 0).
  return poseOf(*b.transform).inverseTimes(worldPose(c));
}

bool Simulation::updateShape(ColliderRecord& c, std::unique_ptr<btCollisionShape>& retired) {
  const ColliderShape s = sanitized(c.collider->scaledShape(c.transform->lossyScale()));
  c.settingsDirty = false;
  // Returns true just when a new shape was built. A transform that moved without changing its
  // scale keeps its shape.
  if (c.shape && s == c.built) return false;
  // The caller receives the old shape because Bullet may still point to it; it must stay alive
  // until the new one is in place.
  retired = std::move(c.shape);
  c.shape = makeShape(s);
  c.shape->setUserPointer(&c);
  c.built = s;
  return true;
}

void Simulation::syncPoses() {
  for (BodyRecord* b : bodies_) syncBody(*b);
  for (ColliderRecord* c : statics_) {
    const Transform& t = *c->transform;
    if (!c->settingsDirty && t.version() == c->version) continue;
    c->version = t.version();
    std::unique_ptr<btCollisionShape> retired;
    // Repoints the object while retired still holds the old shape, which is freed at the end of
    // this scope.
    if (updateShape(*c, retired)) c->object->setCollisionShape(c->shape.get());
    c->object->setWorldTransform(worldPose(*c));
    // Sleeping statics keep their old bounds unless told.
    world_->updateSingleAabb(c->object.get());
  }
  for (ColliderRecord* c : riders_) {
    const Transform& t = *c->transform;
    if (c->settingsDirty || t.version() != c->version) {
      c->version = t.version();
      std::unique_ptr<btCollisionShape> retired;
      if (updateShape(*c, retired)) c->object->setCollisionShape(c->shape.get());
    }
    c->object->setWorldTransform(worldPose(*c));  // follows its body every step
  }
}

void Simulation::syncBody(BodyRecord& b) {
  const Transform& t = *b.transform;
  // writeBack stores the version after its own write, so a difference here means that other code
  // moved the transform.
  if (t.version() != b.version) {
    // A teleport: the pose changes, the velocity stays.
    b.body->setCenterOfMassTransform(poseOf(t));
    b.version = t.version();
  }
  bool reshaped = false;
  bool moved = false;
  retired_.clear();
  for (std::size_t i = 0; i < b.solids.size(); ++i) {
    ColliderRecord& c = *b.solids[i];
    const std::uint32_t v = c.transform->version();
    if (!c.settingsDirty && v == c.version) continue;
    c.version = v;
    std::unique_ptr<btCollisionShape> old;
    if (updateShape(c, old)) {
      reshaped = true;
      // The compound still refers to the old shape until rebuildCompound below.
      retired_.push_back(std::move(old));
      continue;
    }
    const btTransform local = localPose(b, c);
    const int child = static_cast<int>(i);
    if (!nearlySame(local, b.compound->getChildTransform(child))) {
      // Passing false puts off the bounds, which are recomputed once after the loop instead of
      // once per child.
      b.compound->updateChildTransform(child, local, false);
      moved = true;
    }
  }
  if (reshaped) {
    // The rebuild reads each child's pose anew, so it covers children that merely moved too.
    rebuildCompound(b);
  } else if (moved) {
    b.compound->recalculateLocalAabb();
    applyBodySettings(b);
  }
  retired_.clear();  // nothing refers to the old shapes any more
}

void Simulation::applyDrag(float dt) {
  for (BodyRecord* b : bodies_) {
    const Rigidbody& rb = *b->rigidbody;
    // Velocity 10 with drag 2 and dt 0.5 becomes 10 / 2 = 5. Dividing slows the body without ever
    // reversing it, however large the drag.
    if (rb.drag_ > 0 && !rb.isKinematic_) b->body->setLinearVelocity(b->body->getLinearVelocity() / (1 + rb.drag_ * dt));
  }
}

void Simulation::writeBack() {
  for (BodyRecord* b : bodies_) {
    const Rigidbody& rb = *b->rigidbody;
    // A kinematic body takes its pose from the transform, so there is nothing to write back.
    if (rb.isKinematic_) continue;
    Transform& t = *b->transform;
    const btTransform& pose = b->body->getWorldTransform();
    // A frozen body keeps the rotation it was given, free of round-off.
    if (rb.freezeRotation_)
      t.setPosition(toVec3(pose.getOrigin()));
    else
      t.setPositionAndRotation(toVec3(pose.getOrigin()), toQuat(pose.getRotation()));
    // Marks the write as the simulation's own; otherwise the next syncBody would treat it as a
    // teleport.
    b->version = t.version();
    // Solids moved along with the body, so their versions are brought up to date too. One with
    // changed settings is left for syncBody.
    for (ColliderRecord* c : b->solids)
      if (!c->settingsDirty) c->version = c->transform->version();
  }
}

// ---- the step --------------------------------------------------------------------

void Simulation::step(float dt) {
  // Zero, negative and NaN steps do nothing, and queued records go on waiting.
  if (!(dt > 0)) return;
  joinQueued();
  syncPoses();
  applyDrag(dt);
  world_->stepSimulation(dt, 0);  // exactly one step of dt, no interpolation
  // Runs before delivery, so handlers see the transforms of the finished step.
  writeBack();
  contacts_.collect(dispatcher_);
  contacts_.deliver();
  // Delivery is over, and forget has already taken the pairs of colliders that left out of the
  // list kept for the next step.
  deadColliders_.clear();
  deadBodies_.clear();
}

// ---- gravity, layers, queries ------------------------------------------------------

Vec3 Simulation::gravity() const { return toVec3(world_->getGravity()); }

void Simulation::setGravity(Vec3 g) {
  world_->setGravity(toBt(g));  // bodies that use gravity follow
}

std::uint32_t Simulation::maskOf(std::uint32_t group) const {
  std::uint32_t mask = 0;
  for (int layer = 0; layer < PhysicsWorld::kLayerCount; ++layer)
    if ((group >> layer) & 1u) mask |= layerMasks_[layer];
  return mask;
}

void Simulation::setLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a >= PhysicsWorld::kLayerCount || b < 0 || b >= PhysicsWorld::kLayerCount) {
    log().error(fmt::format("physics: layer collision {} / {} ignored: layers are 0..31", a, b));
    return;
  }
  const auto set = [collide](std::uint32_t& row, int bit) {
    // For bit 3 this sets or clears the value 8. Both rows are written below, which keeps the
    // matrix symmetric.
    row = collide ? row | (1u << bit) : row & ~(1u << bit);
  };
  set(layerMasks_[a], b);
  set(layerMasks_[b], a);
  // Everything in the world is filtered anew (Bullet keeps pairs it once let through).
  for (BodyRecord* body : bodies_) {
    // Removal drops the object's pairs with their manifolds, so a pair that is now barred is
    // missing at the next collect and ends there.
    world_->removeRigidBody(body->body.get());
    world_->addRigidBody(body->body.get(), asFilter(body->group), asFilter(maskOf(body->group)));
    applyBodySettings(*body);
  }
  for (auto* list : {&statics_, &riders_})
    for (ColliderRecord* c : *list) {
      world_->removeCollisionObject(c->object.get());
      // Works out the mask again from the rows changed above.
      addObject(*c);
    }
}

}  // namespace engine::physics_detail
