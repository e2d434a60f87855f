/*
 * Checks how rigid bodies and colliders follow their game objects, and how simulated poses are
 * written back to the transforms. Most tests build a small scene with the PhysicsTest fixture,
 * advance it by frames or by physics steps, then compare positions, velocities and logged contact
 * events. The two kinds of advance differ: frames(n) runs n frames of 1/60 s, while steps(n) runs
 * frames until at least n fixed steps have passed. The lifetime tests at the end build their own
 * worlds, to control which side is destroyed first or to leave physics out.
 */
#include <gtest/gtest.h>

#include <memory>

#include "physics_fixture.hpp"

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, TransformMovesAndVelocityWorkTogether) {
  // The runner: forward by its transform every frame, sideways by velocity.
  GameObject& r = runner({0, 1, 0}, false);
  auto& rb = *r.getComponent<Rigidbody>();
  rb.setVelocity({3, 0, 0});
  // Fixed steps do not line up one to one with frames, so the sideways distance is worked out from
  // the steps that really ran. The forward distance depends on frames alone: 60 times 0.1 is 6.
  const int before = counter.steps;
  for (int i = 0; i < 60; ++i) {
    r.transform().translate({0, 0, 0.1f});
    frames(1);
  }
  const float simulated = static_cast<float>(counter.steps - before) * world.time().fixedDeltaTime;
  EXPECT_NEAR(r.transform().position().z, 6.0f, 1e-4f);
  EXPECT_NEAR(r.transform().position().x, 3 * simulated, 1e-3f);
  EXPECT_NEAR(rb.velocity().x, 3.0f, 1e-4f) << "a teleport keeps the velocity";
  EXPECT_NEAR(r.transform().position().y, 1.0f, 1e-4f);
}

TEST_F(PhysicsTest, ARunnerMovedForwardByItsTransformKeepsItsFloorContact) {
  GameObject& floor = box("floor", {0, -0.5f, 0}, {8, 1, 400});
  auto& floorLog = floor.addComponent<EventLog>();
  GameObject& r = runner({0, kStandingHeight / 2, -150});
  auto& rb = *r.getComponent<Rigidbody>();
  auto& log = r.addComponent<EventLog>();
  // Lets the capsule settle on the floor, so that the enter event and any small correction come
  // before the measured run. The floor reaches from z = -200 to 200, and the run covers 64 units
  // from -150, so the runner stays on it.
  frames(30);
  float z = r.transform().position().z;
  float x = 0;
  for (int i = 0; i < 240; ++i) {
    r.transform().translate({0, 0, 16.0f / 60});
    // Adds the same float in the same order as the transform does, so both round alike and the
    // final position can be compared exactly. Computing 240 * 16 / 60 in one go could differ in
    // the last bits.
    z += 16.0f / 60;
    if (i == 120) rb.setVelocity({20, 0, 0});  // a lane change
    // Sideways speed lasts for the seven frames 120 to 126, about 2.3 units at 20 per second. The
    // check of 1.9 leaves room for how fixed steps fall within those frames.
    if (i == 127) {
      rb.setVelocity({0, rb.velocity().y, 0});
      // Read before the next frame runs, so the exact comparison at the end also shows that no
      // sideways drift follows once the speed is zero.
      x = r.transform().position().x;
    }
    frames(1);
  }
  EXPECT_EQ(log.count("enter:floor"), 1) << "no flicker while sliding along the floor";
  EXPECT_EQ(log.count("exit:floor"), 0);
  EXPECT_EQ(floorLog.count("enter:runner"), 1);
  EXPECT_NEAR(r.transform().position().y, kStandingHeight / 2, 0.05f);
  // The floor pushes straight up: sideways and forward positions stay exact.
  EXPECT_EQ(r.transform().position().z, z);
  EXPECT_GT(x, 1.9f) << "the floor does not brake a sideways move";
  EXPECT_EQ(r.transform().position().x, x);
  EXPECT_EQ(rb.velocity().x, 0.0f);
}

TEST_F(PhysicsTest, ATeleportedStaticColliderIsMetAtItsNewPlace) {
  GameObject& r = runner({0, 0, 0}, false);
  auto& log = r.addComponent<EventLog>();
  GameObject& coin = box("coin", {0, 0, 50}, {0.5f, 0.5f, 0.5f}, true);
  steps(2);
  EXPECT_EQ(log.count("tenter:coin"), 0);

  // The runner has no gravity and does not move, so the events can only come from the coin. Its
  // box overlaps the capsule, which reaches from y = -0.885 to 0.885.
  coin.transform().setPosition({0, 0.5f, 0});  // recycled onto the runner
  steps(2);
  EXPECT_EQ(log.count("tenter:coin"), 1);
  coin.transform().setPosition({0, 0, 80});
  steps(2);
  EXPECT_EQ(log.count("texit:coin"), 1);

  GameObject& parent = world.createObject("pattern");
  parent.transform().setPosition({0, 0, 200});
  coin.transform().setParent(&parent.transform(), false);
  // Puts the coin exactly at its parent, 200 units away. Moving only the parent to the origin then
  // brings it back, so the collider must follow the world position and not just its own local one.
  coin.transform().setLocalPosition({0, 0, 0});
  steps(2);
  parent.transform().setPosition({0, 0, 0});  // moving the parent moves the coin
  steps(2);
  EXPECT_EQ(log.count("tenter:coin"), 2);
}

TEST_F(PhysicsTest, AWeightlessBodyStaysDynamic) {
  GameObject& flier = runner({0, 10, 0}, false);
  auto& rb = *flier.getComponent<Rigidbody>();
  // Zero mass commonly marks a static body in physics engines, so it needs its own handling here.
  // The body has to cover about 5 units in one second.
  rb.setMass(0);
  rb.setVelocity({0, 0, 5});
  frames(60);
  EXPECT_NEAR(flier.transform().position().z, 5.0f, 0.2f) << "it keeps moving under its velocity";
  EXPECT_NEAR(flier.transform().position().y, 10.0f, 1e-4f);

  rb.setMass(1);
  rb.setUseGravity(true);
  rb.setVelocity({0, 0, 0});
  // Half a second of normal gravity gives a speed of about -4.9, so -3 leaves a wide margin.
  frames(30);
  EXPECT_LT(rb.velocity().y, -3.0f) << "with gravity back on it falls";
}

TEST_F(PhysicsTest, AForceActsDuringTheNextStep) {
  GameObject& r = runner({0, 0, 0}, false);
  auto& rb = *r.getComponent<Rigidbody>();
  rb.setMass(2);
  // The force is added after the body has been stepped once, so it acts on a body already in the
  // simulation.
  steps(1);
  rb.addForce({10, 0, 0});
  // One step gives 10 / 2 * fixedDeltaTime. The second step is there to catch a force that is not
  // cleared, which would double the speed.
  steps(2);
  EXPECT_NEAR(rb.velocity().x, 10.0f / 2 * world.time().fixedDeltaTime, 1e-5f) << "for one step only";
}

TEST_F(PhysicsTest, GravityIsSettableAndPerBody) {
  EXPECT_NEAR(physics.gravity().y, -9.81f, 1e-6f);
  GameObject& a = runner({0, 100, 0});
  GameObject& b = runner({5, 100, 0}, false);
  physics.setGravity({0, -40, 0});
  // Fifty steps of 0.02 s make one second, so the falling body reaches about -40. The body with
  // gravity switched off must not move at all.
  steps(50);
  EXPECT_NEAR(a.getComponent<Rigidbody>()->velocity().y, -40.0f, 0.5f);
  EXPECT_EQ(b.getComponent<Rigidbody>()->velocity().y, 0.0f);
  EXPECT_EQ(b.transform().position().y, 100.0f);
}

TEST_F(PhysicsTest, FreezeRotationKeepsTheBodyUpright) {
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen);
    // Each pass builds its own world and simulation, so the runner and ledge of the first pass
    // cannot touch those of the second.
    World w;
    PhysicsWorld p;
    w.parts().physics = &p;
    w.addSystem(p);
    GameObject& ledge = w.createObject("ledge");
    ledge.addComponent<BoxCollider>(Vec3{2, 1, 2});
    GameObject& r = w.createObject("runner");
    // The ledge ends at x = 1, so the capsule's centre lies past the edge while part of its 0.46
    // radius still lands on it. That off-centre support tips a free body over.
    r.transform().setPosition({1.1f, 2, 0});  // half over the edge
    r.addComponent<Rigidbody>().setFreezeRotation(frozen);
    r.addComponent<CapsuleCollider>(kRunnerRadius, kStandingHeight);
    for (int i = 0; i < 60; ++i) w.frame(1.0 / 60);
    const float tilt = glm::degrees(glm::angle(r.transform().rotation()));
    if (frozen)
      EXPECT_EQ(tilt, 0.0f);
    else
      EXPECT_GT(tilt, 5.0f) << "the pose written back includes the rotation";
  }
}

TEST_F(PhysicsTest, ABodyAndColliderAddedAtRunTimeJoin) {
  // The speed boost's debris: a body on the root, a box on its first child, switched
  // off at first.
  GameObject& floor = box("floor", {0, -0.5f, 0}, {40, 1, 40});
  auto& floorLog = floor.addComponent<EventLog>();
  GameObject& debris = world.createObject("tauchet1(Clone)");
  debris.transform().setPosition({0, 1, 0});
  GameObject& part = world.createObject("part", &debris.transform());
  auto& partLog = part.addComponent<EventLog>();
  auto& debrisLog = debris.addComponent<EventLog>();
  frames(2);

  auto& rb = debris.addComponent<Rigidbody>();
  auto& collider = part.addComponent<BoxCollider>(Vec3{1, 1, 1});
  // Switched off before any frame has run, so the body starts with no shape. It must still move:
  // ten frames at speed 3 give about 0.5 units.
  collider.setEnabled(false);
  rb.setVelocity({0, 5, 3});
  frames(10);
  EXPECT_GT(debris.transform().position().z, 0.3f) << "the new body moves at once";
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);

  // From here the box belongs to the body on its parent. Contact events name the object that holds
  // the collider, so the floor logs "part", while both the part and the body's owner are told
  // about the floor.
  collider.setEnabled(true);
  frames(120);
  EXPECT_EQ(collider.attachedRigidbody(), &rb);
  EXPECT_EQ(floorLog.count("enter:part"), 1);
  EXPECT_EQ(partLog.count("enter:floor"), 1);
  EXPECT_EQ(debrisLog.count("enter:floor"), 1) << "the body's owner hears about its child's contacts";
  EXPECT_NEAR(debris.transform().position().y, 0.5f, 0.05f) << "it rests on the floor";
}

TEST_F(PhysicsTest, AColliderOnAnObjectThatGetsABodyMovesWithIt) {
  GameObject& crate = box("crate", {0, 5, 0}, {1, 1, 1});
  steps(2);
  EXPECT_EQ(crate.getComponent<BoxCollider>()->attachedRigidbody(), nullptr);
  auto& rb = crate.addComponent<Rigidbody>();
  steps(10);
  EXPECT_EQ(crate.getComponent<BoxCollider>()->attachedRigidbody(), &rb);
  EXPECT_LT(crate.transform().position().y, 5.0f);

  // Destroys only the body component; the crate and its collider stay.
  world.destroy(rb);
  frames(1);
  // The height is read after the frame in which the removal takes place, so only movement after
  // that would count.
  const float y = crate.transform().position().y;
  steps(5);
  EXPECT_EQ(crate.transform().position().y, y) << "without its body it is static again";
  EXPECT_EQ(crate.getComponent<BoxCollider>()->attachedRigidbody(), nullptr);
}

TEST_F(PhysicsTest, InstantiatedCopiesGetTheirOwnBodies) {
  GameObject& floor = box("floor", {0, -0.5f, 0}, {40, 1, 40});
  auto& floorLog = floor.addComponent<EventLog>();
  GameObject& tmpl = world.createTemplate("debris");
  auto& body = tmpl.addComponent<Rigidbody>();
  body.setMass(3);
  // Set on the template, so copy a hanging at y = 3 shows that the setting was copied along with
  // the mass.
  body.setUseGravity(false);
  tmpl.addComponent<SphereCollider>(0.5f);
  GameObject& a = world.instantiate(tmpl, {-2, 3, 0}, Quat{1, 0, 0, 0});
  GameObject& b = world.instantiate(tmpl, {2, 3, 0}, Quat{1, 0, 0, 0});
  EXPECT_EQ(a.getComponent<Rigidbody>()->mass(), 3.0f);
  // Unhindered, this copy would be at y = -2 after a second. The single floor contact shows that
  // it landed and that neither the other copy nor the template touched the floor.
  b.getComponent<Rigidbody>()->setVelocity({0, -5, 0});
  frames(60);
  EXPECT_NEAR(a.transform().position().y, 3.0f, 1e-4f);
  EXPECT_LT(b.transform().position().y, 1.0f) << "it stopped at the floor";
  EXPECT_EQ(floorLog.count("enter:debris(Clone)"), 1);
}

TEST_F(PhysicsTest, RunTimeShapeChangesAndScaleTakeEffectAtTheNextStep) {
  GameObject& floor = box("floor", {0, -0.5f, 0}, {40, 1, 40});
  floor.transform().setLocalScale({1, 2, 1});  // top now at y = 0.5
  GameObject& r = runner({0, 3, 0});
  frames(90);
  EXPECT_NEAR(r.transform().position().y, 0.5f + kStandingHeight / 2, 0.05f);

  auto& capsule = *r.getComponent<CapsuleCollider>();
  capsule.setHeight(kLowHeight);
  // The bottom moves from 0.885 below the origin to 0.45 + 0.5 = 0.95, slightly into the floor, so
  // the simulation has to lift the body.
  capsule.setCenter(kLowCenter);
  frames(60);
  // The low capsule's bottom sits 0.95 below the origin.
  EXPECT_NEAR(r.transform().position().y, 0.5f + 0.95f, 0.05f);
  // Scaling doubles both the centre offset and the height, so the bottom lies 0.9 + 1.0 = 1.9
  // below the origin and the body is pushed up again.
  r.transform().setLocalScale({1, 2, 1});
  frames(60);
  EXPECT_NEAR(r.transform().position().y, 0.5f + 1.9f, 0.05f) << "the capsule scales with its transform";
}

TEST_F(PhysicsTest, DragSlowsABody) {
  GameObject& r = runner({0, 0, 0}, false);
  auto& rb = *r.getComponent<Rigidbody>();
  rb.setDrag(2);
  rb.setVelocity({10, 0, 0});
  // One second at drag 2 leaves roughly 10 / e^2, about 1.35. The bounds are wide so they do not
  // depend on the exact damping formula.
  steps(50);
  EXPECT_LT(rb.velocity().x, 10.0f * 0.5f);
  EXPECT_GT(rb.velocity().x, 0.0f);
  // The refused value is logged on purpose, so echo is off to keep the message out of the test
  // output.
  engine::log().setEcho(false);
  rb.setDrag(-1);
  EXPECT_TRUE(engine::log().contains("drag -1 ignored"));
  EXPECT_EQ(rb.drag(), 2.0f);
  engine::log().setEcho(true);
}

TEST(PhysicsLifetime, EitherSideMayGoFirst) {
  for (bool physicsFirst : {false, true}) {
    // Held by pointers so that each pass can choose which side is destroyed first; local objects
    // would fix the order.
    auto physics = std::make_unique<PhysicsWorld>();
    auto world = std::make_unique<World>();
    world->parts().physics = physics.get();
    world->addSystem(*physics);
    GameObject& o = world->createObject("thing");
    o.addComponent<Rigidbody>();
    o.addComponent<SphereCollider>();
    world->createObject("floor").addComponent<BoxCollider>(Vec3{10, 1, 10});
    for (int i = 0; i < 10; ++i) world->frame(1.0 / 60);
    ASSERT_TRUE(physics->raycast({0, 20, 0}, {0, -1, 0})) << "the colliders are in the simulation when a side goes";
    // Refers into the world, so it may be used after physics has gone but not after world.reset().
    const Collider& collider = *o.getComponent<Collider>();
    EXPECT_EQ(collider.attachedRigidbody(), o.getComponent<Rigidbody>());
    if (physicsFirst) {
      physics.reset();
      // The world keeps a plain pointer to the simulation, so it is cleared before the world
      // itself is torn down.
      world->parts().physics = nullptr;
      EXPECT_EQ(collider.attachedRigidbody(), nullptr) << "the simulation let go of its bodies as it went";
    }
    world.reset();
    physics.reset();
  }
}

// The velocity must be held by the component itself, since there is no simulated body to ask.
TEST(PhysicsLifetime, ComponentsWithoutAPhysicsWorldKeepTheirSettings) {
  World world;
  GameObject& o = world.createObject("thing");
  auto& rb = o.addComponent<Rigidbody>();
  rb.setVelocity({1, 2, 3});
  o.addComponent<BoxCollider>(Vec3{2, 2, 2});
  world.frame(1.0 / 60);
  EXPECT_EQ(rb.velocity(), Vec3(1, 2, 3));
  EXPECT_EQ(o.getComponent<BoxCollider>()->attachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace engine::testing
