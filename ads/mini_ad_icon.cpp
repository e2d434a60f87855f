/*
 * Shows one promoted app's icon and, when rotating, exchanges it for another. Enabling resets the
 * state; chooseFirst then takes two updates to draw a URL and start display, which reads the cache
 * or downloads. Rotation joins two independent routines: loadNext prepares the next picture and
 * sets isNicon, a timer calls startSwitch, and whichever comes second starts the slide. At its end
 * slide adopts the prepared icon, clears isNicon, sets the next timer and asks for the next load.
 * Downloads are polled once a frame, so members can change during a wait.
 */
#include "ads/mini_ad_icon.hpp"

#include <algorithm>
#include <filesystem>

#include "adconfig/ad_context.hpp"
#include "adconfig/agame_utils.hpp"
#include "adconfig/brisko_ads.hpp"
#include "ads/ad_log.hpp"
#include "ads/house_ad_cache.hpp"
#include "ads/house_ads.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/media/sprite_store.hpp"
#include "platform/net/http.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

// Loading begins two seconds before the first switch is due, which gives a download time to
// finish; if it is still running then, the switch waits for it.
constexpr double kChooseNextSeconds = 2;
constexpr double kFirstSwitchSeconds = 4;
constexpr int kMaxSameDraws = 12;  // then the same app is taken again
// Bounds the loop in drawUrl, since a list with few filled slots can give many empty draws in a
// row; after 64 it returns an empty string.
constexpr int kMaxEmptyDraws = 64;

std::string spriteName(std::string_view package) { return "houseadicon/" + std::string(package); }

engine::RectTransform* rectOf(engine::Image* image) {
  return image ? image->gameObject().getComponent<engine::RectTransform>() : nullptr;
}

// The entries of the first nine slots of the desktop's icon list that name something.
bool anyIconListed() {
  const auto& slots = BriskoAds::arrpackages.get();
  // begin() + 9 is valid only while the list has at least nine slots.
  return std::any_of(slots.begin(), slots.begin() + 9, [](const std::string& slot) { return !slot.empty(); });
}

}  // namespace

bool MiniADdIcon_script::houseAdsOn() const { return BriskoAds::isBackFilledEnabled && anyIconListed(); }

// An empty slot of the list is no app: it is drawn again.
std::string MiniADdIcon_script::drawUrl() const {
  for (int i = 0; i < kMaxEmptyDraws; ++i)
    if (std::string drawn = BriskoAds::getaddsurlpackage(); !drawn.empty()) return drawn;
  return {};
}

void MiniADdIcon_script::deactivate() {
  adLog("this run");
  gameObject().setActive(false);
}

void MiniADdIcon_script::onEnable() {
  checktransition = false;
  recursivecalls = 0;
  isNicon = isTransicon = choosing_ = false;
  failedLoads_ = 0;
  if (!child) switchadicon = false;
  if (engine::RectTransform* rect = rectOf(picture)) {
    // checkurl is still set from the last visit here, so startMarker holds the resting place and
    // the picture returns there before the markers are taken again. On the first enable it is
    // false and the scene's own position counts.
    if (checkurl) rect->anchoredPosition = {startMarker.x, startMarker.y};  // a slide cut short
    startMarker = {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
    // The slide goes left to x = -width: an icon 100 wide resting at 0 moves to -100 at the same
    // height.
    endMarker = {-rect->sizeDelta.x, startMarker.y, startMarker.z};
  }
  checkurl = false;
  tempurl.clear();
  url.clear();
  checkshowadd = picture != nullptr;
  // Hidden until display has a sprite to put on it.
  if (picture) picture->setEnabled(false);
  if (face) face->setActive(true);
  if (!houseAdsOn()) gameObject().setActive(false);
}

void MiniADdIcon_script::update() {
  if (!checkurl) chooseFirst();
  if (checktransition) slide();
}

// The first call only draws tempurl and sets the timers; the next update finds it filled and goes
// on. Setting checkurl then ends these calls for the visit.
void MiniADdIcon_script::chooseFirst() {
  if (tempurl.empty()) {
    tempurl = drawUrl();
    if (switchadicon && houseAdsOn()) {
      startRoutine(chooseAfter(kChooseNextSeconds));
      startRoutine(switchAfter(kFirstSwitchSeconds));
    }
    return;
  }
  url = tempurl;
  tempaddpackage = HouseAds::iconPackageOf(url);
  checkurl = true;
  miniicon_url = AGameUtils::storeDetailsLink(tempaddpackage);
  if (!houseAdsOn()) {
    deactivate();
    return;
  }
  if (!checkshowadd) adLog("this run2");
  // Started even without a picture to draw on: display then only gets the icon into the cache and
  // stops.
  startRoutine(display());
}

std::optional<engine::Bitmap> MiniADdIcon_script::cachedPicture(const std::string& package) const {
  const std::filesystem::path data = adServices().dataFolder();
  if (data.empty()) return std::nullopt;
  std::string reason;
  std::optional<engine::Bitmap> cached = HouseAdCache::readImage(HouseAdCache::iconFile(data, package), &reason);
  if (!reason.empty()) engine::log().warning("house ad: cached icon refused, fetched again: " + reason);
  return cached;
}

std::optional<engine::Bitmap> MiniADdIcon_script::storeDownload(const std::string& package,
                                                                const engine::HttpRequest& request) const {
  if (!request.error().empty()) return std::nullopt;
  std::string reason;
  // Decoding comes before writing, so bytes that are no picture do not reach the cache. The file
  // gets the bytes as they were downloaded, and a failed write costs only a warning: the picture
  // is still returned.
  std::optional<engine::Bitmap> downloaded = engine::decodeImage(request.bytes(), &reason);
  const std::filesystem::path data = adServices().dataFolder();
  if (!downloaded) engine::log().warning("house ad: the icon " + request.url() + " is no picture: " + reason);
  else if (!data.empty() && !HouseAdCache::writeBytes(HouseAdCache::iconFile(data, package), request.bytes(), &reason))
    engine::log().warning("house ad: the icon " + package + " is not cached: " + reason);
  return downloaded;
}

engine::Routine MiniADdIcon_script::display() {
  // Only a plain file name is looked up or written in the data folder.
  const std::string package = tempaddpackage;
  if (!HouseAdCache::isPlainName(package)) {
    engine::log().warning("house ad: no usable file name in " + url + "; no icon");
    deactivate();
    co_return;
  }
  // The local copy of the name stays the same across the wait below, while a slide that ends
  // meanwhile changes tempaddpackage.
  std::optional<engine::Bitmap> shown = cachedPicture(package);
  if (!shown) {
    const std::shared_ptr<engine::HttpRequest> request = adHttp().get(url);
    while (!request->done()) co_await engine::nextFrame();
    shown = storeDownload(package, *request);
    if (!shown && !checkshowadd) {
      adLog("Internet not connected-- couldnot find icon");
      co_return;
    }
    if (!shown) {
      deactivate();
      co_return;
    }
  }
  if (!checkshowadd) co_return;
  tempaddsprite = spriteName(package);
  engine::sprites().set(tempaddsprite, std::move(*shown));
  picture->sprite = tempaddsprite;
  picture->setEnabled(true);
}

void MiniADdIcon_script::ManageswitchController() {
  if (choosing_ || isNicon || !switchadicon) return;
  // Set before the routine starts, so a second call cannot begin a parallel load. An icon already
  // loaded and waiting for its slide blocks a new choice as well.
  choosing_ = true;
  startRoutine(loadNext());
}

engine::Routine MiniADdIcon_script::loadNext() {
  while (!isNicon && switchadicon) {
    const std::string drawn = drawUrl();
    const std::string package = HouseAds::iconPackageOf(drawn);
    ++recursivecalls;
    // A draw of the app already shown is repeated while the counter is 1 to 12; the 13th in a row
    // is accepted, so a list with a single app still gets out of the loop.
    if (package == tempaddpackage && recursivecalls <= kMaxSameDraws) continue;
    recursivecalls = 0;
    switchurl = drawn;
    switchtempaddpackage = package;
    std::optional<engine::Bitmap> next;
    // A name that is not plain leaves next empty and counts as a failed load, just like a failed
    // download.
    if (HouseAdCache::isPlainName(package)) {
      next = cachedPicture(package);
      if (!next) {
        const std::shared_ptr<engine::HttpRequest> request = adHttp().get(drawn);
        while (!request->done()) co_await engine::nextFrame();
        next = storeDownload(package, *request);
      }
    }
    if (!next) {
      // An unreachable list would otherwise be asked again every frame.
      if (++failedLoads_ >= kMaxFailedSwitchLoads) {
        adLog("Internet not connected-- couldnot find icon");
        // Ends this loop and makes startSwitch return at once, so the icon now shown stays.
        switchadicon = false;
      }
      continue;
    }
    failedLoads_ = 0;
    switchtempaddsprite = spriteName(package);
    engine::sprites().set(switchtempaddsprite, std::move(*next));
    // child needs no test here: onEnable clears switchadicon when there is none, and the loop runs
    // only while it is set.
    if (engine::Image* nextPicture = child->getComponent<engine::Image>()) nextPicture->sprite = switchtempaddsprite;
    isNicon = true;
  }
  choosing_ = false;
  // The timer fired during the load and left isTransicon set, so the slide it asked for starts
  // now.
  if (isNicon && isTransicon) startSwitch();
}

void MiniADdIcon_script::startSwitch() {
  if (!switchadicon) return;
  // Too early: the request is remembered, and loadNext calls again when the icon is ready.
  if (!isNicon) {
    isTransicon = true;
    return;
  }
  checktransition = true;
  isTransicon = false;
  startTime = world().time().unscaledTime;
  journeyLength = glm::distance(startMarker, endMarker);
}

void MiniADdIcon_script::slide() {
  engine::RectTransform* rect = rectOf(picture);
  // The share of the way covered: at speed 200 over 100 units, 0.25 s gives 0.5, and the slide
  // ends just after 0.5 s. A zero length gives 2, which ends it at once without dividing by zero.
  const float fraction =
      journeyLength > 0 ? static_cast<float>(world().time().unscaledTime - startTime) * speed / journeyLength : 2.0f;
  const engine::Vec3 at = engine::lerp(startMarker, endMarker, std::clamp(fraction, 0.0f, 1.0f));
  if (rect) rect->anchoredPosition = {at.x, at.y};
  if (fraction <= 1) return;
  checktransition = false;
  if (rect) rect->anchoredPosition = {startMarker.x, startMarker.y};
  tempaddsprite = switchtempaddsprite;
  if (picture) picture->sprite = tempaddsprite;
  tempaddpackage = switchtempaddpackage;
  miniicon_url = AGameUtils::storeDetailsLink(tempaddpackage);
  isNicon = false;
  if (BriskoAds::isBackFilledEnabled) {
    const auto& slots = BriskoAds::arrpackages.get();
    const auto listed = std::count_if(slots.begin(), slots.end(), [this](const std::string& slot) {
      return !slot.empty() && slot.find(tempaddpackage) != std::string::npos;
    });
    // Two seconds for each slot whose URL contains the package: with three matching slots the next
    // switch is due after 6 s.
    startRoutine(switchAfter(2.0 * static_cast<double>(listed)));
  }
  // Must follow the clearing of isNicon, or ManageswitchController would return without loading.
  ManageswitchController();
}

engine::Routine MiniADdIcon_script::switchAfter(double seconds) {
  co_await engine::realSeconds(seconds);
  startSwitch();
}

engine::Routine MiniADdIcon_script::chooseAfter(double seconds) {
  co_await engine::realSeconds(seconds);
  ManageswitchController();
}

engine::Routine MiniADdIcon_script::reopenAfter(double seconds) {
  co_await engine::realSeconds(seconds);
  if (face) face->setActive(true);
}

void MiniADdIcon_script::OnMiniaddicon() {
  if (!miniicon_url.empty()) adServices().openUrl(miniicon_url);
}

void MiniADdIcon_script::OnCrossbtn() {
  if (!gameObject().activeInHierarchy() || !face || !face->activeSelf()) return;
  // Only the face is hidden and this object stays active, so the routine that brings the face back
  // can run. A press while the face is hidden returns above and starts no second timer.
  face->setActive(false);
  startRoutine(reopenAfter(kClosedSeconds));
}
