// The shop's earn-coins page: each promoted app pays once, after a connection probe
// answered by a loopback server; without a connection the notice shows.

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/services/services.hpp"
#include "shell/buyads.hpp"
#include "tests/shell/hud_fixture.hpp"

namespace {

using namespace std::chrono_literals;

class EarnCoins : public HudScene {
 protected:
  static void SetUpTestSuite() {
    setenv("no_proxy", "127.0.0.1", 1);  // a proxy from the environment must not take loopback traffic
    server = new httplib::Server;
    server->Get("/probe", [](const httplib::Request&, httplib::Response& res) {
      ++probes;
      res.status = 204;
    });
    port = server->bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = new std::thread([] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::sleep_for(1ms);
  }
  static void TearDownTestSuite() {
    server->stop();
    thread->join();
    delete thread;
    delete server;
  }

  void SetUp() override {
    HudScene::SetUp();
    world().services().overrideReachability(true);
    settings().setString(BuyADS::kProbeKey, "http://127.0.0.1:" + std::to_string(port) + "/probe");
    ui().onpenshopEarm();
    run(1);
  }

  // Frames until done() holds; the probe's answer comes in real time, so each frame
  // also gives the server a moment.
  bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      run(1);
      std::this_thread::sleep_for(1ms);
    }
    return done();
  }
  // Taps an app's button and waits until its probe was answered and the guards are
  // back, 3 s of game time after a page opened.
  void tapAndSettle(const char* button) {
    const int before = probes;
    ASSERT_TRUE(press(button));
    ASSERT_TRUE(waitFor([before] { return probes > before; }));
    run(60 * 4);
    ASSERT_TRUE(BuyADS::Instance->alow);
    ASSERT_TRUE(BuyADS::Instance->continuedjumptolink);
  }

  static inline httplib::Server* server = nullptr;
  static inline std::thread* thread = nullptr;
  static inline int port = 0;
  static inline std::atomic<int> probes{0};
};

TEST_F(EarnCoins, EachPromotedAppPaysOnceHoweverOftenItsPageOpens) {
  const int start = data().Getcoin();
  tapAndSettle("appraceget");
  EXPECT_EQ(data().Getcoin(), start + 200);
  tapAndSettle("appraceget");
  EXPECT_EQ(data().Getcoin(), start + 200) << "the second visit pays nothing";
  tapAndSettle("apppuzzleget");
  EXPECT_EQ(data().Getcoin(), start + 500) << "another app pays its own coins";
  const auto& opened = world().services().openedUrls();
  EXPECT_EQ(std::count(opened.begin(), opened.end(),
                       "https://play.google.com/store/apps/details?id=com.railrun.race"),
            2)
      << "the page still opens";
}

TEST_F(EarnCoins, WithoutAConnectionTheNoticeShowsAndNothingIsPaid) {
  world().services().overrideReachability(false);
  const int start = data().Getcoin();
  ASSERT_TRUE(press("appraceget"));
  run(2);
  EXPECT_NE(world().find("aminnotinternet"), nullptr);
  run(60 * 4);
  EXPECT_EQ(world().find("aminnotinternet"), nullptr) << "the notice goes";
  EXPECT_EQ(data().Getcoin(), start);
  EXPECT_TRUE(world().services().openedUrls().empty());
}

}  // namespace
