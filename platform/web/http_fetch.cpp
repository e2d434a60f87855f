// HttpClient in the browser, over emscripten's fetch (XMLHttpRequest): the browser calls
// back between frames on the one thread; poll() hands finished transfers to their
// requests, so a request completes during a poll as on the desktop. The browser follows
// redirects itself (at most 20) and gives no separate connect time-out: 60 s in all. An
// address relative to the page's is fetched from the page's origin.

#include "platform/net/http.hpp"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "platform/net/http_scripts.hpp"

namespace engine {
namespace {

constexpr unsigned long kTotalTimeoutMs = 60'000;

// An address resolved against the page's, as the browser's own fetch would resolve it:
// the bytes it needs with the end mark (written when they fit), or 0 when it names no
// http or https address.
EM_JS(int, resolveWebAddress, (const char* url, char* out, int capacity), {
  let resolved;
  try {
    resolved = new URL(UTF8ToString(url), document.baseURI);
  } catch (e) {
    return 0;
  }
  if (resolved.protocol !== "http:" && resolved.protocol !== "https:") return 0;
  const needed = lengthBytesUTF8(resolved.href) + 1;
  if (needed <= capacity) stringToUTF8(resolved.href, out, capacity);
  return needed;
});

// Addresses relative to the page come from where the page came from.
std::optional<std::string> webAddress(const std::string& url) {
  std::string out(url.size() + 256, '\0');
  int needed = resolveWebAddress(url.c_str(), out.data(), static_cast<int>(out.size()));
  if (needed == 0) return std::nullopt;
  if (static_cast<std::size_t>(needed) > out.size()) {
    out.resize(static_cast<std::size_t>(needed));
    needed = resolveWebAddress(url.c_str(), out.data(), needed);
  }
  out.resize(static_cast<std::size_t>(needed) - 1);
  return out;
}

// Emscripten 3.1.6's close frees a fetch whose request goes on, and that request's answer
// is written into the freed memory later: the request is aborted first.
void abortAndClose(emscripten_fetch_t* fetch) {
  EM_ASM({
    const xhr = Fetch.xhrs[$0 - 1];
    if (xhr) xhr.abort();
  }, fetch->id);
  emscripten_fetch_close(fetch);
}

// One transfer in flight; the fetch's user data.
struct Transfer {
  std::shared_ptr<HttpRequest> request;
  std::size_t maxBody = 0;
  bool finished = false;
  bool overLimit = false;
};

}  // namespace

struct HttpClient::Impl {
  explicit Impl(std::size_t maxBodyBytes) : maxBody(maxBodyBytes), scripts(maxBodyBytes) {}
  std::size_t maxBody;
  std::map<emscripten_fetch_t*, std::unique_ptr<Transfer>> transfers;
  HttpScripts scripts;

  static void ended(emscripten_fetch_t* fetch) { static_cast<Transfer*>(fetch->userData)->finished = true; }

  // The whole body is held until the end, so a long one is only refused then.
  static void progressed(emscripten_fetch_t* fetch) {
    auto& t = *static_cast<Transfer*>(fetch->userData);
    if (fetch->totalBytes > t.maxBody || fetch->dataOffset + fetch->numBytes > t.maxBody) t.overLimit = true;
  }

  void finish(emscripten_fetch_t* fetch, Transfer& t) {
    HttpRequest& r = *t.request;
    r.status_ = fetch->status;
    if (t.overLimit || fetch->numBytes > t.maxBody) {
      r.error_ = overLimitError(t.maxBody);
    } else if (fetch->status == 0) {
      r.error_ = fetch->statusText[0] ? fetch->statusText : "the browser refused the request";
    } else {
      r.body_.assign(fetch->data, fetch->data + fetch->numBytes);
      if (fetch->status >= 400) r.error_ = fmt::format("HTTP {}", fetch->status);
    }
    r.done_ = true;
  }
};

HttpClient::HttpClient(std::size_t maxBodyBytes) : impl_(std::make_unique<Impl>(maxBodyBytes)) {}

HttpClient::~HttpClient() {
  for (auto& [fetch, t] : impl_->transfers) {
    t->request->error_ = "request cancelled";
    t->request->done_ = true;
    abortAndClose(fetch);
  }
  impl_->scripts.cancelDue();
}

std::shared_ptr<HttpRequest> HttpClient::get(std::string url) {
  auto request = std::make_shared<HttpRequest>();
  request->url_ = std::move(url);
  if (impl_->scripts.take(request)) return request;
  const std::optional<std::string> address = webAddress(request->url_);
  if (!address) {
    impl_->scripts.refuseAtNextPoll(request, "only http and https URLs are fetched");
    return request;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->maxBody = impl_->maxBody;
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  // Without REPLACE the fetch first looks for a copy in IndexedDB and opens its request
  // only after that answer: a fetch closed meanwhile would be used after it is freed.
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
  attr.timeoutMSecs = kTotalTimeoutMs;
  attr.userData = transfer.get();
  attr.onsuccess = &Impl::ended;
  attr.onerror = &Impl::ended;
  attr.onprogress = &Impl::progressed;
  emscripten_fetch_t* fetch = emscripten_fetch(&attr, address->c_str());
  if (!fetch) {
    request->error_ = "cannot start a transfer";
    request->done_ = true;
    return request;
  }
  impl_->transfers.emplace(fetch, std::move(transfer));
  return request;
}

void HttpClient::poll() {
  impl_->scripts.answerDue();
  for (auto it = impl_->transfers.begin(); it != impl_->transfers.end();) {
    if (!it->second->finished) {
      ++it;
      continue;
    }
    impl_->finish(it->first, *it->second);
    emscripten_fetch_close(it->first);
    it = impl_->transfers.erase(it);
  }
}

std::size_t HttpClient::inFlight() const { return impl_->transfers.size() + impl_->scripts.due(); }

void HttpClient::serve(std::string url, std::vector<std::uint8_t> bytes) {
  impl_->scripts.serve(std::move(url), std::move(bytes));
}
void HttpClient::refuse(std::string url, std::string error) { impl_->scripts.refuse(std::move(url), std::move(error)); }
void HttpClient::refuseUnscripted(std::string error) { impl_->scripts.refuseUnscripted(std::move(error)); }

}  // namespace engine
