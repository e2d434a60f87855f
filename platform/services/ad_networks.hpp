#pragma once
// Simulated ad-network clients. The real client libraries exist only on phones; each
// network here gets a client that answers loads after a scripted latency with a scripted
// outcome, and shows its ads as "test ads" that a UI component draws (a full-screen ad
// with a close button, a rewarded video that counts down and completes, banners).
//
// Native ads (platform/services/native_ad.hpp) are objects of their own, one per view.
//
// Every callback runs on the main thread: load answers and rewarded completions in
// beginFrame (frame step 1), show callbacks inside the call that caused them.
//
// Script lines (the data folder's "adnetworks.txt" and the simulator's adfill step):
//   NETWORK KIND ok|fail|none|showfail [LATENCY]
// NETWORK is a client name ("admob" also covers its banners "admob-smart", "admob-big")
// or "*" for all; KIND is interstitial, rewarded, banner, native or "*".
// ok: loads after LATENCY real seconds (default 0.5); fail: the load fails then; none:
// the load never answers; showfail: loads, but showing it fails.

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/frame_system.hpp"

namespace engine {

enum class AdKind { Interstitial, Rewarded, Banner, Native };
inline constexpr AdKind kAdKinds[] = {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner, AdKind::Native};
enum class AdFillOutcome { Fill, Fail, Silent, ShowFails };
enum class BannerPlace { Bottom, Top, TopLeft, TopRight };

struct AdFill {
  AdFillOutcome outcome = AdFillOutcome::Fill;
  double latency = 0.5;  // real seconds
};

struct AdLoadCallbacks {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> failed;
};

struct AdShowCallbacks {
  std::function<void()> opened;
  std::function<void()> completed;  // a rewarded video watched to its end
  std::function<void()> closed;
  std::function<void(const std::string& error)> failed;
};

// The full-screen ad on screen, for the drawing component.
struct ShownAd {
  std::string network;
  AdKind kind = AdKind::Interstitial;
  std::string unit;
  double shownAt = 0;  // real seconds
  bool completed = false;
};

struct ShownBanner {
  std::string network;
  std::string unit;
  BannerPlace place = BannerPlace::Bottom;
  float width = 320, height = 50;  // density-independent units; width 0: the screen's
};

// One parsed script line.
struct AdScript {
  std::string network;         // "*" for all
  std::optional<AdKind> kind;  // none: every kind
  AdFill fill;
};
// Parses one script line (format above); nothing, with a one-line reason, when bad.
std::optional<AdScript> parseAdScript(std::string_view line, std::string& error);

class AdNetworks;
class NativeAd;

class AdNetworkClient {
 public:
  AdNetworkClient(std::string network, AdNetworks& owner) : network_(std::move(network)), owner_(owner) {}

  const std::string& network() const { return network_; }
  void initialise(std::string appId);
  bool initialised() const { return initialised_; }
  const std::string& appId() const { return appId_; }

  // Asks for an ad of kind for unit; a pending load of the same kind is replaced and its
  // callbacks dropped. The answer comes from a later beginFrame.
  void load(AdKind kind, std::string unit, AdLoadCallbacks callbacks);
  bool isReady(AdKind kind) const;
  bool isLoading(AdKind kind) const;
  // Shows the loaded full-screen ad (interstitial or rewarded). Nothing loaded, or a
  // scripted show failure: failed is called and the answer is false.
  bool show(AdKind kind, AdShowCallbacks callbacks);
  // The loaded banner, shown at place (again: moved); false when none is loaded.
  bool showBanner(BannerPlace place, float width, float height);
  void hideBanner();
  // Drops the banner: it must be loaded again.
  void destroyBanner();
  bool bannerVisible() const { return bannerVisible_; }

  // A native ad for a placement; the caller owns it and disposes of it by letting go.
  std::shared_ptr<NativeAd> createNativeAd(std::string placementId);

  int loadsAsked(AdKind kind) const { return slot(kind).loadsAsked; }
  int shows(AdKind kind) const { return slot(kind).shows; }

 private:
  friend class AdNetworks;
  friend class NativeAd;
  struct Slot {
    bool ready = false;
    std::string unit;
    std::optional<double> answerAt;  // a pending load (infinity: it never answers)
    AdFill fill;
    AdLoadCallbacks callbacks;
    int loadsAsked = 0;
    int shows = 0;
  };
  Slot& slot(AdKind kind) { return slots_[static_cast<int>(kind)]; }
  const Slot& slot(AdKind kind) const { return slots_[static_cast<int>(kind)]; }
  void answerDueLoads(double now);
  void answerDueNativeAds(double now);

  std::string network_;
  AdNetworks& owner_;
  bool initialised_ = false;
  std::string appId_;
  Slot slots_[std::size(kAdKinds)];
  bool bannerVisible_ = false;
  std::vector<std::weak_ptr<NativeAd>> nativeAds_;
};

class AdNetworks : public FrameSystem {
 public:
  static constexpr double kRewardedSeconds = 5;  // a rewarded video's length

  // The client of that network, made on first use.
  AdNetworkClient& client(std::string_view network);
  const std::map<std::string, std::unique_ptr<AdNetworkClient>, std::less<>>& clients() const { return clients_; }

  // Fill for loads asked from now on ("*" matches every network or kind).
  void script(std::string_view network, std::optional<AdKind> kind, AdFill fill);
  AdFill fillFor(std::string_view network, AdKind kind) const;
  // One script line (format above); on a bad line, false with a one-line reason.
  bool scriptLine(std::string_view line, std::string& error);
  // Every line of a file (blank lines and "#" comments skipped); false with
  // "FILE:LINE: reason" on the first bad line, or when it cannot be read.
  bool scriptFile(const std::string& path, std::string& error);

  const std::optional<ShownAd>& shownAd() const { return shown_; }
  // The player closes the full-screen ad (its close button): closed runs.
  void closeShownAd();
  // Seconds left of the shown rewarded video, 0 once complete.
  double rewardedSecondsLeft() const;
  std::vector<ShownBanner> shownBanners() const;
  // The same by network name, without a copy (for per-frame readers).
  const std::map<std::string, ShownBanner, std::less<>>& banners() const { return banners_; }
  double now() const { return now_; }

  void beginFrame(World& world) override;

 private:
  friend class AdNetworkClient;
  friend class NativeAd;
  using Rule = AdScript;
  // When a load asked now with this fill answers.
  double answerTime(const AdFill& fill) const;
  std::map<std::string, std::unique_ptr<AdNetworkClient>, std::less<>> clients_;
  std::vector<Rule> rules_;
  std::optional<ShownAd> shown_;
  AdShowCallbacks shownCallbacks_;
  std::map<std::string, ShownBanner, std::less<>> banners_;
  double now_ = 0;
};

// "interstitial", "rewarded", "banner", "native".
std::string_view adKindName(AdKind kind);
std::optional<AdKind> adKindNamed(std::string_view name);

}  // namespace engine
