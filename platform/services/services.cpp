#include "platform/services/services.hpp"

#include <fcntl.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/web/stored_files.hpp"
#endif
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <chrono>
#include <fstream>
#include <system_error>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"

namespace engine {
namespace {

// Links that a desktop browser or store page can take. Anything else (file:, a bare path,
// an option-like "-x") is never handed to xdg-open: URLs come from downloaded documents.
bool launchableUrl(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  // Lower-cased so that "HTTPS:" matches too. The unsigned char parameter matters: tolower is
  // undefined for negative values other than EOF.
  std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  return scheme == "http" || scheme == "https" || scheme == "market";
}

constexpr const char* kOpener = "xdg-open";

// Whether the opener is an executable file on PATH: known before starting it, so that a
// missing browser is told to the player at once.
bool openerOnPath() {
#ifdef __EMSCRIPTEN__
  return true;  // the page opens a tab itself
#endif
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (true) {
    const std::size_t colon = rest.find(':');
    const std::string folder(rest.substr(0, colon));
    if (!folder.empty() && access((folder + "/" + kOpener).c_str(), X_OK) == 0) return true;
    if (colon == std::string_view::npos) return false;
    rest.remove_prefix(colon + 1);
  }
}

// Starts the opener with the URL as its only argument, detached (a grandchild, so no
// zombie is left behind and the game never waits for it), its chatter kept off the
// terminal. False when it could not be started.
bool launch(const std::string& url) {
#ifdef __EMSCRIPTEN__
  // A new tab, which the browser allows only on the way from a click or key.
  EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
  return true;
#endif
  std::string program = kOpener;
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    if (fork() == 0) {
      if (const int quiet = open("/dev/null", O_RDWR); quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
      }
      execvp(argv[0], argv);
      _exit(127);
    }
    _exit(0);
  }
  waitpid(child, nullptr, 0);
  return true;
}

bool upInterfaceWithAddress() {
#ifdef __EMSCRIPTEN__
  return EM_ASM_INT({ return navigator.onLine ? 1 : 0; });  // the page sees no interfaces
#endif
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (const ifaddrs* i = list; i && !found; i = i->ifa_next) {
    const bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    const int family = i->ifa_addr ? i->ifa_addr->sa_family : AF_UNSPEC;
    found = up && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(list);
  return found;
}

std::string utcNow() {
  const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
  // The part below a second, which the time_t formatting drops: 1234007 gives 7, printed as "007".
  const auto ms = now.time_since_epoch().count() % 1000;
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(now)), ms);
}

}  // namespace

Services::Services(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

void Services::openUrl(std::string_view url) {
  openedUrls_.emplace_back(url);
  lastUrlLaunched_ = false;
  lastUrlCopied_ = false;
  if (!launchUrls_) {
    log().info(fmt::format("openUrl: {}", url));
    return;
  }
  if (!launchableUrl(url)) {
    log().warning(fmt::format("openUrl: not opening \"{}\": only http, https and market links are opened", url));
    return;
  }
  const bool found = openerOnPath();
  lastUrlLaunched_ = found && launch(openedUrls_.back());
  if (lastUrlLaunched_) {
    log().info(fmt::format("openUrl: {}", url));
    return;
  }
  // Only an address no browser took goes to the clipboard: the player's own stays theirs.
  lastUrlCopied_ = clipboard_ && clipboard_(url);
  log().info(fmt::format("openUrl: no browser could be started for {} ({} {}){}", url, kOpener,
                         found ? "did not start" : "not found", lastUrlCopied_ ? "; the address is on the clipboard" : ""));
}

// Without an override the interfaces are listed afresh on each call.
bool Services::networkReachable() const { return reachability_ ? *reachability_ : upInterfaceWithAddress(); }

bool Services::isAppInstalled(std::string_view package) const { return installed_.find(package) != installed_.end(); }

void Services::logEvent(std::string_view sink, std::string_view name, std::map<std::string, std::string> params) {
  events_.push_back({std::string(sink), std::string(name), std::move(params)});
  if (events_.size() > kKeptEvents) events_.pop_front();
  if (dataFolder_.empty()) return;
  if (sink != "facebook" && sink != "flurry") {
    log().error(fmt::format("analytics: unknown sink \"{}\"; event \"{}\" kept in memory only", sink, name));
    return;
  }
  const AnalyticsEvent& event = events_.back();
  const nlohmann::json line = {{"time", utcNow()}, {"name", event.name}, {"params", event.params}};
  const std::filesystem::path file = dataFolder_ / fmt::format("analytics-{}.jsonl", sink);
  // Event texts may come from downloaded documents: invalid UTF-8 is replaced, never thrown.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  std::error_code ec;
  std::filesystem::create_directories(dataFolder_, ec);
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (!ec && size + text.size() > kMaxAnalyticsFile) {
    std::filesystem::path older = file;
    older += ".1";
    std::filesystem::rename(file, older, ec);
    if (ec) log().error(fmt::format("analytics: cannot move \"{}\" aside: {}", file.string(), ec.message()));
  }
  std::ofstream out(file, std::ios::app);
  out << text;
  out.flush();
  if (!out) log().error(fmt::format("analytics: cannot append to \"{}\"", file.string()));
#ifdef __EMSCRIPTEN__
  else web::storedFilesChanged();
#endif
}

}  // namespace engine
