/*
 * Takes one download from request to verdict: the document type picks the address, SendRequest
 * starts the GET and puts the handler in its delegate's list, and the per-frame poll turns the
 * finished GET into one success or failure call. That list holds the shared reference that keeps a
 * waiting handler alive. Call seturl before Package or SendRequest, which use url as it stands.
 */
#include "adconfig/network_handler.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "adconfig/ad_context.hpp"
#include "adconfig/brisko_ads.hpp"
#include "adconfig/briskolocal.hpp"
#include "adconfig/utils_orb_sdk.hpp"
#include "platform/core/log.hpp"
#include "platform/net/http.hpp"

NetworkHandler::NetworkHandler(ORBNetworkHandlerDelegate* delegate) : networkDelegate(delegate) {}

void NetworkHandler::seturl() {
  // For XML::Local neither branch applies and url keeps its value.
  const XML type = Briskolocal::xmltype;
  if (type == XML::Global) url = BriskoAds::UR;
  else if (type == XML::AGlobal) url = BriskoAds::AUR;
}

void NetworkHandler::Package(std::string_view) {
  if (UtilsOrbSdk::isInternetConnected())
    SendRequest();
  else
    UtilsOrbSdk::Log("Internet Not Available...");
}

void NetworkHandler::SendRequest() {
  auto self = weak_from_this().lock();
  if (!self || networkDelegate == nullptr) {
    engine::log().error("NetworkHandler: no delegate to wait on (make it with std::make_shared and a delegate)");
    return;
  }
  request_ = adHttp().get(url);
  UtilsOrbSdk::Log("URL is: " + url);
  networkDelegate->downloads_.push_back(std::move(self));
}

bool NetworkHandler::finished() const { return request_ && request_->done(); }

namespace {

// One warning on the engine's log: the debug channel is off unless debugging is on.
void warnFailed(std::string_view url, std::string_view reason) {
  const char* document = Briskolocal::xmltype == XML::AGlobal ? "Account" : "Global";
  engine::log().warning(fmt::format("ad configuration: the {} document ({}) was not downloaded: {}", document, url, reason));
}

}  // namespace

void NetworkHandler::resume() {
  ORBNetworkHandlerDelegate* delegate = networkDelegate;
  if (delegate == nullptr || !finished()) return;
  // Cleared before the callback, so another resume returns early and the delegate hears one
  // outcome.
  networkDelegate = nullptr;
  if (!request_->error().empty()) {
    UtilsOrbSdk::Log("WWW Error: " + request_->error());
    warnFailed(url, request_->error());
    delegate->NetworkCallFailure(request_->error());
    return;
  }
  std::string body = request_->text();
  if (body.find("site-info") != std::string::npos) {  // the host's page for a missing file
    UtilsOrbSdk::Log("URL is: " + url);
    warnFailed(url, "the server answered with its missing-file page (\"site-info\")");
    delegate->NetworkCallFailure("No Ad File Found");
    return;
  }
  UtilsOrbSdk::Log("WWW Ok!: " + body);
  delegate->NetworkCallSuccess(std::move(body));
}

void ORBNetworkHandlerDelegate::pollDownloads() {
  std::vector<std::shared_ptr<NetworkHandler>> done;
  // Finished handlers leave downloads_ before any callback runs: a callback may start a download,
  // and that push into downloads_ would invalidate a loop still walking it.
  std::erase_if(downloads_, [&](const auto& handler) {
    if (!handler->finished()) return false;
    done.push_back(handler);
    return true;
  });
  for (const auto& handler : done) handler->resume();
}
