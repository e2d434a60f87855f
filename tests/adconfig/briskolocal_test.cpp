// The boot scene in a headless engine: how long the splash lasts offline, with served
// documents, with a server that never answers, on a second visit and with extensions.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "adconfig/ad_ids.hpp"
#include "adconfig/agame_utils.hpp"
#include "adconfig/brisko_ads.hpp"
#include "adconfig/briskolocal.hpp"
#include "adconfig/string_cipher.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/graphic.hpp"
#include "scenes/build_list.hpp"
#include "tests/adconfig/ad_layer_fixture.hpp"
#include "tests/adconfig/loopback_server.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;

class BootSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resetClassState();
    engine::log().setEcho(false);
    engine::log().clear();
    engine::log().setDebugEnabled(true);  // the boot's own lines are read there
    assets = std::filesystem::temp_directory_path() /
             ("railrun-boot-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(assets);
  }
  void TearDown() override { std::filesystem::remove_all(assets); }

  // The shipped Local document, replaced by doc when given.
  void shipLocal(const IdsDoc& doc) {
    std::ofstream(assets / "RailRunUserDetails.xml") << *StringCipher::Encrypt(doc.xml(), AGameUtils::Cipher_Passwords());
  }

  void launch(bool online) {
    engine::EngineOptions options;
    options.networkReachable = online;
    options.assetFolder = assets;
    game = std::make_unique<engine::Engine>(options);
    railrun::registerBuildList(game->scenes());
    game->settings().setInt("ConsentAd", 1);
    game->scenes().loadNow(0);
    game->frame(kFrame);  // consent given: the consent scene hands over to the boot scene
    ASSERT_EQ(game->scenes().activeScene(), 1);
  }

  // Runs frames (giving loopback downloads a moment of real time) until scene index is active;
  // the seconds of frames that took, or -1 after maxSeconds.
  double secondsUntilScene(int index, double maxSeconds, bool waitForNetwork = false) {
    for (double t = 0; t < maxSeconds; t += kFrame) {
      // Loopback answers take a moment of real time; a frame waits longer while a
      // document is on its way, so that game time never outruns a working server.
      const bool downloading = Briskolocal::Briskolocal_ins && Briskolocal::Briskolocal_ins->pendingDownloads() > 0;
      if (waitForNetwork) std::this_thread::sleep_for(std::chrono::microseconds(downloading ? 2000 : 300));
      game->frame(kFrame);
      if (game->scenes().activeScene() == index) return t + kFrame;
    }
    return -1;
  }

  int adManagers() const {
    int n = 0;
    for (const auto& o : game->world().objects()) n += o->name() == "admanager(Clone)" && !o->isDestroyed();
    return n;
  }

  std::filesystem::path assets;
  std::unique_ptr<engine::Engine> game;
};

TEST_F(BootSceneTest, OfflineTheGameSceneComesThreeSecondsAfterTheFirstFrame) {
  shipLocal(IdsDoc::local());
  launch(false);
  const double seconds = secondsUntilScene(Briskolocal::kGameScene, 30);
  EXPECT_NEAR(seconds, 3.0, 0.1);
  EXPECT_TRUE(engine::log().debugContains("ORB SDK::Internet not Available. Dont Expect any ads."));
  // The boot's own lines stay off the terminal while the SDK's debugging is off.
  for (const char* line : {"NET (((", "ORB SDK::", "localadscomplete", "loadnextscene"}) {
    EXPECT_TRUE(engine::log().debugContains(line)) << line;
    EXPECT_FALSE(engine::log().contains(line)) << line;
  }
  EXPECT_EQ(AdIDs::AdmobBannerID.get(), "unit-AdmobBanner");  // the Local document still applies
  EXPECT_NE(AdsMainManagerController::instance, nullptr);
  EXPECT_EQ(adManagers(), 1);
}

TEST_F(BootSceneTest, ServedDocumentsAreAppliedInOrderAndTheSplashRunsToItsTimer) {
  LoopbackServer server;
  server.serve("/account.txt", *StringCipher::Encrypt(IdsDoc::account().xml(), AGameUtils::Cipher_Passwords()));
  server.serve("/global.txt", *StringCipher::Encrypt(IdsDoc::local()
                                                         .set("AdmobBanner", "global-banner")
                                                         .set("adDelay", "2")
                                                         .set("UR", server.url("/global.txt"))
                                                         .set("AUR", server.url("/account.txt"))
                                                         .xml(),
                                                     AGameUtils::Cipher_Passwords()));
  shipLocal(IdsDoc::local().set("AUR", server.url("/account.txt")).set("UR", server.url("/global.txt")));
  launch(true);
  const double seconds = secondsUntilScene(Briskolocal::kGameScene, 40, true);
  EXPECT_NEAR(seconds, 26.0, 0.1);  // the 25 s timer, then the scene a second later
  EXPECT_EQ(AdIDs::AdmobBannerID.get(), "global-banner");
  EXPECT_EQ(AdIDs::AdDelayValue.get(), "2");
  EXPECT_TRUE(engine::log().debugContains("G"));
  EXPECT_EQ(adManagers(), 1);
}

TEST_F(BootSceneTest, ThePromotedGamePopupPausesTheSplashUntilItIsAnswered) {
  LoopbackServer server;
  server.serve("/probe", "");
  server.serve("/account.txt", *StringCipher::Encrypt(IdsDoc::account().xml(), AGameUtils::Cipher_Passwords()));
  server.serve("/global.txt", *StringCipher::Encrypt(IdsDoc::local()
                                                         .set("AD_NativePopup", "true")
                                                         .set("NativeTitle", "Try Tram Run")
                                                         .set("UR", server.url("/global.txt"))
                                                         .set("AUR", server.url("/account.txt"))
                                                         .xml(),
                                                     AGameUtils::Cipher_Passwords()));
  shipLocal(IdsDoc::local().set("AUR", server.url("/account.txt")).set("UR", server.url("/global.txt")));
  Briskolocal::connectivityProbeUrl = server.url("/probe");
  launch(true);
  EXPECT_EQ(secondsUntilScene(Briskolocal::kGameScene, 40, true), -1);  // paused behind the popup
  EXPECT_EQ(game->world().time().timeScale, 0);
  engine::GameObject* title = game->world().find("dialogtitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getComponent<engine::Text>()->text, "Try Tram Run");
  ASSERT_TRUE(engine::click(*game->world().find("dialogcancel")->getComponent<engine::Button>()));
  EXPECT_EQ(game->world().time().timeScale, 1);
  EXPECT_GT(secondsUntilScene(Briskolocal::kGameScene, 30, true), 0);
  EXPECT_TRUE(engine::log().debugContains("Cancel button pressed"));
  EXPECT_TRUE(game->services().openedUrls().empty());  // Cancel opens nothing
}

TEST_F(BootSceneTest, AServerThatNeverAnswersLeavesTheSplashToItsTimer) {
  HangingServer server;
  shipLocal(IdsDoc::local().set("AUR", server.url("/account.txt")));
  launch(true);
  EXPECT_NEAR(secondsUntilScene(Briskolocal::kGameScene, 40, true), 26.0, 0.1);
  EXPECT_NE(AdsMainManagerController::instance, nullptr);  // the timer started the ads
}

TEST_F(BootSceneTest, ASecondVisitAfterTheTimerLeadsOnAgainWithoutRedoingTheStartUp) {
  launch(false);  // no Local document: only the timer ends the splash
  game->frame(kFrame);
  EXPECT_TRUE(engine::log().debugContains("UserDetails.xml does not exist"));
  ASSERT_NEAR(secondsUntilScene(Briskolocal::kGameScene, 40), 26.0 - kFrame, 0.1);
  engine::log().clear();
  game->scenes().loadScene(1);
  ASSERT_NEAR(secondsUntilScene(1, 1), kFrame, 1e-9);
  EXPECT_NEAR(secondsUntilScene(Briskolocal::kGameScene, 40), 26.0, 0.1);
  EXPECT_FALSE(engine::log().debugContains("UserDetails.xml"));  // the configuration is not read again
  EXPECT_EQ(adManagers(), 1);
}

TEST_F(BootSceneTest, TwoNativeExtensionsMakeTheTimerFireAt38Seconds) {
  launch(false);
  game->frame(kFrame);
  ASSERT_NE(Briskolocal::Briskolocal_ins, nullptr);
  Briskolocal::Briskolocal_ins->setnextscentimer(5);
  Briskolocal::Briskolocal_ins->setnextscentimer(8);
  EXPECT_NEAR(secondsUntilScene(Briskolocal::kGameScene, 60), 39.0, 0.1);  // the scene a second after the timer
}

}  // namespace
