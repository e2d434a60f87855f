// The keyboard with the ad layer running: the test banner leaves the menu's keys alone,
// and a test ad takes Enter and Esc as its close button.

#include <gtest/gtest.h>

#include "ads/ads_main_manager_controller.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/desktop/keyboard_mapper.hpp"
#include "platform/input/input.hpp"
#include "platform/services/ad_networks.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "runner/playermuving.hpp"
#include "sim/session.hpp"

namespace {

class AdKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log().setEcho(false);
    sim::SessionOptions options;
    options.offline = true;
    options.startScene = 0;  // a launch: consent, boot, game
    session = std::make_unique<sim::Session>(options);
    session->engine().settings().setInt("ConsentAd", 1);  // given on an earlier launch
  }
  void key(engine::MappedKey k) {
    keys.keyDown(k, session->world().time().unscaledTime, session->world(), session->world().input());
  }
  engine::AdNetworks& networks() { return session->engine().services().adNetworks(); }

  std::unique_ptr<sim::Session> session;
  engine::KeyboardMapper keys;
};

TEST_F(AdKeysTest, EnterStartsTheRunUnderTheGameBanner) {
  std::string error;
  ASSERT_TRUE(networks().scriptLine("admob banner ok 0.2", error));
  session->begin();
  session->runSeconds(3.5);  // the game scene, its banner, and the menu waiting for its start track
  for (int i = 0; i < 1200 && !session->world().find("startbutton"); ++i) session->run(1);
  ASSERT_NE(session->world().find("startbutton"), nullptr);
  ASSERT_FALSE(networks().shownBanners().empty());
  // The configuration turns the greetings on: a fresh install's menu opens under the
  // welcome panel, then the rate panel, whose LATER opens the daily reward; Esc passes all three.
  for (int panel = 0; panel < 3; ++panel) {
    key(engine::MappedKey::Escape);
    session->run(1);
  }
  key(engine::MappedKey::Enter);
  session->runSeconds(2);
  EXPECT_TRUE(Playermuving::isplay);
}

TEST_F(AdKeysTest, EnterAndEscCloseATestAd) {
  session->begin();
  session->runSeconds(4);
  for (engine::MappedKey k : {engine::MappedKey::Enter, engine::MappedKey::Escape}) {
    session->runSeconds(1);  // cached again after the last show
    ASSERT_TRUE(AdsMainManagerController::instance->show_ADnetworks("chartboost"));
    session->runSeconds(0.1);
    key(k);
    EXPECT_FALSE(networks().shownAd().has_value());
  }
}

}  // namespace
