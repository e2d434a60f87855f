/*
 * Fetches the house ads ahead of use: one routine walks the full-screen image URLs, another the
 * GIF URLs. Both turn a URL into a package name, try the cached copy, and otherwise poll a Fetch
 * once per frame until it has bytes or an error. The images end up as files, with flags for the
 * first one and for the end of the walk; the GIFs are also held decoded in Gifs. On a failed fetch
 * the image walk stops, while the GIF walk goes on to the next URL.
 */
#include "ads/house_ad_downloads.hpp"

#include <filesystem>
#include <memory>

#include "adconfig/ad_context.hpp"
#include "adconfig/brisko_ads.hpp"
#include "ads/ad_log.hpp"
#include "ads/house_ad_cache.hpp"
#include "ads/house_ads.hpp"
#include "platform/core/bounded_read.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/net/http.hpp"
#include "platform/services/services.hpp"

namespace {

// Bytes of a house ad: an http(s) URL is downloaded, any other names a file under the
// asset folder (never outside it).
struct Fetch {
  std::shared_ptr<engine::HttpRequest> request;
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty once fetched
};

Fetch startFetch(const std::string& url) {
  Fetch fetch;
  if (url.rfind("http", 0) == 0) {
    fetch.request = adHttp().get(url);
    return fetch;
  }
  // Normalising first brings a climb out of the folder to the front: "a/../../b" becomes "../b"
  // and is refused, while "a/../b" becomes "b" and passes.
  const std::filesystem::path relative = std::filesystem::path(url).lexically_normal();
  // The empty test must come first, as an empty path has no first element to read.
  if (url.empty() || relative.is_absolute() || *relative.begin() == "..") {
    fetch.error = url.empty() ? "URL is nothing." : "not a file of the asset folder";
    return fetch;
  }
  const auto text =
      engine::readFileBounded(adServices().assetFolder() / relative, engine::GifLimits{}.maxFileBytes, fetch.error);
  if (text) fetch.bytes.assign(text->begin(), text->end());
  return fetch;
}

// True while the download runs; then its bytes or error are in the fetch.
bool pending(Fetch& fetch) {
  // No request means a local file, a refused name or a download already collected, so a call after
  // the end returns false again.
  if (!fetch.request) return false;
  if (!fetch.request->done()) return true;
  fetch.error = fetch.request->error();
  fetch.bytes = fetch.request->bytes();
  fetch.request.reset();
  return false;
}

}  // namespace

void FuLLInster_ImageSaver::awake() { instance = this; }

void FuLLInster_ImageSaver::onDestroy() {
  // A newer object may have taken over instance in its awake(); that pointer must stay.
  if (instance == this) instance = nullptr;
}

void FuLLInster_ImageSaver::start() {
  is_firstAvailable = is_iterationdone = false;
  load_fullinsterimage();
}

void FuLLInster_ImageSaver::load_fullinsterimage() {
  if (BriskoAds::isBackFilledEnabled && !BriskoAds::arlistfullinster.get().empty()) startRoutine(prefetch());
}

engine::Routine FuLLInster_ImageSaver::prefetch() {
  const std::filesystem::path data = adServices().dataFolder();
  while (iterateicon < static_cast<int>(BriskoAds::arlistfullinster.get().size())) {
    const std::string url = BriskoAds::arlistfullinster.get()[static_cast<std::size_t>(iterateicon)];
    const std::optional<std::string> package = HouseAdCache::packageOf(url);
    bool cached = false;
    // These images are kept only as files, so without a data folder none is fetched.
    if (package && !data.empty()) {
      const std::filesystem::path file = HouseAdCache::fullScreenFile(data, *package);
      std::string reason;
      cached = HouseAdCache::readImage(file, &reason).has_value();
      if (!reason.empty()) engine::log().warning("house ad: cached image refused, fetched again: " + reason);
      if (!cached) {
        Fetch fetch = startFetch(url);
        while (pending(fetch)) co_await engine::nextFrame();
        if (!fetch.error.empty()) {
          // A failed fetch ends the whole walk: iterateicon stays on this URL and is_iterationdone
          // stays false, so another prefetch() would take up here.
          adLog("Internet not connected-- couldnot find icon");
          co_return;
        }
        // Decoded only as a test: the fetched bytes themselves are stored, and bytes that fail to
        // decode never reach the cache.
        if (engine::decodeImage(fetch.bytes, &reason)) cached = HouseAdCache::writeBytes(file, fetch.bytes, &reason);
        if (!cached) engine::log().warning("house ad: the image " + url + " is skipped: " + reason);
      }
    } else {
      engine::log().warning("house ad: no usable file name in " + url + "; skipped");
    }
    // Only the first image sets the ready flags; if it was skipped, later ones leave them unset.
    if (iterateicon == 0 && cached) {
      is_firstAvailable = true;
      HouseAds::firstFullScreenReady = true;
    }
    ++iterateicon;
  }
  is_iterationdone = true;
}

void MyGifHandler::awake() { instance = this; }

void MyGifHandler::onDestroy() {
  if (instance == this) instance = nullptr;
}

void MyGifHandler::start() { startRoutine(LoadNSaveAll()); }

const HouseGif* MyGifHandler::GetRandomGif() const {
  if (Gifs.empty()) return nullptr;
  return &Gifs[static_cast<std::size_t>(adRandom().range(0, static_cast<int>(Gifs.size())))];
}

const HouseGif* MyGifHandler::Get(std::string_view package) const {
  for (const HouseGif& gif : Gifs)
    if (gif.package == package) return &gif;
  return nullptr;
}

void MyGifHandler::add(std::string package, engine::GifAnimation gif) {
  Gifs.push_back({std::move(package), std::move(gif)});
  HouseAds::gifsDownloaded = static_cast<int>(Gifs.size());
}

engine::Routine MyGifHandler::LoadNSaveAll() {
  if (!BriskoAds::isBackFilledEnabled) co_return;
  const std::filesystem::path data = adServices().dataFolder();
  // A copy, because the loop waits across frames and a change to the live list could invalidate
  // its iterators.
  const std::vector<std::string> urls = BriskoAds::arlistgif.get();
  for (const std::string& url : urls) {
    const std::optional<std::string> package = HouseAdCache::packageOf(url);
    if (!package) {
      engine::log().warning("house ad: no usable file name in " + url + "; skipped");
      continue;
    }
    // Two URLs may share a package, as "a/x.gif" and "b/x.gif" do; the first one loaded wins.
    if (Get(*package)) continue;
    std::string reason;
    if (!data.empty()) {
      if (auto cached = HouseAdCache::readGif(data, *package, &reason)) {
        add(*package, std::move(*cached));
        co_await engine::nextFrame();
        continue;
      }
      if (!reason.empty()) engine::log().warning("house ad: cached GIF refused, fetched again: " + reason);
    }
    adLog("get call from outer space");
    Fetch fetch = startFetch(url);
    while (pending(fetch)) co_await engine::nextFrame();
    if (!fetch.error.empty()) {
      engine::log().error("File load error. " + fetch.error);
      continue;
    }
    std::optional<engine::GifAnimation> gif = engine::decodeGif(fetch.bytes, &reason);
    if (!gif) {
      engine::log().warning("house ad: the GIF " + url + " is skipped: " + reason);
      continue;
    }
    // Failing to cache does not lose the GIF: it is still added below for use now.
    if (!data.empty() && !HouseAdCache::writeGif(data, *package, *gif, &reason))
      engine::log().warning("house ad: the GIF " + *package + " is not cached: " + reason);
    add(*package, std::move(*gif));
  }
}
