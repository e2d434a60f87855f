/*
 * Script rules decide how each simulated load ends. load copies the matching fill into the slot of
 * its kind and sets an answer time; beginFrame compares that time with the clock and runs the
 * callbacks. show moves a ready ad from its slot to the one full-screen place that all clients
 * share, and closeShownAd frees it. Banners are kept apart from that, one for each network. now_
 * changes only in beginFrame, so all times taken between two frames are equal.
 */
#include "platform/services/ad_networks.hpp"

#include "platform/services/native_ad.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/bounded_read.hpp"
#include "platform/core/world.hpp"

namespace engine {
namespace {

constexpr std::size_t kScriptFileLimit = 64 * 1024;
// Bounds only what a script line may ask for; a fill passed straight to script() is not checked
// against it.
constexpr double kMaxLatency = 3600;

std::optional<AdFillOutcome> outcomeNamed(std::string_view name) {
  if (name == "ok") return AdFillOutcome::Fill;
  if (name == "fail") return AdFillOutcome::Fail;
  if (name == "none") return AdFillOutcome::Silent;
  if (name == "showfail") return AdFillOutcome::ShowFails;
  return std::nullopt;
}

// "*" covers every client, "admob" also its other ad objects ("admob-smart").
bool coversNetwork(std::string_view rule, std::string_view network) {
  // The size test must come before network[rule.size()] to keep that index in range. "admob"
  // covers "admob-smart", whose next character is '-', but not "admobile".
  return rule == "*" || rule == network || (network.size() > rule.size() && network.substr(0, rule.size()) == rule &&
                                            network[rule.size()] == '-');
}

}  // namespace

std::string_view adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::Banner: return "banner";
    case AdKind::Native: return "native";
  }
  return "";
}

std::optional<AdKind> adKindNamed(std::string_view name) {
  // Searches through adKindName, so the two directions cannot disagree about a name.
  for (AdKind k : kAdKinds)
    if (adKindName(k) == name) return k;
  return std::nullopt;
}

std::optional<AdScript> parseAdScript(std::string_view line, std::string& error) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> w;
  for (std::string word; in >> word;) w.push_back(word);
  if (w.size() != 3 && w.size() != 4) {
    error = "expected NETWORK KIND ok|fail|none|showfail [LATENCY]";
    return std::nullopt;
  }
  AdScript out{w[0], adKindNamed(w[1]), {}};
  // kind is empty both for "*" and for an unknown word, so the word itself tells them apart.
  if (!out.kind && w[1] != "*") {
    error = "kind must be interstitial, rewarded, banner, native or *, not " + w[1];
    return std::nullopt;
  }
  const auto outcome = outcomeNamed(w[2]);
  if (!outcome) {
    error = "fill must be ok, fail, none or showfail, not " + w[2];
    return std::nullopt;
  }
  out.fill.outcome = *outcome;
  if (w.size() == 4) {
    const char* end = w[3].data() + w[3].size();
    const auto [p, ec] = std::from_chars(w[3].data(), end, out.fill.latency);
    // The whole word must be a number: "1.5s" stops at the 's' and is refused. from_chars also
    // accepts "inf" and "nan", and a NaN would pass both range comparisons, hence isfinite.
    if (ec != std::errc() || p != end || !std::isfinite(out.fill.latency) || out.fill.latency < 0 ||
        out.fill.latency > kMaxLatency) {
      error = fmt::format("latency must be seconds from 0 to {}, not {}", kMaxLatency, w[3]);
      return std::nullopt;
    }
  }
  return out;
}

void AdNetworkClient::initialise(std::string appId) {
  initialised_ = true;
  appId_ = std::move(appId);
}

void AdNetworkClient::load(AdKind kind, std::string unit, AdLoadCallbacks callbacks) {
  Slot& s = slot(kind);
  ++s.loadsAsked;
  // An ad that was ready is given up at once, even if the new load later fails.
  s.ready = false;
  if (kind == AdKind::Banner) bannerVisible_ = false;
  s.unit = std::move(unit);
  // The fill is fixed here; rules added later do not change a pending load.
  s.fill = owner_.fillFor(network_, kind);
  s.callbacks = std::move(callbacks);
  s.answerAt = owner_.answerTime(s.fill);
}

bool AdNetworkClient::isReady(AdKind kind) const { return slot(kind).ready; }
bool AdNetworkClient::isLoading(AdKind kind) const { return slot(kind).answerAt.has_value(); }

bool AdNetworkClient::show(AdKind kind, AdShowCallbacks callbacks) {
  Slot& s = slot(kind);
  // The first reason that holds is reported. why stays null for a loadable banner or native ad,
  // which the next test refuses by kind.
  const char* why = !s.ready ? "no ad loaded"
                    : s.fill.outcome == AdFillOutcome::ShowFails ? "the ad could not be shown"
                    : owner_.shown_ ? "another ad is on screen"
                                     : nullptr;
  if (why != nullptr || kind == AdKind::Banner || kind == AdKind::Native) {
    if (callbacks.failed) callbacks.failed(why ? why : "a banner or native ad is drawn by its view");
    // A scripted show failure uses up the ad, so it must be loaded again. An ad refused because
    // another is on screen stays ready for a later try.
    if (why && s.ready && s.fill.outcome == AdFillOutcome::ShowFails) s.ready = false;
    return false;
  }
  // All state is set before opened runs, so the callback already finds this ad in shownAd().
  s.ready = false;
  ++s.shows;
  owner_.shown_ = ShownAd{network_, kind, s.unit, owner_.now(), false};
  owner_.shownCallbacks_ = std::move(callbacks);
  if (owner_.shownCallbacks_.opened) owner_.shownCallbacks_.opened();
  return true;
}

bool AdNetworkClient::showBanner(BannerPlace place, float width, float height) {
  Slot& s = slot(AdKind::Banner);
  if (!s.ready) return false;
  // A call while the banner is visible only moves or resizes it and is not counted as another
  // show.
  if (!bannerVisible_) ++s.shows;
  bannerVisible_ = true;
  owner_.banners_[network_] = ShownBanner{network_, s.unit, place, width, height};
  return true;
}

void AdNetworkClient::hideBanner() {
  bannerVisible_ = false;
  owner_.banners_.erase(network_);
}

void AdNetworkClient::destroyBanner() {
  hideBanner();
  Slot& s = slot(AdKind::Banner);
  s.ready = false;
  // Cancels a pending load silently: neither loaded nor failed will run for it.
  s.answerAt.reset();
  s.callbacks = {};
}

void AdNetworkClient::answerDueLoads(double now) {
  for (Slot& s : slots_) {
    // A silent load has an answer time of infinity, so it is passed over here every frame.
    if (!s.answerAt || *s.answerAt > now) continue;
    s.answerAt.reset();
    // The callbacks may load again (a fall-back identifier): take them first.
    AdLoadCallbacks callbacks = std::move(s.callbacks);
    s.callbacks = {};
    if (s.fill.outcome == AdFillOutcome::Fail) {
      if (callbacks.failed) callbacks.failed("No fill");
    } else {
      // ShowFails also arrives here: the load succeeds and show refuses it later. ready is set
      // first so that the callback can show the ad at once.
      s.ready = true;
      if (callbacks.loaded) callbacks.loaded();
    }
  }
}

std::shared_ptr<NativeAd> AdNetworkClient::createNativeAd(std::string placementId) {
  // The constructor is private to NativeAd and its friends, so std::make_shared could not call it.
  auto ad = std::shared_ptr<NativeAd>(new NativeAd(*this, std::move(placementId)));
  // The list holds weak pointers and does not keep ads alive; entries of dead ads are cleared out
  // whenever a new one is made.
  std::erase_if(nativeAds_, [](const std::weak_ptr<NativeAd>& w) { return w.expired(); });
  nativeAds_.push_back(ad);
  return ad;
}

void AdNetworkClient::answerDueNativeAds(double now) {
  // An answer may dispose of its ad or make another: hold the due ones while answering.
  std::vector<std::shared_ptr<NativeAd>> due;
  for (const auto& weak : nativeAds_)
    if (auto ad = weak.lock(); ad && ad->answerAt_ && *ad->answerAt_ <= now) due.push_back(std::move(ad));
  for (auto& ad : due) {
    if (ad.use_count() == 1) continue;  // disposed of by an earlier answer
    ad->answer();
  }
}

// Names match exactly here, so "admob" and "admob-smart" are two clients, though one rule can
// cover both. The reference stays valid as more clients are added.
AdNetworkClient& AdNetworks::client(std::string_view network) {
  auto it = clients_.find(network);
  if (it == clients_.end())
    it = clients_.emplace(std::string(network), std::make_unique<AdNetworkClient>(std::string(network), *this)).first;
  return *it->second;
}

void AdNetworks::script(std::string_view network, std::optional<AdKind> kind, AdFill fill) {
  // Replacing a rule also moves it to the end, where it takes precedence over the others, and
  // keeps repeated scripting from growing the list.
  std::erase_if(rules_, [&](const Rule& r) { return r.network == network && r.kind == kind; });
  rules_.push_back({std::string(network), kind, fill});
}

double AdNetworks::answerTime(const AdFill& fill) const {
  // A load that never answers stays pending for good.
  return fill.outcome == AdFillOutcome::Silent ? std::numeric_limits<double>::infinity() : now_ + fill.latency;
}

AdFill AdNetworks::fillFor(std::string_view network, AdKind kind) const {
  // The last matching rule wins, so a later "*" line overrides earlier specific ones.
  for (auto it = rules_.rbegin(); it != rules_.rend(); ++it)
    if (coversNetwork(it->network, network) && (!it->kind || *it->kind == kind)) return it->fill;
  // With no matching rule the defaults of AdFill apply: an ad after half a second.
  return {};
}

bool AdNetworks::scriptLine(std::string_view line, std::string& error) {
  const auto parsed = parseAdScript(line, error);
  if (parsed) script(parsed->network, parsed->kind, parsed->fill);
  return parsed.has_value();
}

bool AdNetworks::scriptFile(const std::string& path, std::string& error) {
  std::string why;
  const auto text = readFileBounded(path, kScriptFileLimit, why);
  if (!text) {
    error = path + " " + why;
    return false;
  }
  std::istringstream in(*text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Skipped lines count too, so the number in an error is the line's place in the file.
    ++number;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    // The '\r' lets blank lines of files with CRLF endings be skipped as well.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Stops at the first bad line; rules from the lines before it stay in force.
    if (!scriptLine(line, why)) {
      error = fmt::format("{}:{}: {}", path, number, why);
      return false;
    }
  }
  return true;
}

void AdNetworks::closeShownAd() {
  if (!shown_) return;
  // Cleared before closed runs, so that the callback can show the next ad. A rewarded ad closed
  // early never gets its completed callback.
  shown_.reset();
  AdShowCallbacks callbacks = std::move(shownCallbacks_);
  shownCallbacks_ = {};
  if (callbacks.closed) callbacks.closed();
}

double AdNetworks::rewardedSecondsLeft() const {
  if (!shown_ || shown_->kind != AdKind::Rewarded || shown_->completed) return 0;
  // Shown at 10 with the clock at 12, this gives 10 + 5 - 12 = 3.
  return std::max(0.0, shown_->shownAt + kRewardedSeconds - now_);
}

std::vector<ShownBanner> AdNetworks::shownBanners() const {
  std::vector<ShownBanner> out;
  for (const auto& [name, banner] : banners_) out.push_back(banner);
  return out;
}

void AdNetworks::beginFrame(World& world) {
  // Unscaled time, so latencies and rewarded videos do not follow the game's time scale.
  now_ = world.time().unscaledTime;
  // A callback may create a client: inserting into a std::map leaves this iteration valid.
  for (auto& [name, c] : clients_) {
    c->answerDueLoads(now_);
    c->answerDueNativeAds(now_);
  }
  if (shown_ && shown_->kind == AdKind::Rewarded && !shown_->completed && now_ >= shown_->shownAt + kRewardedSeconds) {
    // Set before the callback, so completed runs once for each shown ad. The ad stays on screen
    // until closeShownAd.
    shown_->completed = true;
    if (shownCallbacks_.completed) shownCallbacks_.completed();
  }
}

}  // namespace engine
