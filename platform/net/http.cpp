/*
 * Runs HTTP GETs whose transfers advance only inside poll. get offers the request to the scripts
 * first; otherwise it opens the network side if needed, sets up an easy handle and records it in
 * transfers. poll answers the due scripts, lets libcurl pass data through receive into the
 * request's body, and gives each completed handle to finish, which sets the outcome and frees the
 * handle. Caller and client share the HttpRequest, so one the caller drops still lives until its
 * transfer ends.
 */
#include "platform/net/http.hpp"

#include <map>
#include <utility>

#include <fmt/format.h>

#include "platform/net/curl_library.hpp"
#include "platform/net/http_scripts.hpp"

namespace engine {
namespace {

// These must be long: easySetopt is variadic and reads these options as long.
constexpr long kConnectTimeoutSeconds = 10;
constexpr long kTotalTimeoutSeconds = 60;
constexpr long kMaxRedirects = 10;
// Only the web: URLs come from downloaded documents, and libcurl speaks many other protocols.
constexpr const char* kProtocols = "http,https";

}  // namespace

// One transfer in flight; its address is the easy handle's private pointer.
struct Transfer {
  std::shared_ptr<HttpRequest> request;
  std::size_t maxBody = 0;
  bool overLimit = false;
  char error[CURL_ERROR_SIZE] = {};
};

struct HttpClient::Impl {
  explicit Impl(std::size_t maxBodyBytes) : maxBody(maxBodyBytes), scripts(maxBodyBytes) {}
  const CurlLibrary* curl = nullptr;  // with multi, made at the first download off the script
  CURLM* multi = nullptr;
  std::size_t maxBody;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
  HttpScripts scripts;

  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    auto& body = t.request->body_;
    // Catches bodies whose size was not announced, which the size option set in get cannot refuse
    // up front. A body of exactly maxBody bytes passes; with a limit of 100, 90 bytes held and 11
    // arriving make 101 and end the transfer.
    if (body.size() + n > t.maxBody) {
      t.overLimit = true;
      return CURL_WRITEFUNC_ERROR;
    }
    body.insert(body.end(), data, data + n);
    return n;
  }

  // Opens the network side on first use; false with *error when it cannot be.
  bool reachNetwork(std::string* error) {
    if (multi) return true;
    if (!(curl = curlLibrary(error))) return false;
    // multi stays null on failure, so the next get tries again, unlike a failed library load,
    // whose answer is kept.
    multi = curl->multiInit();
    if (!multi) *error = "cannot start the transfers";
    return multi != nullptr;
  }

  void finish(CURL* easy, CURLcode result) {
    Transfer& t = *transfers.at(easy);
    HttpRequest& r = *t.request;
    curl->easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &r.status_);
    // The flag is tested before result because stopping in receive makes libcurl report a plain
    // write error.
    if (t.overLimit || result == CURLE_FILESIZE_EXCEEDED) {
      r.body_.clear();
      r.error_ = overLimitError(t.maxBody);
    } else if (result != CURLE_OK) {
      r.error_ = t.error[0] ? t.error : curl->easyStrerror(result);
    } else if (r.status_ >= 400) {
      r.error_ = fmt::format("HTTP {}", r.status_);
    }
    r.done_ = true;
    // The handle goes before its Transfer, since libcurl holds pointers to the Transfer and its
    // error buffer until cleanup. t and r must not be used after the erase.
    curl->multiRemoveHandle(multi, easy);
    curl->easyCleanup(easy);
    transfers.erase(easy);
  }
};

HttpClient::HttpClient(std::size_t maxBodyBytes) : impl_(std::make_unique<Impl>(maxBodyBytes)) {}

HttpClient::~HttpClient() {
  // Whoever still holds a request must not wait for it forever.
  for (auto& [easy, t] : impl_->transfers) {
    t->request->error_ = "request cancelled";
    t->request->done_ = true;
    impl_->curl->multiRemoveHandle(impl_->multi, easy);
    impl_->curl->easyCleanup(easy);
  }
  impl_->scripts.cancelDue();
  // The multi handle goes last, after its easy handles have been removed; it is null if no request
  // needed the network.
  if (impl_->multi) impl_->curl->multiCleanup(impl_->multi);
}

std::shared_ptr<HttpRequest> HttpClient::get(std::string url) {
  auto request = std::make_shared<HttpRequest>();
  request->url_ = std::move(url);
  if (impl_->scripts.take(request)) return request;
  // A request that cannot start comes back already done, without waiting for a poll.
  if (std::string error; !impl_->reachNetwork(&error)) {
    request->error_ = std::move(error);
    request->done_ = true;
    return request;
  }
  const CurlLibrary& curl = *impl_->curl;
  CURL* easy = curl.easyInit();
  if (!easy) {
    request->error_ = "cannot start a transfer";
    request->done_ = true;
    return request;
  }
  // On the heap, so the address given to libcurl below stays the same when ownership moves into
  // transfers.
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->maxBody = impl_->maxBody;
  curl.easySetopt(easy, CURLOPT_URL, request->url_.c_str());
  curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easySetopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl.easySetopt(easy, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
  curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easySetopt(easy, CURLOPT_USERAGENT, "RailRun");
  curl.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(impl_->maxBody));
  curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &Impl::receive);
  curl.easySetopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl.easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  if (const CURLMcode rc = curl.multiAddHandle(impl_->multi, easy); rc != CURLM_OK) {
    request->error_ = curl.multiStrerror(rc);
    request->done_ = true;
    curl.easyCleanup(easy);
    return request;
  }
  impl_->transfers.emplace(easy, std::move(transfer));
  return request;
}

void HttpClient::poll() {
  impl_->scripts.answerDue();
  // Without transfers curl may still be null, so this return also guards the calls below.
  if (impl_->transfers.empty()) return;
  int running = 0;
  impl_->curl->multiPerform(impl_->multi, &running);
  int queued = 0;
  // finish gets the handle and result by value, because msg is no longer valid once the handle
  // leaves the multi handle.
  while (CURLMsg* msg = impl_->curl->multiInfoRead(impl_->multi, &queued))
    if (msg->msg == CURLMSG_DONE) impl_->finish(msg->easy_handle, msg->data.result);
}

std::size_t HttpClient::inFlight() const { return impl_->transfers.size() + impl_->scripts.due(); }

void HttpClient::serve(std::string url, std::vector<std::uint8_t> bytes) {
  impl_->scripts.serve(std::move(url), std::move(bytes));
}
void HttpClient::refuse(std::string url, std::string error) { impl_->scripts.refuse(std::move(url), std::move(error)); }
void HttpClient::refuseUnscripted(std::string error) { impl_->scripts.refuseUnscripted(std::move(error)); }

}  // namespace engine
