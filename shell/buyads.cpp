/*
 * Runs the earn-coins actions behind one connectivity probe: probeThen fetches a page and hands
 * the result to a callback, which carries on with the link or video, or shows the notice. A link
 * tap passes from jumptolink to openLink and on to pay, which credits the coins and refreshes the
 * labels through showText. Getvaluue has to store the amount before that, because jumptolink
 * receives only the URL. The flags alow, probing_ and continuedjumptolink carry state between
 * these routines.
 */
#include "shell/buyads.hpp"

#include "ads/watch_video_caller.hpp"
#include "platform/core/object.hpp"
#include "platform/core/parse_number.hpp"
#include "platform/core/world.hpp"
#include "platform/net/http.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/graphic.hpp"
#include "shell/ad_requests.hpp"
#include "shell/managerdata.hpp"
#include "shell/ui_show.hpp"
#include "shell/uimanager.hpp"

using shell::setText;
using shell::show;

namespace {

constexpr double kPayWait = 0.2;
constexpr double kLinkPause = 3;
constexpr double kNoticeSeconds = 3.5;

}  // namespace

BuyADS::~BuyADS() {
  // A later start() may have put another object in Instance, so only the one still registered
  // clears it.
  if (Instance == this) Instance = nullptr;
}

std::string BuyADS::paidKey(const std::string& url) { return "PromotedPaid " + url; }

void BuyADS::start() {
  Instance = this;
  for (engine::GameObject* entry : lisapp)
    if (entry && entry->tag() == "appios") show(entry, false);
  engine::Settings& store = world().settings();
  if (!store.has("alowgetcoin")) store.setInt("alowgetcoin", 0);
  show(showbtn, store.getInt("alowgetcoin") == 0);
  setText(GetEarm, "Log to get coin");
}

// Without this reset, a probe cut short before its callback would leave probing_ true and
// jumptolink would ignore later taps.
void BuyADS::onDisable() {
  alow = true;
  probing_ = false;
  show(notice, false);
}

std::string BuyADS::probeUrl() const {
  const std::string stored = world().settings().getString(kProbeKey);
  return stored.empty() ? kDefaultProbe : stored;
}

// The callback gets false without a request when there is no HTTP part or the services report no
// network; otherwise an empty error string counts as online.
engine::Routine BuyADS::probeThen(std::function<void(bool online)> then) {
  bool online = false;
  engine::World& w = world();
  if (w.parts().http && (!w.parts().services || w.services().networkReachable())) {
    const std::shared_ptr<engine::HttpRequest> request = w.http().get(probeUrl());
    // The wait's condition only borrows the request, which this routine holds: a copy
    // of the shared pointer in it was released once too often (use after free).
    const engine::HttpRequest* probe = request.get();
    co_await engine::until([probe] { return probe->done(); });
    online = request->error().empty();
  }
  then(online);
}

void BuyADS::Getvaluue(const engine::Text& text) { valuecoin = text.text; }

void BuyADS::jumptolink(const std::string& url) {
  if (!alow || probing_) return;
  probing_ = true;
  // The URL is captured by value because the callback runs after the probe, when the caller's
  // string may be gone.
  startRoutine(probeThen([this, url](bool online) {
    probing_ = false;
    if (!online) {
      startRoutine(showNotice());
    } else if (continuedjumptolink) {
      // The return skips the resets below, since openLink lowers continuedjumptolink and raises
      // both flags itself.
      startRoutine(openLink(url));
      return;
    }
    continuedjumptolink = true;
    alow = true;
  }));
}

engine::Routine BuyADS::openLink(std::string url) {
  continuedjumptolink = false;
  if (world().parts().services) world().services().openUrl(url);
  // A label that does not parse becomes 0, which pay treats as nothing to credit.
  startRoutine(pay(url, engine::parseNumber<int>(valuecoin).value_or(0)));
  co_await engine::seconds(kLinkPause);
  continuedjumptolink = true;
  alow = true;
}

engine::Routine BuyADS::pay(std::string url, int coins) {
  co_await engine::seconds(kPayWait);
  if (!alow) co_return;
  continuedjumptolink = true;
  engine::Settings& store = world().settings();
  // Each promoted app pays once, however often its page is opened.
  if (coins > 0 && managerdata::manager && store.getInt(paidKey(url)) != 1) {
    // The paid flag and the coins are written in one batch. The key contains the URL, so two
    // entries sharing a URL pay once between them.
    engine::Settings::Batch payout(store);
    store.setInt(paidKey(url), 1);
    managerdata::manager->savecoin(coins);
  }
  showText();
}

engine::Routine BuyADS::showNotice() {
  show(notice, true);
  co_await engine::seconds(kNoticeSeconds);
  show(notice, false);
}

void BuyADS::Earm_tovide() {
  startRoutine(probeThen([this](bool online) {
    if (online && video) video->showvideo();
    else startRoutine(showNotice());
  }));
}

void BuyADS::login() {
  startRoutine(probeThen([this](bool online) {
    if (!online) startRoutine(showNotice());
  }));
}

void BuyADS::showText() {
  if (const managerdata* data = managerdata::manager) {
    setText(textkey, data->getkey());
    setText(texcoin, data->Getcoin());
  }
  if (UImanager::uimanager) UImanager::uimanager->coinset();
}
