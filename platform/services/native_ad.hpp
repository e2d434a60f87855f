#pragma once
// A simulated native ad. The game's own view draws it, so the client answers the load
// (after the scripted latency, with the scripted outcome of kind "native") and then the
// texts of a test ad; the view registers which of its parts lead to the advertiser.

#include <array>
#include <optional>
#include <string>

#include "platform/services/ad_networks.hpp"

namespace engine {

class GameObject;

struct NativeAdContent {
  std::string advertiserName, socialContext, body, sponsoredLabel, callToAction, adChoicesLink, advertiserLink;
};

class NativeAd {
 public:
  enum class Region { Media, CallToAction, Icon };

  const std::string& network() const { return client_.network(); }
  const std::string& placementId() const { return placementId_; }

  // Starts the load; the callbacks run from a later beginFrame. Loading again replaces
  // a pending load.
  void load(AdLoadCallbacks callbacks);
  bool loaded() const { return loaded_; }
  bool loading() const { return answerAt_.has_value(); }
  // Empty until loaded.
  const NativeAdContent& content() const { return content_; }

  // Which objects answer clicks, and as what; null leaves a region out.
  void registerInteraction(const GameObject* media, const GameObject* callToAction, const GameObject* icon);
  // A click on part: true when it leads to the advertiser (a registered region of a
  // loaded ad), which counts the click.
  bool click(const GameObject* part);
  int clicks() const { return clicks_; }

 private:
  friend class AdNetworkClient;
  NativeAd(AdNetworkClient& client, std::string placementId) : client_(client), placementId_(std::move(placementId)) {}
  void answer();

  AdNetworkClient& client_;
  std::string placementId_;
  std::optional<double> answerAt_;
  AdFill fill_;
  AdLoadCallbacks callbacks_;
  bool loaded_ = false;
  NativeAdContent content_;
  std::array<const GameObject*, 3> regions_{};
  int clicks_ = 0;
};

}  // namespace engine
