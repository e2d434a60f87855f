/*
 * Assembles the objects through which ads reach the player. The manager template gathers the ad
 * components on one object, the overlay is handed to AdLoadWarning as a builder function, and the
 * video button ties a WatchVideoCaller to the coin balance. Nothing here requests an ad by itself;
 * that begins with the components' own code or a click.
 */
#include "scenes/ad_screens.hpp"

#include "ads/ad_calling.hpp"
#include "ads/ad_load_warning.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "ads/ads_manager_main_menu.hpp"
#include "ads/ads_utils.hpp"
#include "ads/applovin_ads.hpp"
#include "ads/chartboost_ads.hpp"
#include "ads/facebook_ads.hpp"
#include "ads/house_ad_downloads.hpp"
#include "ads/ironsource_ads.hpp"
#include "ads/startapp_ads.hpp"
#include "ads/test_ad_view.hpp"
#include "ads/vireo_ads.hpp"
#include "ads/watch_video_caller.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "scenes/ui_kit.hpp"
#include "shell/managerdata.hpp"

namespace railrun {
namespace {

using engine::Color;
using engine::ui::Anchor;
using engine::ui::Layout;

constexpr int kOverlaySortOrder = 800;

// The warning component sits on the canvas root, which is switched off last, so the overlay starts
// hidden and activating that one object shows shade, card and text together.
AdLoadWarning& makeAdLoading(engine::World& world) {
  engine::Canvas& canvas = engine::ui::makeCanvas(world, "AdLoading", {1280, 720}, kOverlaySortOrder);
  engine::GameObject& root = canvas.gameObject();
  engine::Panel& shade = engine::ui::makePanel(root, "adloadingshade", Layout::fill(), Color{0.02f, 0.03f, 0.05f, 0.7f});
  engine::Panel& card = engine::ui::makePanel(shade.gameObject(), "adloadingcard",
                                              Layout::at(Anchor::Centre, {0, 0}, {420, 120}), Color::hex(0x2b1a10, 0.9f));
  engine::ui::makeText(card.gameObject(), "adloadingtext", Layout::fill(10), "Loading ad...", 36, Color::hex(0xfff4e0));
  auto& warning = root.addComponent<AdLoadWarning>();
  root.setActive(false);
  return warning;
}

}  // namespace

// The components share one object and therefore one lifetime: a single instance brings them all,
// and destroying it removes them all.
engine::GameObject& makeAdManagerTemplate(engine::World& world) {
  engine::GameObject& manager = world.createTemplate("admanager");
  manager.addComponent<AdsUtils>();
  manager.addComponent<AdsMainManagerController>();
  manager.addComponent<AdsManagerMainMenu>();
  manager.addComponent<AdsFBInterstitialController>();
  manager.addComponent<AdsFB_RewardVideoController>();
  manager.addComponent<AdsFB_BannerController>();
  manager.addComponent<AdsVireoAdsController>();
  manager.addComponent<VireoBanner>();
  manager.addComponent<AdsChartboostController>();
  manager.addComponent<IronSourceStart>();
  manager.addComponent<ApplovinMainMenu>();
  manager.addComponent<AdsStartappAdController>();
  manager.addComponent<AdCallingHelper>();
  manager.addComponent<TestAdView>();
  manager.addComponent<FuLLInster_ImageSaver>();
  manager.addComponent<MyGifHandler>();
  return manager;
}

// Stores the function, not an overlay, so registering creates no canvas and needs no world yet.
void registerAdLoadingResource() { AdLoadWarning::resource = makeAdLoading; }

// As high as the buttons under it and as wide as their row; the video offer's colour,
// as in the shop.
void addWatchVideoButton(engine::GameObject& parent) {
  auto& button = kit::button(parent, "watchvideo", Layout::at(Anchor::Bottom, {-5, 162}, {530, 110}),
                             "WATCH AD  +100 COINS", kit::kSunset, {}, kit::kType.heading);
  auto& caller = button.gameObject().addComponent<WatchVideoCaller>();
  // The manager is looked up when the reward arrives, not when the button is built. Without one at
  // that moment the payout is dropped.
  caller.onReward = [](int amount) {
    if (managerdata::manager) managerdata::manager->savecoin(amount);  // adds to the balance
  };
  // The caller is a component of the button's own object, so the captured reference lasts as long
  // as the button whose click uses it.
  button.onClick.push_back([&caller] { caller.showvideo(); });
}

}  // namespace railrun
