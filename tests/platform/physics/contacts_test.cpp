/*
 * Builds small physics scenes, advances them at 1/60 s a frame, and checks which contact and
 * trigger events reach which behaviours, where bodies end up and what rays hit. Most tests make
 * objects with the fixture's box and runner, put an EventLog on each side, and compare counts of
 * strings such as "enter:floor", where the name is that of the other side. Counts are exact
 * wherever a repeated or missing event would be a fault. Two tests loop over variants with a World
 * and PhysicsWorld of their own, so nothing carries over between rounds.
 */
#include <gtest/gtest.h>

#include "physics_fixture.hpp"

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, CapsuleLandsOnABoxAndRests) {
  GameObject& floor = box("floor", {0, 0, 0}, {10, 1, 10});
  auto& floorLog = floor.addComponent<EventLog>();
  GameObject& r = runner({0, 3, 0});
  auto& runnerLog = r.addComponent<EventLog>();
  // A second log on the same object, switched off before the first frame, so it shows whether
  // contact events skip disabled behaviours.
  auto& sleeping = r.addComponent<EventLog>();
  sleeping.setEnabled(false);

  frames(120);
  // The floor is 1 high and centred on y 0, so its top is at 0.5. Half of the 1.77 capsule is
  // 0.885, which puts the resting centre at 1.385.
  const float restingY = 0.5f + kStandingHeight / 2;
  EXPECT_NEAR(r.transform().position().y, restingY, 0.05f) << "the pose is written back";
  EXPECT_NEAR(glm::length(r.getComponent<Rigidbody>()->velocity()), 0.0f, 0.05f);
  EXPECT_EQ(runnerLog.count("enter:floor"), 1);
  EXPECT_EQ(floorLog.count("enter:runner"), 1);
  EXPECT_EQ(runnerLog.count("exit:floor"), 0);
  EXPECT_EQ(sleeping.count("enter:floor"), 1) << "disabled behaviours are told too";

  // Stay events overwrite the last collision too, so this describes the settled contact and not
  // the first impact.
  const Collision& c = runnerLog.last;
  EXPECT_EQ(c.gameObject, &floor);
  EXPECT_EQ(c.collider, floor.getComponent<BoxCollider>());
  // The other side's rigidbody is null here because the floor has a collider but no body. The
  // floor's own log does get the runner's body.
  EXPECT_EQ(c.rigidbody, nullptr);
  EXPECT_NEAR(c.point.y, 0.5f, 0.05f);
  EXPECT_NEAR(c.normal.y, 1.0f, 0.01f) << "the normal points from the floor toward the runner";
  EXPECT_EQ(floorLog.last.rigidbody, r.getComponent<Rigidbody>());
  // Each side is handed the same contact with the normal turned toward itself, hence +1 for the
  // runner and -1 for the floor.
  EXPECT_NEAR(floorLog.last.normal.y, -1.0f, 0.01f);

  // Stays are compared with the counted physics steps and not with the 30 frames, so the check
  // does not need one step per frame.
  const int staysBefore = runnerLog.count("stay:floor");
  const int stepsBefore = counter.steps;
  frames(30);
  EXPECT_EQ(runnerLog.count("stay:floor") - staysBefore, counter.steps - stepsBefore) << "one stay per step";
  EXPECT_EQ(floorLog.count("stay:runner"), runnerLog.count("stay:floor"));
}

TEST_F(PhysicsTest, SidewaysVelocityPassesThroughATrigger) {
  // The gate spans x 2.75 to 3.25. With a radius of 0.46 the capsule overlaps it from about x 2.29
  // to 3.71, which at speed 10 lasts some 0.14 s, long enough for stay events.
  GameObject& gate = box("gate", {3, 1, 0}, {0.5f, 2, 2}, true);
  auto& gateLog = gate.addComponent<EventLog>();
  // Gravity is off, so the runner keeps its height and there is no floor to add events to its log.
  GameObject& r = runner({0, 1, 0}, false);
  auto& runnerLog = r.addComponent<EventLog>();
  r.getComponent<Rigidbody>()->setVelocity({10, 0, 0});

  frames(60);
  EXPECT_GT(r.transform().position().x, 5.0f) << "a trigger does not push";
  EXPECT_EQ(runnerLog.count("tenter:gate"), 1);
  EXPECT_EQ(runnerLog.count("texit:gate"), 1);
  EXPECT_GT(runnerLog.count("tstay:gate"), 0);
  EXPECT_EQ(gateLog.count("tenter:runner"), 1);
  EXPECT_EQ(gateLog.count("texit:runner"), 1);
  // The first and last entries pin the order: no stay may come before the enter or after the exit.
  EXPECT_EQ(runnerLog.events.front(), "tenter:gate");
  EXPECT_EQ(runnerLog.events.back(), "texit:gate");
}

TEST_F(PhysicsTest, ATriggerOnAChildReportsToItsObjectTheBodyOwnerAndTheOtherSide) {
  // The coin spans y 1.75 to 2.25. The capsule's top is at 0.885, while the sensor is centred on y
  // 2, so only the sensor can reach the coin.
  GameObject& coin = box("coin", {3, 2, 0}, {0.5f, 0.5f, 0.5f}, true);
  auto& coinLog = coin.addComponent<EventLog>();
  GameObject& r = runner({0, 0, 0}, false);
  auto& runnerLog = r.addComponent<EventLog>();
  GameObject& sensor = world.createObject("sensor", &r.transform());
  sensor.transform().setLocalPosition({0, 2, 0});
  sensor.addComponent<SphereCollider>(0.3f).setIsTrigger(true);
  auto& sensorLog = sensor.addComponent<EventLog>();
  r.getComponent<Rigidbody>()->setVelocity({10, 0, 0});

  frames(60);
  // The sensor has no Rigidbody of its own; its collider belongs to the body on the parent, which
  // is why the runner hears of the coin as well.
  EXPECT_EQ(sensor.getComponent<SphereCollider>()->attachedRigidbody(), r.getComponent<Rigidbody>());
  for (auto* log : {&runnerLog, &sensorLog}) {
    EXPECT_EQ(log->count("tenter:coin"), 1);
    EXPECT_EQ(log->count("texit:coin"), 1);
  }
  EXPECT_EQ(coinLog.count("tenter:sensor"), 1) << "the other side is the sensor's collider";
  EXPECT_EQ(coinLog.count("texit:sensor"), 1);
  EXPECT_EQ(coinLog.count("tenter:runner"), 0) << "the capsule passes below the coin";
  EXPECT_NEAR(sensor.transform().position().x, r.transform().position().x, 1e-4f) << "the child rides along";
}

// The roll: the low capsule passes under a bar that the standing one hits, also when
// the shape changes while the runner moves forward by its transform.
TEST_F(PhysicsTest, TheLowCapsulePassesUnderABarThatTheStandingOneHits) {
  struct Case {
    bool roll;
    bool hits;
  };
  // The bar's underside is at 1.6 - 0.3 = 1.3. Standing at y 1, the capsule reaches 1.885 and hits
  // it. The low capsule is centred at 1 - 0.45 = 0.55 and reaches only 1.05, so it passes.
  for (const Case& k : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(k.roll ? "rolling" : "standing");
    World w;
    PhysicsWorld p;
    w.parts().physics = &p;
    w.addSystem(p);
    GameObject& bar = w.createObject("bar");
    bar.transform().setPosition({0, 1.6f, 3});
    bar.addComponent<BoxCollider>(Vec3{6, 0.6f, 0.4f});
    GameObject& r = w.createObject("runner");
    r.transform().setPosition({0, 1, 0});
    auto& rb = r.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setFreezeRotation(true);
    auto& capsule = r.addComponent<CapsuleCollider>(kRunnerRadius, kStandingHeight);
    auto& log = r.addComponent<EventLog>();
    // One frame runs with the standing shape first, so the roll changes a collider that is already
    // in the running world.
    w.frame(1.0 / 60);
    if (k.roll) {
      capsule.setHeight(kLowHeight);
      capsule.setCenter(kLowCenter);
    }
    for (int i = 0; i < 90; ++i) {
      // Moves 0.1 a frame, 9 units in all, which is well past the bar at z 3 when nothing is in
      // the way. The transform is moved directly, without a velocity.
      r.transform().translate({0, 0, 6.0f / 60});
      w.frame(1.0 / 60);
    }
    // Tested as more than zero, since a runner that is pushed into the bar again each frame may
    // touch it more than once.
    EXPECT_EQ(log.count("enter:bar") > 0, k.hits);
    if (!k.hits) {
      EXPECT_GT(r.transform().position().z, 5.0f);
      EXPECT_NEAR(r.transform().position().y, 1.0f, 1e-4f) << "nothing touched it";
    }
  }
}

TEST_F(PhysicsTest, AKinematicBodyMeetsStaticColliders) {
  GameObject& wall = box("wall", {0, 0, 5}, {2, 2, 0.5f});
  GameObject& coin = box("coin", {0, 0, 10}, {0.5f, 0.5f, 0.5f}, true);
  auto& wallLog = wall.addComponent<EventLog>();
  auto& coinLog = coin.addComponent<EventLog>();

  GameObject& sweeper = world.createObject("sweeper");
  sweeper.addComponent<Rigidbody>().setIsKinematic(true);
  // A trigger on a kinematic body: it reports overlaps with static colliders, solid ones included,
  // but as trigger events.
  sweeper.addComponent<BoxCollider>(Vec3{1, 1, 1}).setIsTrigger(true);
  auto& sweeperLog = sweeper.addComponent<EventLog>();
  GameObject& pusher = world.createObject("pusher");
  pusher.transform().setPosition({0, 0, 12});
  pusher.addComponent<Rigidbody>().setIsKinematic(true);
  pusher.addComponent<BoxCollider>();

  // Each object travels 60 * 0.25 = 15 units. The sweeper overlaps the wall while its centre is
  // within 0.75 of z 5, a stretch of 1.5 or about six moves, so it cannot jump over the wall
  // between frames.
  for (int i = 0; i < 60; ++i) {
    sweeper.transform().translate({0, 0, 0.25f});
    pusher.transform().translate({0, 0, -0.25f});
    frames(1);
  }
  EXPECT_EQ(sweeperLog.count("tenter:wall"), 1);
  EXPECT_EQ(sweeperLog.count("tenter:coin"), 1);
  EXPECT_EQ(sweeperLog.count("texit:coin"), 1);
  EXPECT_EQ(coinLog.count("tenter:sweeper"), 1);
  EXPECT_EQ(wallLog.count("enter:pusher"), 1) << "a solid kinematic body collides with statics";
  EXPECT_EQ(wallLog.count("exit:pusher"), 1);
  // The wall is solid but the sweeper is a trigger, and one trigger in the pair is enough to rule
  // out collision events.
  EXPECT_EQ(wallLog.count("enter:sweeper"), 0);
  // Starting at 12 and moving 15 back gives -3, the exact path, although it went straight through
  // the wall.
  EXPECT_NEAR(pusher.transform().position().z, -3.0f, 1e-3f) << "a kinematic body is not pushed";
  EXPECT_EQ(coinLog.count("tenter:wall"), 0) << "static pairs are never tested";
}

TEST_F(PhysicsTest, TheLayerMatrixSuppressesPairs) {
  box("shown", {0, 0, 0}, {1, 1, 1}, true);
  GameObject& hidden = box("hidden", {0, 0, 0}, {1, 1, 1}, true);
  hidden.setLayer(9);
  GameObject& r = runner({0, 0, 0}, false);
  r.setLayer(8);
  auto& log = r.addComponent<EventLog>();
  physics.setLayerCollision(8, 9, false);
  // Asked with the layers the other way round, because the setting must hold for both orders of
  // the pair.
  EXPECT_FALSE(physics.layersCollide(9, 8));
  EXPECT_TRUE(physics.layersCollide(8, 0));

  steps(3);
  EXPECT_EQ(log.count("tenter:shown"), 1);
  EXPECT_EQ(log.count("tenter:hidden"), 0);

  physics.setLayerCollision(8, 9, true);
  steps(2);
  EXPECT_EQ(log.count("tenter:hidden"), 1) << "a changed matrix applies to pairs already overlapping";
  EXPECT_EQ(log.count("tenter:shown"), 1) << "pairs that still meet go on";
  physics.setLayerCollision(8, 9, false);
  steps(2);
  // Suppressing a pair through the matrix does send an exit, unlike a collider that leaves the
  // world by being switched off, deactivated or destroyed.
  EXPECT_EQ(log.count("texit:hidden"), 1);
}

TEST_F(PhysicsTest, TheLayerMatrixAppliesToEachColliderOfABody) {
  // The head (layer 9) of a body (layer 8) passes through a wall (layer 10) that
  // heads are set not to meet.
  for (bool meet : {true, false}) {
    SCOPED_TRACE(meet);
    World w;
    PhysicsWorld p;
    w.parts().physics = &p;
    w.addSystem(p);
    // Only the head's layer is set against the wall's. The runner's own layer 8 still meets layer
    // 10, so the result shows that the collider's layer counts and not that of the body's object.
    p.setLayerCollision(9, 10, meet);
    GameObject& wall = w.createObject("wall");
    wall.setLayer(10);
    // The wall spans y 1.5 to 2.5, above the capsule's top at 0.885, so only the head at y 2 can
    // hit it.
    wall.transform().setPosition({0, 2, 3});
    wall.addComponent<BoxCollider>(Vec3{4, 1, 0.5f});
    GameObject& r = w.createObject("runner");
    r.setLayer(8);
    auto& rb = r.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setFreezeRotation(true);
    r.addComponent<CapsuleCollider>(kRunnerRadius, kStandingHeight);
    auto& log = r.addComponent<EventLog>();
    GameObject& head = w.createObject("head", &r.transform());
    head.setLayer(9);
    head.transform().setLocalPosition({0, 2, 0});
    head.addComponent<BoxCollider>(Vec3{0.5f, 0.5f, 0.5f});
    rb.setVelocity({0, 0, 4});
    for (int i = 0; i < 90; ++i) w.frame(1.0 / 60);
    EXPECT_EQ(log.count("enter:wall"), meet ? 1 : 0);
    // Unhindered, the body covers 4 * 1.5 = 6 units and ends past z 4. When the layers meet, the
    // head stops against the wall's near face at 2.75.
    EXPECT_EQ(r.transform().position().z > 4.0f, !meet);
  }
}

TEST_F(PhysicsTest, ALayerOutOfRangeIsRefusedWithALogLine) {
  // Echo is off so the expected message stays out of the test output, and the log is cleared so
  // that an older line cannot satisfy the check below.
  engine::log().setEcho(false);
  engine::log().clear();
  physics.setLayerCollision(3, 32, false);
  EXPECT_TRUE(engine::log().contains("layer collision 3 / 32 ignored"));
  // Layer 31 is the last valid one. It must be untouched by the refused 32, and so must its pair
  // with 3.
  EXPECT_TRUE(physics.layersCollide(3, 31));
  EXPECT_FALSE(physics.layersCollide(-1, 0));
  // The log is shared by the whole program, so echo is put back for the tests that follow.
  engine::log().setEcho(true);
}

// Leaving the world (switched off, hidden, destroyed) sends no end events; coming
// back is a new begin.
TEST_F(PhysicsTest, ACollidersLeavingSendsNoEndEventsAndComingBackBeginsAgain) {
  enum class Way { SwitchOff, Deactivate, Destroy };
  // The rounds share the fixture's world, so each one destroys its zone and runner before the next
  // makes new ones with the same names.
  for (Way way : {Way::SwitchOff, Way::Deactivate, Way::Destroy}) {
    SCOPED_TRACE(static_cast<int>(way));
    GameObject& zone = box("zone", {0, 0, 0}, {4, 4, 4}, true);
    auto& zoneLog = zone.addComponent<EventLog>();
    GameObject& r = runner({0, 0, 0}, false);
    auto& log = r.addComponent<EventLog>();
    steps(2);
    ASSERT_EQ(log.count("tenter:zone"), 1);

    auto& collider = *zone.getComponent<BoxCollider>();
    if (way == Way::SwitchOff) collider.setEnabled(false);
    if (way == Way::Deactivate) zone.setActive(false);
    if (way == Way::Destroy) world.destroy(zone);
    steps(3);
    EXPECT_EQ(log.count("texit:zone"), 0);
    // After a destroy the zone and its log must not be touched again, so this branch only looks
    // the object up by name.
    if (way == Way::Destroy) {
      EXPECT_EQ(world.find("zone"), nullptr);
    } else {
      EXPECT_EQ(zoneLog.count("texit:runner"), 0);
      if (way == Way::SwitchOff) collider.setEnabled(true);
      if (way == Way::Deactivate) zone.setActive(true);
      steps(2);
      // Two in total: the first meeting and the one after coming back. The runner never moved, so
      // only the return can have caused the second.
      EXPECT_EQ(log.count("tenter:zone"), 2);
      EXPECT_EQ(zoneLog.count("tenter:runner"), 2);
      // Off and on again between two steps is still a new meeting.
      if (way == Way::SwitchOff) {
        collider.setEnabled(false);
        collider.setEnabled(true);
      } else {
        zone.setActive(false);
        zone.setActive(true);
      }
      // A single step must notice the off and on even though the overlap looks the same before and
      // after. The enter count goes to 3 and there is still no exit.
      steps(1);
      EXPECT_EQ(log.count("tenter:zone"), 3);
      EXPECT_EQ(log.count("texit:zone"), 0);
      world.destroy(zone);
    }
    world.destroy(r);
    frames(1);
  }
}

TEST_F(PhysicsTest, AHandlerThatHidesTheOtherSideVoidsTheRestOfItsEvents) {
  // The runner's capsule and its sensor both reach the coin in the same step; the
  // first handler hides it, so the coin is taken once.
  struct Collector : Behaviour {
    int taken = 0;
    void onTriggerEnter(Collider& other) override {
      ++taken;
      // Deactivates the coin in the middle of event delivery. If the remaining events for the coin
      // were still sent, the sensor's overlap would call this handler again and taken would be 2.
      other.gameObject().setActive(false);
    }
  };
  GameObject& coin = box("coin", {0, 0, 0}, {1, 1, 1}, true);
  GameObject& r = runner({0, 0, 0}, false);
  // No local position is set, so the sensor sits at the runner's centre and both colliders overlap
  // the coin from the first step.
  GameObject& sensor = world.createObject("sensor", &r.transform());
  sensor.addComponent<SphereCollider>(0.5f).setIsTrigger(true);
  auto& collector = r.addComponent<Collector>();
  steps(2);
  EXPECT_EQ(collector.taken, 1);
  EXPECT_FALSE(coin.activeInHierarchy());
}

TEST_F(PhysicsTest, ACompoundBodyReportsOncePerPairAndToEachColliderObject) {
  GameObject& floor = box("floor", {0, 0, 0}, {10, 1, 10});
  auto& floorLog = floor.addComponent<EventLog>();
  GameObject& r = runner({0, 0.5f + kStandingHeight / 2, 0});
  auto& runnerLog = r.addComponent<EventLog>();
  GameObject& foot = world.createObject("foot", &r.transform());
  // The foot's centre is at 1.385 - 0.885 + 0.2 = 0.7 and its half height is 0.2, so its underside
  // lies at 0.5, level with the floor's top and the bottom of the capsule.
  foot.transform().setLocalPosition({0.6f, -kStandingHeight / 2 + 0.2f, 0});
  foot.addComponent<BoxCollider>(Vec3{0.4f, 0.4f, 0.4f});
  auto& footLog = foot.addComponent<EventLog>();

  steps(10);
  EXPECT_EQ(runnerLog.count("enter:floor"), 1) << "capsule and foot touch the floor: one pair";
  // Either collider may stand for the body in the floor's event, so the two names are summed:
  // exactly one enter, whichever it is.
  EXPECT_EQ(floorLog.count("enter:runner") + floorLog.count("enter:foot"), 1);
  const int stays = runnerLog.count("stay:floor");
  steps(5);
  // Stays also count once per step for the whole body; a count per collider would give up to 10
  // here.
  EXPECT_EQ(runnerLog.count("stay:floor") - stays, 5);
  // At most one, since the foot hears of the pair only if its collider is the one reported.
  EXPECT_LE(footLog.count("enter:floor"), 1);
}

TEST_F(PhysicsTest, ASolidChildColliderReportsToItselfItsBodyAndTheOtherSide) {
  // Placed at y 1.5 to 2.5, the wall clears the capsule, whose top is at 0.885, and meets only the
  // head.
  GameObject& wall = box("wall", {0, 2, 3}, {4, 1, 0.5f});
  auto& wallLog = wall.addComponent<EventLog>();
  GameObject& r = runner({0, 0, 0}, false);
  auto& runnerLog = r.addComponent<EventLog>();
  GameObject& head = world.createObject("head", &r.transform());
  head.transform().setLocalPosition({0, 2, 0});
  head.addComponent<BoxCollider>(Vec3{0.5f, 0.5f, 0.5f});
  auto& headLog = head.addComponent<EventLog>();
  r.getComponent<Rigidbody>()->setVelocity({0, 0, 4});

  frames(60);
  EXPECT_EQ(headLog.count("enter:wall"), 1);
  EXPECT_EQ(runnerLog.count("enter:wall"), 1);
  EXPECT_EQ(wallLog.count("enter:head"), 1) << "the other collider is the head";
  // The head has no body of its own, so the wall is given the runner's, while the object named is
  // the head.
  EXPECT_EQ(wallLog.last.rigidbody, r.getComponent<Rigidbody>());
  // At speed 4 the body would reach z 4 in one second. The wall's near face at 2.75 and the head's
  // half depth of 0.25 hold it near 2.5.
  EXPECT_LT(r.transform().position().z, 3.0f) << "the head stops the body";
}

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOnTheAskedLayers) {
  GameObject& near = box("near", {0, 0, 5}, {2, 2, 1});
  near.setLayer(3);
  box("far", {0, 0, 10}, {2, 2, 1});
  // A trigger in front of both solid boxes: rays must pass through it unless they ask for
  // triggers.
  box("ghost", {0, 0, 2}, {2, 2, 1}, true);
  steps(1);

  auto hit = physics.raycast({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, &near);
  // The box is 1 deep and centred on z 5, so its near face is at 4.5, and the normal there points
  // back at the origin of the ray.
  EXPECT_NEAR(hit->distance, 4.5f, 0.01f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 0.01f);
  // The mask has one bit per layer. Clearing bit 3 makes the ray ignore the near box and go on to
  // the far one.
  hit = physics.raycast({0, 0, 0}, {0, 0, 1}, 100, ~(1u << 3));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject->name(), "far");
  hit = physics.raycast({0, 0, 0}, {0, 0, 1}, 100, PhysicsWorld::kAllLayers, true);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject->name(), "ghost");
  // A length of 3 ends before the face at 4.5, and the trigger at 1.5 does not count.
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 3));
  // A direction of zero length must give no hit, although it cannot be normalized.
  EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 0}, 100));
}

}  // namespace
}  // namespace engine::testing
