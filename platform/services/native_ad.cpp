/*
 * Each ad keeps its own answer time, fill and callbacks, so several can load side by side, while
 * their counts go to the client's native slot. load sets the answer time and the client calls
 * answer once it is due. From then on click accepts the registered parts.
 */
#include "platform/services/native_ad.hpp"

#include <algorithm>

namespace engine {

void NativeAd::load(AdLoadCallbacks callbacks) {
  AdNetworkClient::Slot& counts = client_.slot(AdKind::Native);
  ++counts.loadsAsked;
  loaded_ = false;
  content_ = {};
  fill_ = client_.owner_.fillFor(client_.network(), AdKind::Native);
  callbacks_ = std::move(callbacks);
  answerAt_ = client_.owner_.answerTime(fill_);
}

void NativeAd::answer() {
  // Pending state is cleared first, so a callback may call load again.
  answerAt_.reset();
  AdLoadCallbacks callbacks = std::move(callbacks_);
  callbacks_ = {};
  if (fill_.outcome == AdFillOutcome::Fail) {
    if (callbacks.failed) callbacks.failed("No fill");
    return;
  }
  loaded_ = true;
  // Counted on loading, since AdNetworkClient::show refuses native ads.
  ++client_.slot(AdKind::Native).shows;
  content_ = {"Test Advertiser",
              "Played by 2 million people",
              "A test ad: tap it to visit.",
              "Sponsored",
              "Install Now",
              "https://www.facebook.com/adchoices",
              "https://www.example.com/native-test-ad"};
  if (callbacks.loaded) callbacks.loaded();
}

void NativeAd::registerInteraction(const GameObject* media, const GameObject* callToAction, const GameObject* icon) {
  regions_ = {media, callToAction, icon};
}

bool NativeAd::click(const GameObject* part) {
  // Unregistered regions are null, so without the null test a null part would match one.
  if (!loaded_ || part == nullptr || std::find(regions_.begin(), regions_.end(), part) == regions_.end()) return false;
  ++clicks_;
  return true;
}

}  // namespace engine
