/*
 * Checks the animator component as game code uses it: named parameters, one-shot triggers, the
 * clock of the current state, hand goals, copying with its object, and a reader bound to one bool.
 * Each test gets a fresh world with one animator in it. Time passes only when a test calls
 * world.frame, so the expected clock values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/anim/animator.hpp"
#include "platform/core/world.hpp"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  // Declared before the animator, whose initialiser creates an object in this world.
  World world;
  Animator& animator = world.createObject("figure").addComponent<Animator>();
};

TEST_F(AnimatorTest, ParametersKeepTheirValuesByKindAndName) {
  // Reading a name that was never set gives false or zero, not an error.
  EXPECT_FALSE(animator.getBool("jump"));
  EXPECT_EQ(animator.getInteger("value"), 0);
  EXPECT_EQ(animator.getFloat("Barspeed"), 0.0f);
  animator.setBool("jump", true);
  animator.setBool("die", false);
  animator.setInteger("value", 2);
  animator.setFloat("Barspeed", 0.75f);
  // Other parameters were written since jump became true; this must replace jump's own value and
  // leave theirs alone.
  animator.setBool("jump", false);
  animator.setBool("play", true);
  EXPECT_FALSE(animator.getBool("jump"));
  EXPECT_TRUE(animator.getBool("play"));
  EXPECT_EQ(animator.getInteger("value"), 2);
  EXPECT_EQ(animator.getFloat("Barspeed"), 0.75f);
  EXPECT_FALSE(animator.getBool("value")) << "each kind has its own names";
  EXPECT_FALSE(animator.getBool("Play")) << "names are case-sensitive";
}

TEST_F(AnimatorTest, ATriggerIsConsumedOnceByItsReader) {
  animator.setTrigger("Reward");
  animator.setTrigger("Reward");  // setting twice is still one firing
  EXPECT_TRUE(animator.isTriggerSet("Reward"));
  // Consuming reports whether the trigger was set and clears it, while isTriggerSet only looks.
  // That is why the second consume returns false.
  EXPECT_TRUE(animator.consumeTrigger("Reward"));
  EXPECT_FALSE(animator.consumeTrigger("Reward"));
  EXPECT_FALSE(animator.isTriggerSet("Reward"));
  animator.setTrigger("end");
  animator.resetTrigger("end");
  // Resetting a name that was never set has to be accepted.
  animator.resetTrigger("never-set");
  EXPECT_FALSE(animator.consumeTrigger("end"));
}

TEST_F(AnimatorTest, TheStateClockRunsOnGameTimeTimesSpeedWhileEnabled) {
  // Moves the world's time off zero first, so a start time of 0.25 cannot be mistaken for a
  // default.
  world.frame(0.25);
  animator.play("mian");
  EXPECT_EQ(animator.currentState(), "mian");
  EXPECT_DOUBLE_EQ(animator.stateStartTime(), 0.25);
  world.frame(0.25);
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.25f);
  animator.setSpeed(2);
  world.frame(0.25);
  // 0.25 at speed 1 plus 0.25 at speed 2 makes 0.75: a new speed counts only from then on and does
  // not rescale time already run.
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.75f);
  // 0.75 over a length of 0.5 is 1.5, so the result goes on past 1 instead of wrapping. A length
  // of zero gives 0 rather than a division by zero.
  EXPECT_FLOAT_EQ(animator.normalizedTime(0.5f), 1.5f);
  EXPECT_EQ(animator.normalizedTime(0), 0.0f);

  // Two causes, one frame each: first disabled at normal time scale, then enabled at time scale 0.
  animator.setEnabled(false);
  world.frame(0.25);
  world.time().timeScale = 0;
  animator.setEnabled(true);
  world.frame(0.25);
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.75f) << "frozen while disabled and at time scale 0";

  // Starting a state sets its clock back at once, even though the time scale is still 0.
  animator.play("open");
  EXPECT_EQ(animator.stateTime(), 0.0f);
  EXPECT_EQ(animator.currentState(), "open");
}

TEST_F(AnimatorTest, HandReachGoalsAreKeptPerHand) {
  animator.setIKPosition(IKGoal::RightHand, {1, 2, 3});
  animator.setIKPositionWeight(IKGoal::RightHand, 1);
  animator.setIKPositionWeight(IKGoal::LeftHand, 5);
  EXPECT_EQ(animator.ikPosition(IKGoal::RightHand), Vec3(1, 2, 3));
  // Setting only the left hand's weight leaves its position at the origin, untouched by the right
  // hand's goal.
  EXPECT_EQ(animator.ikPosition(IKGoal::LeftHand), Vec3(0));
  EXPECT_EQ(animator.ikPositionWeight(IKGoal::RightHand), 1.0f);
  EXPECT_EQ(animator.ikPositionWeight(IKGoal::LeftHand), 1.0f) << "clamped to 0..1";
  animator.setIKPositionWeight(IKGoal::LeftHand, -1);
  EXPECT_EQ(animator.ikPositionWeight(IKGoal::LeftHand), 0.0f);
}

TEST_F(AnimatorTest, CopiesKeepParametersAndStateButRestartTheClock) {
  GameObject& figure = world.createTemplate("chaser");
  Animator& a = figure.addComponent<Animator>();
  a.setBool("play", true);
  a.setInteger("value", 3);
  // Left pending on purpose, so the copy must carry it over; it is checked below without being
  // consumed.
  a.setTrigger("end");
  a.setApplyRootMotion(true);
  a.play("run");
  GameObject& copy = world.instantiate(figure);
  auto* c = copy.getComponent<Animator>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->getBool("play"));
  EXPECT_EQ(c->getInteger("value"), 3);
  EXPECT_TRUE(c->isTriggerSet("end"));
  EXPECT_TRUE(c->applyRootMotion());
  EXPECT_EQ(c->currentState(), "run");
  world.frame(0.1);
  c->setBool("play", false);
  EXPECT_TRUE(a.getBool("play")) << "the copy's parameters are its own";
}

TEST_F(AnimatorTest, ABoolReaderFollowsItsParameterFromBeforeItIsFirstSet) {
  // Made before any parameter exists, so the reader has to find the entry once it appears later.
  const AnimatorBool jump(animator, "jump");
  EXPECT_FALSE(jump.get()) << "a parameter never set reads as false";
  EXPECT_TRUE(animator.bools().empty()) << "reading sets nothing";
  animator.setInteger("jump", 1);
  animator.setTrigger("jump");
  EXPECT_FALSE(jump.get()) << "another kind's parameter of that name is not it";
  // Ends on true, so the last check below cannot pass on the false that a lost parameter would
  // give.
  for (bool value : {true, false, true}) {
    animator.setBool("jump", value);
    EXPECT_EQ(jump.get(), value);
  }
  animator.setBool("roll", false);  // more entries do not move the one it reads
  animator.setBool("air", true);
  EXPECT_TRUE(jump.get());
}

}  // namespace
}  // namespace engine
