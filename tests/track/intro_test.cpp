// The intro scene on the real game scene: the handcart waits while the menu loads and
// drives in once it has loaded.

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "sim/session.hpp"
#include "track/managernewsceen.hpp"

namespace {

TEST(IntroHandcart, DrivesInOnceTheMenuHasLoaded) {
  engine::log().setEcho(false);
  sim::Session session({});
  session.begin();
  session.runSeconds(4);  // the loading screen takes 5 s
  const engine::GameObject* cart = session.world().find("CarmuVingitro");
  ASSERT_NE(cart, nullptr);
  EXPECT_FLOAT_EQ(cart->transform().position().z, 4) << "still loading";
  session.runSeconds(8);  // 11 units at 3 a second after the loading
  EXPECT_NEAR(cart->transform().position().z, ManagernewSceen::kStopZ, 0.1f);
}

}  // namespace
