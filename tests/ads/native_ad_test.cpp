#include "ads/native_ad_test.hpp"

#include <string>

#include "adconfig/ad_ids.hpp"
#include "adconfig/briskolocal.hpp"
#include "ads/ad_calling.hpp"
#include "ads/ads_manager_main_menu.hpp"
#include "ads/house_ad_screens.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/native_ad.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "scenes/build_list.hpp"
#include "scenes/native_ad_views.hpp"
#include "tests/ads/ad_manager_fixture.hpp"

namespace {

using engine::AdKind;
using engine::ui::Anchor;
using engine::ui::Layout;

// A view on a canvas of the running scene, the ad layer started, the native order lists
// as the test sets them. The families of ids are told apart by their last word.
class NativeAdViewTest : public AdManagerTest {
 protected:
  void SetUp() override {
    AdManagerTest::SetUp();
    AdIDs::FBNativeID_Custom = "splash-custom";
    AdIDs::FBNativeID = "splash-plain";
    AdIDs::FBNativeID_All = "splash-all";
    AdIDs::FBNativeExitID_Custom = "exit-custom";
    AdIDs::FBNativeExitID = "exit-plain";
    AdIDs::FBNativeExitID_All = "exit-all";
    AdIDs::FBNativePauseID_Custom = "pause-custom";
    AdIDs::FBNativePauseID = "pause-plain";
    AdIDs::FBNativePauseID_All = "pause-all";
    AdIDs::AdmobPanalBigBannerID = "panel-banner";
    NativeAdTest::native_Start = true;
    // A GIF is listed but none stored: a GIF fallback shows its (waiting) view.
    BriskoAds::isBackFilledEnabled = true;
    BriskoAds::arlistgif.get() = {"gif/com.maker.anim.gif"};
    order("fb");
    startAds();
  }
  void order(const std::string& first) {
    NativeInsterAdOrder orders;
    for (int list : {5, 6, 7}) orders.addata(list, first, 0);
    BriskoAds::ni = orders;
  }
  // Builds a view (inactive) on a canvas of its own; show() wakes it.
  NativeAdTest& view(NativeAdtype kind, Adplacementtype place, const char* tag = "Panal") {
    engine::GameObject& canvas = engine::ui::makeCanvas(game.world(), "nativecanvas").gameObject();
    NativeAdTest& v = railrun::makeNativeAdView(
        canvas, {"native", Layout::at(Anchor::Centre, {0, 0}, {600, 200}), kind, place, tag});
    v.gameObject().setActive(false);
    return v;
  }
  void show(NativeAdTest& v) {
    v.gameObject().setActive(true);
    game.frame(kFrame);
  }
  // The boot scene, loaded and started: its controller.
  Briskolocal* openBoot() {
    railrun::registerBuildList(game.world().scenes());
    game.world().scenes().loadScene(1);
    game.frame(kFrame);
    game.frame(kFrame);
    return Briskolocal::Briskolocal_ins;
  }
  bool gifShown(NativeAdTest& v) { return v.transform().find("GifSplash")->gameObject().activeSelf(); }
  bool contentShown(NativeAdTest& v) { return v.body->gameObject().activeSelf(); }
  // The ids the view asked for, in order, read from its log lines.
  std::vector<std::string> idsAsked() {
    std::vector<std::string> ids;
    const std::string mark = "FBID +++++++++++++++++++  nativeID ";
    for (const std::string& line : engine::log().debugLines())
      if (line.rfind(mark, 0) == 0) ids.push_back(line.substr(mark.size()));
    return ids;
  }
};

TEST_F(NativeAdViewTest, AFailingViewTriesItsThreeIdsThenTheLargeBannerThenItsGif) {
  BriskoAds::FBPauseFill = true;
  BriskoAds::AdmobBigBanner = true;
  script("fb native fail 0.2");
  script("admob banner fail 1");
  NativeAdTest& v = view(NativeAdtype::Pause, Adplacementtype::Pause);
  show(v);
  seconds(2.1);  // the ready wait
  EXPECT_TRUE(AdCallingHelper::PanelActivate);
  seconds(1);
  EXPECT_EQ(idsAsked(), (std::vector<std::string>{"pause-custom", "pause-plain", "pause-all"}));
  EXPECT_TRUE(v.fbFail);
  EXPECT_EQ(loads("admob-big", AdKind::Banner), 1);  // the large banner of the panel slot
  EXPECT_FALSE(gifShown(v));
  seconds(1);  // it fails too: the GIF, and no further native load
  EXPECT_TRUE(v.admobFail);
  EXPECT_TRUE(gifShown(v));
  EXPECT_EQ(idsAsked().size(), 3u);
}

TEST_F(NativeAdViewTest, WithAdmobFirstTheLargeBannerLeadsAndTheNativeAdStandsInWhenItFails) {
  order("admob");
  BriskoAds::FBExitFill = true;
  BriskoAds::AdmobBigBanner = true;
  script("admob banner fail 0.2");
  script("fb native ok 0.2");
  NativeAdTest& v = view(NativeAdtype::Exit, Adplacementtype::Exit);
  show(v);
  EXPECT_EQ(loads("admob-big", AdKind::Banner), 1);
  EXPECT_TRUE(engine::log().debugContains("Panel Banner"));
  seconds(0.3);
  EXPECT_TRUE(v.admobFail);
  seconds(2.5);  // ready wait, then the exit family's custom id fills
  EXPECT_EQ(idsAsked(), (std::vector<std::string>{"exit-custom"}));
  EXPECT_TRUE(v.loaded());
  EXPECT_TRUE(contentShown(v));
  EXPECT_EQ(v.advertiserName->text, "Test Advertiser");
  EXPECT_TRUE(mediation().is_nativebanercheck());
}

TEST_F(NativeAdViewTest, KindsChooseTheirIdsAndSwitches) {
  // A panel view uses the exit ids; a kind whose switch is off fails at once.
  struct Case {
    NativeAdtype kind;
    bool panelFill, splashFill;
    std::vector<std::string> ids;
    bool gif;
  } cases[] = {
      {NativeAdtype::Panel, true, false, {"exit-custom"}, false},
      {NativeAdtype::Panel, false, false, {}, true},  // switch off: straight to its GIF
      {NativeAdtype::StartSplash, false, true, {"splash-custom"}, false},
      {NativeAdtype::StartSplash, false, false, {}, true},  // "GAMEOBjEctFAlse", then the GIF
      {NativeAdtype::Simple, false, false, {"splash-all"}, false},
  };
  script("fb native ok 0.1");
  for (const Case& c : cases) {
    engine::log().clear();
    BriskoAds::FBpanelFill = c.panelFill;
    BriskoAds::FBSplashFill = c.splashFill;
    NativeAdTest& v = view(c.kind, Adplacementtype::Exit);
    show(v);
    seconds(2.3);
    EXPECT_EQ(idsAsked(), c.ids) << static_cast<int>(c.kind);
    EXPECT_EQ(gifShown(v), c.gif) << static_cast<int>(c.kind);
    v.gameObject().setActive(false);
  }
}

TEST_F(NativeAdViewTest, WithTheLargeBannerOnKindsWithoutASlotStayEmptyAfterTheirFinalFailure) {
  BriskoAds::AdmobBigBanner = true;
  BriskoAds::FBpanelFill = true;
  script("fb native fail 0.1");
  for (NativeAdtype kind : {NativeAdtype::Simple, NativeAdtype::Panel, NativeAdtype::FullScreen}) {
    NativeAdTest& v = view(kind, Adplacementtype::Exit);
    show(v);
    seconds(3);
    EXPECT_TRUE(v.fbFail) << static_cast<int>(kind);
    EXPECT_FALSE(gifShown(v)) << static_cast<int>(kind);
    EXPECT_FALSE(contentShown(v)) << static_cast<int>(kind);
    v.gameObject().setActive(false);
  }
  EXPECT_EQ(loads("admob-big", AdKind::Banner), 0);
}

TEST_F(NativeAdViewTest, OnTheBootScreenTheSplashViewsKeepTheSplashUpLonger) {
  Briskolocal* boot = openBoot();
  ASSERT_TRUE(boot);
  BriskoAds::FBSplashFill = true;
  BriskoAds::FBloadingFill = true;
  script("fb native ok 0.1");
  const float before = boot->scenetime;
  boot->on_secondsplash();  // the strip on the right: its GIF, 5 s more
  boot->laodfbantivead();   // the card on the left: 8 s at its load and 8 at its reveal
  game.frame(kFrame);
  seconds(2.5);
  EXPECT_FLOAT_EQ(boot->scenetime - before, 5 + 8 + 8);
  EXPECT_TRUE(gifShown(*boot->fbnativesmall->getComponent<NativeAdTest>()));
  EXPECT_EQ(idsAsked(), (std::vector<std::string>{"splash-custom"}));
  EXPECT_FALSE(mediation().is_nativebanercheck());  // the boot's card stands beside no banner
}

TEST_F(NativeAdViewTest, HalfwayTheLoadingBarCuesTheSplashStrip) {
  Briskolocal* boot = openBoot();
  ASSERT_TRUE(boot);
  BriskoAds::FBloadingFill = true;
  const float before = boot->scenetime;
  seconds(12.4);  // the bar fills over 25 s
  EXPECT_FALSE(boot->fbnativesmall->activeSelf());
  seconds(0.2);
  EXPECT_TRUE(boot->fbnativesmall->activeSelf());
  seconds(2.2);  // the strip's ready wait
  EXPECT_TRUE(boot->fbnativesmall->activeSelf());
  EXPECT_TRUE(gifShown(*boot->fbnativesmall->getComponent<NativeAdTest>()));
  EXPECT_FLOAT_EQ(boot->scenetime - before, 5);
}

TEST_F(NativeAdViewTest, ADelayedPanelRevealIsHeldBackAndButtonsWaitForIt) {
  BriskoAds::FBPauseFill = true;
  BriskoAds::FBDelayPanelFill = true;
  BriskoAds::FBBtnInteractableFill = true;
  script("fb native ok 0.1");
  engine::GameObject& canvas = engine::ui::makeCanvas(game.world(), "panel").gameObject();
  engine::Button& resume = engine::ui::makeButton(canvas, "resume", Layout::at(Anchor::Left, {0, 0}, {100, 50}), "GO");
  NativeAdTest& v = view(NativeAdtype::Pause, Adplacementtype::Pause);
  show(v);
  seconds(2.2);
  EXPECT_FALSE(resume.interactable);  // held while the ad settles
  EXPECT_TRUE(contentShown(v));       // visible from its load on
  EXPECT_FALSE(mediation().is_nativebanercheck());
  seconds(3.45);  // 12 checks of 0.3 s from the load (at 2.13 s) are not over yet; 11 would be
  EXPECT_FALSE(mediation().is_nativebanercheck());
  seconds(0.4);
  EXPECT_TRUE(mediation().is_nativebanercheck());
  EXPECT_FALSE(resume.interactable);
  seconds(4.1);  // released 4 s after the reveal
  EXPECT_TRUE(resume.interactable);
}

TEST_F(NativeAdViewTest, TheClickRateDecidesWhetherTheButtonLeadsToTheAdvertiser) {
  BriskoAds::FBPauseFill = true;
  script("fb native ok 0.1");
  for (const char* rate : {"100", "-1", "x"}) {  // "x" is no number: the rate stays as it was
    BriskoAds::FBClickFillAdjustPanal = rate;
    BriskoAds::FBClickFill = false;  // "-1" keeps it so
    NativeAdTest& v = view(NativeAdtype::Pause, Adplacementtype::Pause);
    show(v);
    seconds(2.3);
    ASSERT_TRUE(v.loaded());
    const std::size_t opened = game.services().openedUrls().size();
    engine::click(*v.callToActionButton);
    const bool buttonLeads = game.services().openedUrls().size() > opened;
    EXPECT_EQ(buttonLeads, std::string(rate) == "100") << rate;
    engine::click(*v.coverimagebt);  // the media always does
    EXPECT_EQ(game.services().openedUrls().size(), opened + (buttonLeads ? 2 : 1)) << rate;
    v.gameObject().setActive(false);
  }
}

TEST_F(NativeAdViewTest, ADisabledViewDropsItsAdAndStartsAgainWhenShown) {
  BriskoAds::FBPauseFill = true;
  script("fb native ok 1");
  NativeAdTest& v = view(NativeAdtype::Pause, Adplacementtype::Pause);
  show(v);
  seconds(2.2);
  ASSERT_TRUE(v.ad() && v.ad()->loading());
  v.gameObject().setActive(false);
  EXPECT_FALSE(v.ad());
  EXPECT_FALSE(NativeAdTest::IsPanelShowing);
  seconds(2);
  EXPECT_FALSE(v.loaded());
  show(v);
  EXPECT_TRUE(engine::log().debugContains("enable"));
  seconds(3.2);
  EXPECT_TRUE(v.loaded());
}

TEST_F(NativeAdViewTest, ANativeAdDueUnderTheFullScreenHouseAdWaitsForItToClose) {
  BriskoAds::FBPauseFill = true;
  script("fb native ok 0.1");
  NativeAdTest& v = view(NativeAdtype::Pause, Adplacementtype::Pause);
  AdCallingHelper::PanelActivate = true;
  FullInster_ImageController::HomeadIsShowing = true;
  show(v);
  seconds(2.2);
  EXPECT_TRUE(NativeAdTest::nativeShowing);
  EXPECT_TRUE(idsAsked().empty());
  engine::GameObject& ad = game.world().createObject("housead");
  ad.addComponent<FullInster_ImageController>().on_CloseButton();
  seconds(0.3);
  EXPECT_EQ(idsAsked(), (std::vector<std::string>{"pause-custom"}));
}

TEST_F(NativeAdViewTest, ALargeBannerAnsweringAfterItsViewIsGoneReachesNoView) {
  order("admob");
  BriskoAds::AdmobBigBanner = true;
  script("admob banner fail 0.5");
  NativeAdTest& v = view(NativeAdtype::Exit, Adplacementtype::Exit);
  show(v);
  ASSERT_EQ(loads("admob-big", AdKind::Banner), 1);
  game.world().destroy(v.gameObject());
  game.frame(kFrame);
  EXPECT_EQ(NativeAdTest::native_ins.get(), nullptr);
  seconds(1);  // the failure finds no view to hand over to
  EXPECT_TRUE(engine::log().debugContains("BigHandleFailedToReceiveAd"));
}

TEST_F(NativeAdViewTest, AHeldButtonGoneBeforeTheReleaseIsLeftAlone) {
  BriskoAds::FBPauseFill = true;
  BriskoAds::FBBtnInteractableFill = true;
  script("fb native ok 0.1");
  engine::GameObject& canvas = engine::ui::makeCanvas(game.world(), "panel").gameObject();
  engine::Button& stays = engine::ui::makeButton(canvas, "stays", Layout::at(Anchor::Left, {0, 0}, {100, 50}), "A");
  engine::Button& goes = engine::ui::makeButton(canvas, "goes", Layout::at(Anchor::Right, {0, 0}, {100, 50}), "B");
  NativeAdTest& v = view(NativeAdtype::Pause, Adplacementtype::Pause);
  show(v);
  seconds(2.2);
  ASSERT_FALSE(goes.interactable);
  game.world().destroy(goes.gameObject());  // its screen closed while the ad settled
  seconds(8);  // the release (under ASan a write to the freed button would stop here)
  EXPECT_TRUE(stays.interactable);
}

}  // namespace
