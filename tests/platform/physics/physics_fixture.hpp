#pragma once
// A world with physics wired in, the runner's capsule, and a behaviour that records
// every contact and trigger event it is handed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/frame_system.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"

namespace engine::testing {

inline constexpr float kRunnerRadius = 0.46f;
inline constexpr float kStandingHeight = 1.77f;
inline constexpr float kLowHeight = 1.0f;
inline constexpr Vec3 kLowCenter{0, -0.45f, 0};

// Records events as "kind:other object" and keeps the last collision.
struct EventLog : Behaviour {
  std::vector<std::string> events;
  Collision last;

  int count(const std::string& entry) const {
    int n = 0;
    for (const auto& e : events) n += e == entry;
    return n;
  }
  void onCollisionEnter(const Collision& c) override { record("enter", c); }
  void onCollisionStay(const Collision& c) override { record("stay", c); }
  void onCollisionExit(const Collision& c) override { record("exit", c); }
  void onTriggerEnter(Collider& other) override { events.push_back("tenter:" + other.gameObject().name()); }
  void onTriggerStay(Collider& other) override { events.push_back("tstay:" + other.gameObject().name()); }
  void onTriggerExit(Collider& other) override { events.push_back("texit:" + other.gameObject().name()); }

 private:
  void record(const char* kind, const Collision& c) {
    events.push_back(std::string(kind) + ":" + c.gameObject->name());
    last = c;
  }
};

// Counts physics steps (added after the physics world, so it sees each step end).
struct StepCounter : FrameSystem {
  int steps = 0;
  void fixedStep(World&, float) override { ++steps; }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    world.parts().physics = &physics;
    world.addSystem(physics);
    world.addSystem(counter);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(1.0 / 60);
  }
  // Frames until at least n more physics steps have run.
  void steps(int n) {
    const int until = counter.steps + n;
    while (counter.steps < until) world.frame(1.0 / 60);
  }

  // A static box collider object.
  GameObject& box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
    GameObject& o = world.createObject(name);
    o.transform().setPosition(position);
    o.addComponent<BoxCollider>(size).setIsTrigger(trigger);
    return o;
  }

  // The runner: a dynamic body with the standing capsule, upright.
  GameObject& runner(Vec3 position, bool gravity = true) {
    GameObject& o = world.createObject("runner");
    o.transform().setPosition(position);
    Rigidbody& rb = o.addComponent<Rigidbody>();
    rb.setFreezeRotation(true);
    rb.setUseGravity(gravity);
    o.addComponent<CapsuleCollider>(kRunnerRadius, kStandingHeight);
    return o;
  }

  PhysicsWorld physics;
  StepCounter counter;
  World world;
};

}  // namespace engine::testing
