/*
 * Drives the house ads' screens from pictures already in the cache or the GIF store, without
 * downloading. The full-screen image hides the banners as it starts, picks a cached picture and
 * sets HomeadIsShowing, which NativeAdTest checks before it shows its own ad; the close and the
 * click both go through resumeAfterAd before the scene is unloaded. On the GIF side MUni_Gif polls
 * the store until it has a GIF and hands it to GifImageView, which steps through the frames on
 * unscaled time.
 */
#include "ads/house_ad_screens.hpp"

#include <algorithm>

#include "ads/ad_log.hpp"
#include <fmt/format.h>

#include "adconfig/ad_context.hpp"
#include "adconfig/agame_utils.hpp"
#include "adconfig/brisko_ads.hpp"
#include "adconfig/briskolocal.hpp"
#include "ads/ad_calling.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "ads/ads_manager_main_menu.hpp"
#include "ads/house_ad_cache.hpp"
#include "ads/house_ad_downloads.hpp"
#include "ads/house_ads.hpp"
#include "ads/native_ad_test.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/media/sprite_store.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

std::string spriteName(std::string_view package, std::size_t frame = 0) {
  return fmt::format("housead/{}/{}", package, frame);
}

}  // namespace

void FullInster_ImageController::start() {
  temp_addpackage.clear();
  // Hidden, not given up: a panel's large banner shows again when the ad closes.
  bigBannerWasShowing_ = AdsManagerMainMenu::IsBigBannerShowing;
  if (bigBannerWasShowing_ && AdsManagerMainMenu::instance) AdsManagerMainMenu::instance->hide_Big_banner();
  if (AdsMainManagerController::instance) AdsMainManagerController::instance->hide_Banner();
  const float scale = isLoadingScene ? 0.8f : 1.0f;
  isLoadingScene = false;
  gameObject().transform().setLocalScale({scale, scale, scale});
  const FuLLInster_ImageSaver* saver = FuLLInster_ImageSaver::instance;
  const auto& urls = BriskoAds::arlistfullinster.get();
  // Without a usable entry the screen stays up with no picture and an empty temp_addpackage, so a
  // click only closes it.
  if (!saver || !saver->is_firstAvailable || urls.empty()) return;
  // Until the saver has handled the whole list only its first image is known to be cached, so
  // entry 0 is used; afterwards the entry is drawn at random.
  const std::size_t entry =
      saver->is_iterationdone ? static_cast<std::size_t>(adRandom().range(0, static_cast<int>(urls.size()))) : 0;
  url = urls[entry];
  const std::optional<std::string> package = HouseAdCache::packageOf(url);
  std::string reason;
  std::optional<engine::Bitmap> image =
      package ? HouseAdCache::readImage(HouseAdCache::fullScreenFile(adServices().dataFolder(), *package), &reason)
              : std::nullopt;
  if (!image) {
    adLog("this run");
    gameObject().setActive(false);
    return;
  }
  // Set only once the picture has been read: on_ClickAdButton takes an empty package to mean there
  // is no store page to open.
  temp_addpackage = *package;
  engine::sprites().set(spriteName(*package), std::move(*image));
  if (picture) picture->sprite = spriteName(*package);
  HomeadIsShowing = true;
}

void FullInster_ImageController::resumeAfterAd() {
  world().time().timeScale = 1;
  HomeadIsShowing = false;
  if (Briskolocal* boot = Briskolocal::Briskolocal_ins) {
    // While StartAppCalled is unset a close sets it and calls ShowStartFun; later closes, or the
    // first when StartApp is disabled, go to laodfbantivead until fbNativeCalled is set.
    if (BriskoAds::AD_DisableStartApp || Briskolocal::StartAppCalled) {
      if (!Briskolocal::fbNativeCalled) boot->laodfbantivead();
    } else {
      Briskolocal::StartAppCalled = true;
      boot->ShowStartFun();
    }
  }
  // NativeAdTest sets nativeShowing when its turn came while this ad was up; the native ad it put
  // off is shown now.
  if (NativeAdTest::nativeShowing && AdCallingHelper::PanelActivate && NativeAdTest::native_ins)
    NativeAdTest::native_ins->showfbNative();
  Briskolocal::ShowstartAppFlag = "yes";
  if (bigBannerWasShowing_ && AdCallingHelper::PanelActivate && AdsManagerMainMenu::instance)
    AdsManagerMainMenu::instance->show_Big_banner();
}

void FullInster_ImageController::on_CloseButton() {
  resumeAfterAd();
  if (AdsMainManagerController::instance) AdsMainManagerController::instance->raise_fullinster_crossbtn_Event();
  // Unloading comes last, since this screen belongs to the scene it unloads.
  world().scenes().unloadScene(HouseAds::kFullScreenScene);
}

void FullInster_ImageController::on_ClickAdButton() {
  resumeAfterAd();
  if (!temp_addpackage.empty()) AGameUtils::openStorePage(temp_addpackage);
  world().scenes().unloadScene(HouseAds::kFullScreenScene);
}

// The view keeps a pointer to the GIF, so the stored object must stay at its address while it
// plays. It needs at least one frame, because showFrame reads frame 0 at once.
void GifImageView::DisplayMyGif(const HouseGif& gif) {
  MyGif = &gif;
  for (std::size_t i = 0; i < gif.gif.frames.size(); ++i)
    if (!engine::sprites().find(spriteName(gif.package, i)))
      engine::sprites().set(spriteName(gif.package, i), gif.gif.frames[i].picture);
  frame_ = 0;
  if (frame && gif.gif.width > 0 && gif.gif.height > 0) {
    // The smaller ratio keeps the whole picture inside the limit: a 600x200 GIF in a 300x200 limit
    // gives min(0.5, 1) = 0.5, so 300x100.
    const float scale = std::min(frameLimit.x / gif.gif.width, frameLimit.y / gif.gif.height);
    frame->sizeDelta = {gif.gif.width * scale, gif.gif.height * scale};
  }
  showFrame();
}

void GifImageView::showFrame() {
  if (picture) {
    picture->sprite = spriteName(MyGif->package, frame_);
    picture->color.a = 1;
  }
  // A frame without a delay would spin: it stays up for one frame of the window at least.
  frameEnds_ = world().time().unscaledTime + MyGif->gif.frames[frame_].delaySeconds;
}

void GifImageView::update() {
  if (!MyGif || world().time().unscaledTime < frameEnds_) return;
  // Wraps to the start: with three frames, 2 is followed by 0. An update advances one frame at
  // most, so a late one slows the GIF rather than skipping frames.
  frame_ = (frame_ + 1) % MyGif->gif.frames.size();
  showFrame();
}

void GifImageView::OnClick() {
  if (!MyGif) {
    adLog("No Gif to Click");
    return;
  }
  AGameUtils::openStorePage(MyGif->package);
}

void MUni_Gif::onEnable() {
  if (BriskoAds::isBackFilledEnabled && !BriskoAds::arlistgif.get().empty()) {
    waiting_ = true;
    // Tried at once, so a GIF already stored is shown without waiting for the next update.
    update();
    return;
  }
  if (switchAdicon) switchAdicon->setActive(true);
  gameObject().setActive(false);
}

void MUni_Gif::update() {
  if (!waiting_ || !view) return;
  const MyGifHandler* store = MyGifHandler::instance;
  // With no store or no GIF yet, waiting_ stays set and the next update asks again.
  if (const HouseGif* gif = store ? store->GetRandomGif() : nullptr) {
    waiting_ = false;
    view->DisplayMyGif(*gif);
  }
}

void MUni_Gif::OnGifaddicon() {
  if (view) view->OnClick();
}

void MUni_Gif::OnSceneExitbtn() {
  if (AdsMainManagerController::instance) AdsMainManagerController::instance->raise_fullinster_crossbtn_Event();
  world().scenes().unloadScene(HouseAds::kGifScene);
}
