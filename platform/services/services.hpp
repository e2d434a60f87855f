#pragma once
// Application services: the platform, URLs and the clipboard, quitting, frame rate, screen sleep,
// network reachability, installed apps, the two analytics sinks, the asset and data
// folders and the simulated ad-network clients.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ad_networks.hpp"

namespace engine {

struct AnalyticsEvent {
  std::string sink;  // "facebook" or "flurry"
  std::string name;
  std::map<std::string, std::string> params;
};

class Services {
 public:
  // dataFolder empty: analytics are kept in memory only.
  explicit Services(std::filesystem::path dataFolder = {});

  // The read-only folder of the build's asset files (empty: none).
  const std::filesystem::path& assetFolder() const { return assetFolder_; }
  void setAssetFolder(std::filesystem::path folder) { assetFolder_ = std::move(folder); }
  // The writable data folder (empty: nothing is written).
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

  std::string platform() const { return platform_; }  // "Linux" on the desktop
  std::string packageIdentifier() const { return packageId_; }
  void setPackageIdentifier(std::string id) { packageId_ = std::move(id); }

  // Recorded and logged in one line; handed to xdg-open (its output silenced) only when
  // enabled (a desktop session), and only http, https and market links (others get a log
  // line: URLs come from downloads). One that no browser took goes to the clipboard.
  void openUrl(std::string_view url);
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  void setLaunchUrls(bool on) { launchUrls_ = on; }
  // How the last openUrl went: a program was started to open it; it is on the clipboard.
  bool lastUrlLaunched() const { return lastUrlLaunched_; }
  bool lastUrlCopied() const { return lastUrlCopied_; }
  // The platform's clipboard (none by default): copy returns whether the text is there.
  void setClipboard(std::function<bool(std::string_view)> copy) { clipboard_ = std::move(copy); }

  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int targetFrameRate() const { return targetFrameRate_; }  // -1: the platform's default
  void setKeepScreenOn(bool on) { keepScreenOn_ = on; }
  bool keepScreenOn() const { return keepScreenOn_; }

  // A non-loopback interface is up, unless overridden (--offline, tests).
  bool networkReachable() const;
  void overrideReachability(std::optional<bool> reachable) { reachability_ = reachable; }

  // Always false on the desktop unless a test marks a package installed.
  bool isAppInstalled(std::string_view package) const;
  void markAppInstalled(std::string package) { installed_.insert(std::move(package)); }

  // The Facebook and Flurry app-event logs: the last kKeptEvents kept in memory and, with
  // a data folder, appended as JSON lines to "analytics-facebook.jsonl" /
  // "analytics-flurry.jsonl". A file that would pass kMaxAnalyticsFile bytes is renamed
  // to "<name>.1" (replacing the older one) and a new one begun.
  static constexpr std::size_t kKeptEvents = 1000;
  static constexpr std::uintmax_t kMaxAnalyticsFile = 1u << 20;
  void logEvent(std::string_view sink, std::string_view name, std::map<std::string, std::string> params = {});
  const std::deque<AnalyticsEvent>& events() const { return events_; }

  AdNetworks& adNetworks() { return adNetworks_; }

 private:
  std::filesystem::path dataFolder_;
  std::filesystem::path assetFolder_;
  std::string platform_ = "Linux";
  std::string packageId_ = "com.railrun.game";
  std::vector<std::string> openedUrls_;
  bool launchUrls_ = false;
  bool lastUrlLaunched_ = false;
  bool lastUrlCopied_ = false;
  std::function<bool(std::string_view)> clipboard_;
  bool quitRequested_ = false;
  int targetFrameRate_ = -1;
  bool keepScreenOn_ = false;
  std::optional<bool> reachability_;
  std::set<std::string, std::less<>> installed_;
  std::deque<AnalyticsEvent> events_;
  AdNetworks adNetworks_;
};

}  // namespace engine
