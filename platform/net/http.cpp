#include "platform/net/http.hpp"

#include <curl/curl.h>

#include <map>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr long kConnectTimeoutSeconds = 10;
constexpr long kTotalTimeoutSeconds = 60;
constexpr long kMaxRedirects = 10;
// Only the web: URLs come from downloaded documents, and libcurl speaks many other protocols.
constexpr const char* kProtocols = "http,https";

void initCurlOnce() {
  static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)done;
}

}  // namespace

// One transfer in flight; its address is the easy handle's private pointer.
struct Transfer {
  std::shared_ptr<HttpRequest> request;
  std::size_t maxBody = 0;
  bool overLimit = false;
  char error[CURL_ERROR_SIZE] = {};
};

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  std::size_t maxBody;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;

  static std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    auto& body = t.request->body_;
    if (body.size() + n > t.maxBody) {
      t.overLimit = true;
      return CURL_WRITEFUNC_ERROR;
    }
    body.insert(body.end(), data, data + n);
    return n;
  }

  void finish(CURL* easy, CURLcode result) {
    Transfer& t = *transfers.at(easy);
    HttpRequest& r = *t.request;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status_);
    if (t.overLimit || result == CURLE_FILESIZE_EXCEEDED) {
      r.body_.clear();
      r.error_ = fmt::format("response body over the limit of {} bytes", t.maxBody);
    } else if (result != CURLE_OK) {
      r.error_ = t.error[0] ? t.error : curl_easy_strerror(result);
    } else if (r.status_ >= 400) {
      r.error_ = fmt::format("HTTP {}", r.status_);
    }
    r.done_ = true;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    transfers.erase(easy);
  }
};

HttpClient::HttpClient(std::size_t maxBodyBytes) : impl_(std::make_unique<Impl>()) {
  initCurlOnce();
  impl_->multi = curl_multi_init();
  impl_->maxBody = maxBodyBytes;
}

HttpClient::~HttpClient() {
  // Whoever still holds a request must not wait for it forever.
  for (auto& [easy, t] : impl_->transfers) {
    t->request->error_ = "request cancelled";
    t->request->done_ = true;
    curl_multi_remove_handle(impl_->multi, easy);
    curl_easy_cleanup(easy);
  }
  curl_multi_cleanup(impl_->multi);
}

std::shared_ptr<HttpRequest> HttpClient::get(std::string url) {
  auto request = std::make_shared<HttpRequest>();
  request->url_ = std::move(url);
  CURL* easy = curl_easy_init();
  if (!easy) {
    request->error_ = "cannot start a transfer";
    request->done_ = true;
    return request;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->maxBody = impl_->maxBody;
  curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "RailRun");
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(impl_->maxBody));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  if (const CURLMcode rc = curl_multi_add_handle(impl_->multi, easy); rc != CURLM_OK) {
    request->error_ = curl_multi_strerror(rc);
    request->done_ = true;
    curl_easy_cleanup(easy);
    return request;
  }
  impl_->transfers.emplace(easy, std::move(transfer));
  return request;
}

void HttpClient::poll() {
  if (impl_->transfers.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &queued))
    if (msg->msg == CURLMSG_DONE) impl_->finish(msg->easy_handle, msg->data.result);
}

std::size_t HttpClient::inFlight() const { return impl_->transfers.size(); }

}  // namespace engine
