// Every screen at every window shape, laid out as a player sees it: one table of
// screens, each brought up by a scenario (docs/scenarios.md) in a game launched at that
// shape, checked by sim::checkLayout (overlaps, the window's edges, texts that do not
// fit, small buttons, the banner's strip). Rows that fail today are listed once, in
// kKnownFailures; a row there that passes fails the test, so that a fixed screen
// leaves the list.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "sim/layout_check.hpp"
#include "sim/scenario.hpp"
#include "sim/scenario_runner.hpp"
#include "sim/session.hpp"

namespace {

struct Shape {
  int width, height;
  std::string name() const { return fmt::format("{}x{}", width, height); }
};

const Shape kShapes[] = {{360, 800}, {390, 844}, {450, 800}, {800, 600}, {1000, 400}, {1280, 720}, {1920, 1080}, {2560, 1080}};
constexpr Shape kPhone{360, 800};  // where buttons must take a fingertip
constexpr float kFingertip = 44;   // pixels

// A launch offline, the consent given before: consent, boot, the game's loading screen.
const std::string kLaunch =
    "scene consent\n"
    "set ConsentAd int 1\n"
    "network off\n"
    "adfill * * fail\n";
// The menu of a player who has been greeted and asked to rate: only the daily calendar shows first.
const std::string kMenu = kLaunch +
    "set WellcomeReward int 1\n"
    "set RatePanal int 1\n"
    "seconds 9.5\n"
    "button closedaily\n"
    "frames 2\n"
    "expect ui.startbutton.visible == true\n";
// A run past its start, the tutorial done before.
const std::string kRun = kLaunch +
    "set WellcomeReward int 1\n"
    "set RatePanal int 1\n"
    "set hd int 1\n"
    "seconds 9.5\n"
    "start\n"
    "seconds 3\n";
// The gauge's needle sweeps over the dial's number.
const std::vector<std::pair<std::string, std::string>> kGauge = {{"_Showloaddelay", "kim"}};
// A run that crashes into a barrier: the continue offer comes 0.25 s after the crash.
const std::string kCrash = kRun +
    "clear track\n"
    "field Makesupway.checkshowx 100000\n"
    "place thanhchanthap 0 24\n"
    "seconds 2.2\n"
    "expect Playermuving.isplay == false\n";

// The scenario with one more line of ad fill, for the loads of the whole launch.
std::string withFill(std::string scenario, const char* adfill) {
  const std::string all = "adfill * * fail\n";
  return scenario.insert(scenario.find(all) + all.size(), std::string("adfill ") + adfill + "\n");
}

// With native ads filling and allowed from the start, as a boot with network would allow them.
std::string withNatives(const std::string& scenario) {
  std::string out = withFill(scenario, "fb native ok 0.3");
  return out.insert(std::min(out.find("seconds "), out.size()), "field NativeAdTest.native_Start true\n");
}

// A launch with network whose served documents (the sample ones, as `railrun-adconfig
// serve` publishes them) turn the house ads on, with their pictures and the icon list's
// pictures; no network fills, so the interstitials fall back to the house ads. Files are
// named from docs/examples, as its scenarios name them.
std::string houseAdLaunch() {
  std::string out =
      "scene consent\n"
      "set ConsentAd int 1\n"
      "set hd int 1\n"
      "set WellcomeReward int 1\n"
      "set RatePanal int 1\n"
      "network on\n"
      "adfill * * fail\n"
      "serve http://127.0.0.1:8765/account.txt enciphered ../../assets/adconfig/account.xml\n"
      "serve http://127.0.0.1:8765/global.txt enciphered ../../assets/adconfig/global.xml\n";
  for (const char* kind : {"gif", "png"}) {
    const std::string folder = kind == std::string("gif") ? "gif" : "full";
    for (int app : {1, 2})
      out += fmt::format("serve http://127.0.0.1:8765/{0}/com.example.railrun.promo{1}.{2} files/com.example.railrun.promo{1}.{2}\n",
                         folder, app, kind);
  }
  // Ten icons, two pictures.
  for (int app = 1; app <= 10; ++app)
    out += fmt::format("serve http://127.0.0.1:8765/icons/com.example.railrun.promo{}.png files/com.example.railrun.promo{}.png\n",
                       app, 2 - app % 2);
  return out + "seconds 33\nexpect scenes has mainlv\n";
}
// A run of that launch, paused twice: the second pause's interstitial falls back to the GIF ad.
const std::string kHouseAdGif = houseAdLaunch() +
    "start\n"
    "seconds 3\n"
    "clear track\n"
    "field Makesupway.checkshowx 100000\n"
    "button pause\n"
    "seconds 2\n"
    "button Resume\n"
    "seconds 4\n"
    "button pause\n"
    "seconds 2\n"
    "expect object.housead_gif.active == true\n";

struct Screen {
  const char* name;
  const char* top;       // an object of the screen, seen on the top layer once it is up
  std::string scenario;  // brings the screen up and checks that it shows
  // Names (as the faults give them) meant to overlap: effects behind their card, and the like.
  std::vector<std::pair<std::string, std::string>> mayOverlap;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

const std::vector<Screen>& screens() {
  static const std::vector<Screen> all = {
      {"consent", "consentok", "scene consent\nnetwork off\nseconds 1\nexpect ui.consentok.visible == true\n", {}},
      {"splash", "splashbackground", kLaunch + "seconds 1.5\nexpect ui.splashbackground.visible == true\n", {}},
      {"loading", "paneloading", kLaunch + "seconds 5\nexpect ui.paneloading.visible == true\n", {}},
      {"welcome", "GetReward", kLaunch + "seconds 9.5\nexpect ui.GetReward.visible == true\n", {}},
      {"rate", "ratenow", kLaunch + "seconds 9.5\nbutton GetReward\nframes 2\nexpect ui.ratenow.visible == true\n", {}},
      {"daily", "claim", kLaunch + "set WellcomeReward int 1\nset RatePanal int 1\nseconds 9.5\nexpect ui.claim.visible == true\n",
       {}},
      {"daily claimed", "taken", kLaunch + "set WellcomeReward int 1\nset RatePanal int 1\nseconds 9.5\nbutton claim\n"
                                  "frames 2\nexpect ui.taken.visible == true\n", {}},
      {"gift", "OpenGift", kMenu + "button giftbutton\nframes 2\nexpect ui.OpenGift.visible == true\n", {}},
      {"gift opened", "closegift", kMenu + "button giftbutton\nframes 2\nbutton OpenGift\nseconds 2\nexpect ui.closegift.visible == true\n",
       {}},
      {"hoverboards", "clicthebtnbuyvan", kMenu + "button btnbuyvan\nframes 2\nexpect ui.clicthebtnbuyvan.visible == true\n", {}},
      {"menu", "startbutton", kMenu, {}},
      {"shop upgrades", "CloseShop", kMenu + "button btnopenshop\nframes 2\nexpect ui.CloseShop.visible == true\n",
       // A price sits on its buy button but is its row's, where the controller finds it.
       {{"imgjetpack/txtseo", "imgjetpackbuy"}, {"imgSuperSneakers/txtseo", "imgSuperSneakersbuy"},
        {"imgSuperMagnet/txtseo", "imgSuperMagnetbuy"}, {"imgX2Coin/txtseo", "imgX2Coinbuy"}}},
      {"shop items", "CloseShop", kMenu + "button btnopenshop\nbutton tabITEMS\nframes 2\nexpect ui.CloseShop.visible == true\n", {}},
      {"shop heroes", "CloseShop", kMenu + "button btnopenshop\nbutton tabHEROES\nframes 2\nexpect ui.CloseShop.visible == true\n", {}},
      {"shop outfits", "CloseShop", kMenu + "button btnopenshop\nbutton tabOUTFITS\nframes 2\nexpect ui.CloseShop.visible == true\n", {}},
      {"shop coins", "CloseShop", kMenu + "button btnopenshop\nbutton tabCOINS\nframes 2\nexpect ui.CloseShop.visible == true\n", {}},
      {"missions", "closemissions", kMenu + "button btnmissions\nframes 2\nexpect ui.closemissions.visible == true\n", {}},
      {"settings", "closeonthesetting", kMenu + "button btnsetting\nframes 2\nexpect ui.closeonthesetting.visible == true\n", {}},
      {"privacy", "privacyclose", kMenu + "button privacyButton\nframes 2\nexpect ui.privacyclose.visible == true\n", {}},
      {"withdrawal", "withdrawno", kMenu + "button privacyButton\nframes 2\nbutton privacywithdraw\nframes 2\n"
                             "expect ui.withdrawno.visible == true\n", {}},
      {"quit", "quitno", kMenu + "button btnquit\nseconds 2.5\nexpect ui.quitno.visible == true\n", {}},
      {"ad loading", "adloadingcard", kMenu + "button btnquit\nframes 2\nexpect ui.adloadingtext.visible == true\n",
       {}},  // the exit ad's notice, over the quit question
      {"pause", "Resume", kRun + "button pause\nseconds 2.5\nexpect ui.Resume.visible == true\n", {}},
      {"resume countdown", "delaysecon",
       kRun + "button pause\nseconds 2.5\nbutton Resume\nframes 10\nexpect ui.delaysecon.visible == true\n", kGauge},
      {"headstart", "CountItemFly", kLaunch + "set WellcomeReward int 1\nset RatePanal int 1\nset hd int 1\nset fly int 3\n"
                              "seconds 9.5\nstart\nseconds 3.6\nexpect ui.CountItemFly.visible == true\n", kGauge},
      {"hud", "pause", kRun + "seconds 2\nexpect ui.pause.visible == true\n", kGauge},
      {"continue", "ontheseleckey", kCrash + "expect ui.ontheseleckey.visible == true\n", {}},
      {"new high score", "tabtabcontinued", kCrash + "seconds 4.5\nexpect ui.tabtabcontinued.visible == true\n", {}},
      {"results", "Playagainshowhide", kCrash + "seconds 4.5\nbutton tabtabcontinued\nseconds 1.5\nexpect ui.Playagainshowhide.visible == true\n",
       {}},
      {"mystery box", "box", kMenu + "button btnopenshop\nbutton tabITEMS\nframes 2\nbutton MysteryBoxbuy\nframes 2\n"
                              "expect ui.box.visible == true\n", {}},
      {"mystery box prize", "closebox", kMenu + "button btnopenshop\nbutton tabITEMS\nframes 2\nbutton MysteryBoxbuy\nframes 2\n"
                                    "button box\nseconds 2\nexpect ui.closebox.visible == true\n",
       {{"showieffcts", "*"}}},  // the prize's rays shine behind it
      {"test interstitial", "testadcard", withFill(kCrash, "chartboost interstitial ok 0.2") + "seconds 5\n"
                                "expect ads.shown.network == chartboost\n", {}},
      {"test rewarded", "testadcard", withFill(kCrash, "fb rewarded ok 0.2") + "seconds 4.5\nbutton tabtabcontinued\nseconds 1.5\n"
                        "button watchvideo\nframes 2\nexpect ads.shown.kind == rewarded\n", {}},
      {"test banner", "testbanner0", withFill(kMenu, "admob banner ok 0.2") + "expect ads.banners.admob-smart == bottom\n", {}},
      {"native loading", "nativeloading", withNatives(kLaunch) + "seconds 7.8\n"
                         "expect object.nativeloading/body.active == true\n", {}},
      {"native exit", "nativeexit", withNatives(kMenu) + "button btnquit\nseconds 2.5\n"
                      "expect object.nativeexit/body.active == true\n", {}},
      {"native pause", "nativepause", withNatives(kRun) + "button pause\nseconds 2.5\n"
                       "expect object.nativepause/body.active == true\n", {}},
      {"ad test panel", "adstestcard", "scene adstest\nnetwork off\nseconds 1\nexpect ui.adstestcard.visible == true\n", {}},
      {"house ad gif", "houseadclick", kHouseAdGif, {}},
      {"house ad image", "houseadclick", kHouseAdGif + "button houseadclose\nframes 1\nbutton Resume\nseconds 4\n"
                         "button pause\nseconds 2\nexpect object.housead_image.active == true\n", {}},
      {"cross promo", "crosspromowindow", houseAdLaunch() + "button closedaily\nseconds 3\n"
                      "expect ui.crosspromowindow.visible == true\n", {}},
  };
  return all;
}

const std::set<std::string> kEveryShape = {"360x800",  "390x844",  "450x800",   "800x600",
                                           "1000x400", "1280x720", "1920x1080", "2560x1080"};

// The screens, and their shapes, that lay out badly today: each must still fail, so a
// fixed screen has to leave this list.
const std::map<std::string, std::set<std::string>> kKnownFailures = {};

bool knownToFail(const Screen& screen, const Shape& shape) {
  const auto it = kKnownFailures.find(screen.name);
  return it != kKnownFailures.end() && it->second.contains(shape.name());
}

struct Row {
  bool shown = false;
  std::string why;  // the scenario's failure
  std::vector<sim::LayoutFault> faults;
};

Row layOut(const Screen& screen, const Shape& shape) {
  Row row;
  std::string error;
  const std::optional<sim::Scenario> scenario =
      sim::parseScenario(screen.scenario, error, std::filesystem::path(RAILRUN_SOURCE_DIR) / "docs/examples");
  if (!scenario) {
    row.why = error;
    return row;
  }
  sim::SessionOptions options;
  options.screen = {shape.width, shape.height};
  sim::Session session(options);
  const sim::ScenarioResult result = sim::runScenario(*scenario, session, [](const nlohmann::json&) {});
  if (!result.passed) {
    row.why = result.failure;
    return row;
  }
  if (!sim::seenOnTop(session.world(), screen.top)) {
    row.why = std::string(screen.top) + " is not on the top layer (another screen is over it)";
    return row;
  }
  row.shown = true;
  sim::LayoutRules rules;
  rules.mayOverlap = screen.mayOverlap;
  if (shape.width == kPhone.width && shape.height == kPhone.height) rules.smallestButtonSide = kFingertip;
  row.faults = sim::checkLayout(session.world(), rules);
  return row;
}

class LayoutTest : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override { engine::log().setEcho(false); }
};

TEST_P(LayoutTest, EveryShape) {
  const Screen& screen = GetParam();
  for (const Shape& shape : kShapes) {
    const Row row = layOut(screen, shape);
    const std::string where = fmt::format("{} at {}", screen.name, shape.name());
    ASSERT_TRUE(row.shown) << where << ": the screen did not come up: " << row.why;
    for (const sim::LayoutFault& fault : row.faults) std::cout << where << ": " << sim::describe(fault) << "\n";
    if (knownToFail(screen, shape))
      EXPECT_FALSE(row.faults.empty()) << where << " lays out well now: take it out of kKnownFailures";
    else
      EXPECT_TRUE(row.faults.empty()) << where << " has " << row.faults.size() << " layout faults (listed above)";
  }
}

TEST(LayoutTable, KnownFailuresNameScreensAndShapesOfTheTable) {
  for (const auto& [name, shapes] : kKnownFailures) {
    EXPECT_TRUE(std::any_of(screens().begin(), screens().end(), [&](const Screen& s) { return s.name == name; }))
        << name;
    for (const std::string& shape : shapes) EXPECT_TRUE(kEveryShape.contains(shape)) << name << " at " << shape;
  }
}

// The menu's seen rectangles on screen, by name, once its scenario has run at shape.
std::map<std::string, nlohmann::json> menuRects(const std::string& scenario, const Shape& shape) {
  std::string error;
  const std::optional<sim::Scenario> parsed = sim::parseScenario(scenario, error);
  EXPECT_TRUE(parsed) << error;
  if (!parsed) return {};
  sim::SessionOptions options;
  options.screen = {shape.width, shape.height};
  sim::Session session(options);
  EXPECT_TRUE(sim::runScenario(*parsed, session, [](const nlohmann::json&) {}).passed);
  const nlohmann::json snapshot = session.snapshot();
  std::map<std::string, nlohmann::json> out;
  for (const auto& [name, entry] : snapshot["ui"].items())
    if (entry.contains("rect")) out[name] = entry["rect"];
  return out;
}

// A window resized while a screen shows lays it out as one opened at that size.
TEST(LayoutTable, AResizedScreenLaysOutAsOneLaunchedAtItsSize) {
  engine::log().setEcho(false);
  const Screen& menu = *std::find_if(screens().begin(), screens().end(), [](const Screen& s) { return s.name == std::string("menu"); });
  const auto launched = menuRects(menu.scenario, Shape{450, 800});
  const auto resized = menuRects(menu.scenario + "screen 450 800\nframes 2\n", Shape{1280, 720});
  ASSERT_TRUE(launched.contains("startbutton"));
  EXPECT_EQ(resized, launched);
  // The upright menu is laid out in rows, not the wide one squeezed: SHOP spans half the width.
  EXPECT_GT(launched.at("btnopenshop")["width"].get<float>(), 450 * 0.4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest, ::testing::ValuesIn(screens()), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
});

}  // namespace
