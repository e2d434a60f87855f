// The character and board chosen from the stored settings.

#include "platform/anim/animator.hpp"
#include "runner/figure_pose.hpp"
#include "runner_fixture.hpp"

namespace {

// The fixture has already shown a character by the time the new name is stored, so setTranformitem
// is called by hand to make the choice again.
TEST(RunnerModels, OnlyTheStoredCharacterIsShown) {
  for (const char* name : {"nvchinh", "nvgirl", "nvgau"}) {
    RunnerScene scene;
    managerdata::manager->Setnowcharacter(name);
    Playermuving& p = scene.runner();
    p.setTranformitem();
    // Comparing the two booleans checks both directions at once: the stored character must be on,
    // and the others must be off.
    for (engine::GameObject* model : p.Allplayer) EXPECT_EQ(model->activeSelf(), model->name() == name) << name;
    ASSERT_NE(p.playermodol, nullptr);
    EXPECT_EQ(p.playermodol->name(), name);
    EXPECT_EQ(p.animationPlayer, p.playermodol->getComponent<engine::Animator>());
    EXPECT_EQ(p.GetojectPlayer(), p.playermodol);
  }
}

TEST(RunnerModels, GirlsRightShoeSitsLowerThanItsAttachPoint) {
  RunnerScene scene;  // a fresh store selects "nvgirl"
  Playermuving& p = scene.runner();
  ASSERT_EQ(p.playermodol->name(), "nvgirl");
  EXPECT_EQ(p.giayrigh->transform().parent(), p.tagettranformgiayrightgirl);
  const engine::Vec3 shoe = p.giayrigh->transform().position();
  const engine::Vec3 attach = p.tagettranformgiayrightgirl->position();
  // Positions are in world space, so this holds the shoe 0.03 below its parent whatever local
  // offset produces it.
  EXPECT_NEAR(shoe.y - attach.y, -0.03f, 1e-4f);
  EXPECT_NEAR(shoe.z, attach.z, 1e-4f);
}

TEST(RunnerModels, OneBoardPerAnchorAndNoneForAnUnknownName) {
  RunnerScene scene;
  Playermuving& p = scene.runner();
  managerdata::manager->Savevanuser("vantron");
  p.loaddatavan();
  // The second call is deliberate: a load that appended without clearing would leave 6 entries
  // here instead of 3.
  p.loaddatavan();
  EXPECT_EQ(p.vantranformlist.size(), 3u) << "repeated calls keep one entry per board";
  for (auto* list : {&p.vantranformlist, &p.vantranformdownlist})
    for (engine::GameObject* board : *list) EXPECT_EQ(board->activeSelf(), board->name() == "vantron");

  // A board is still showing from the calls above, so this also checks that an unmatched name
  // hides the old one.
  managerdata::manager->Savevanuser("nosuchboard");
  p.loaddatavan();
  for (auto* list : {&p.vantranformlist, &p.vantranformdownlist})
    for (engine::GameObject* board : *list) EXPECT_FALSE(board->activeSelf());
}

TEST(RunnerModels, FiguresTakeTheirPoseFromTheAnimator) {
  RunnerScene scene;
  scene.settle();
  Playermuving& p = scene.runner();
  engine::Transform* hips = p.playermodol->transform().find("hips");
  ASSERT_NE(hips, nullptr);
  // Read before the roll starts, as the crouch is measured against this height.
  const float standing = hips->localPosition().y;
  p.setAnimBool("nam", true);
  scene.runGame(0.4);
  EXPECT_LT(hips->localPosition().y, standing - 0.3f) << "the roll crouches";
  p.setAnimBool("nam", false);
  p.setAnimBool("play", true);
  engine::Transform* leg = hips->find("legleft");
  // Both start outside the range of a signed angle, so the first frame replaces them.
  float least = 360, most = -360;
  for (int i = 0; i < 60; ++i) {
    scene.run(1);
    const float a = leg->localEulerAngles().x;
    // Folds 0 to 360 into a signed angle, so 350 becomes -10. Without it a tiny swing around zero
    // would measure almost 360 and pass.
    const float signedAngle = a > 180 ? a - 360 : a;
    least = std::min(least, signedAngle);
    most = std::max(most, signedAngle);
  }
  EXPECT_GT(most - least, 40.0f) << "the legs swing while running";
}

}  // namespace
