// HttpClient over the browser's fetch, in a page: each case's result is printed as
// "http: NAME ok" or "http: NAME FAILED ...", then "http: done". The page's server
// (web/tests/smoke.mjs) answers /probe/hello, /probe/missing (404), /probe/big (64 KiB)
// and /probe/slow (after 1.5 s).

#include <emscripten.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http.hpp"

namespace {

struct Case {
  std::string name;
  // Shared ownership keeps the request readable after its client is gone, which the cancelled case
  // relies on.
  std::shared_ptr<engine::HttpRequest> request;
  std::function<std::string(const engine::HttpRequest&)> check;  // empty: as expected
};

// Kept at file scope because main returns while frame is still being called by the browser's loop.
std::unique_ptr<engine::HttpClient> client;
std::vector<Case> cases;
double started = 0;
bool reported = false;

std::string expect(bool ok, const engine::HttpRequest& r) {
  return ok ? std::string() : "status " + std::to_string(r.status()) + ", error \"" + r.error() + "\", " +
                                  std::to_string(r.bytes().size()) + " bytes";
}

// Runs once per browser frame and reports a single time: once all requests are done and more than
// 3 seconds have passed, or after 20 seconds at the latest. A request that hangs therefore shows
// up as a failed case instead of holding back the report.
void frame() {
  client->poll();
  const double seconds = (emscripten_get_now() - started) / 1000;
  bool allDone = true;
  for (const Case& c : cases) allDone = allDone && c.request->done();
  // The cancelled request's answer (after 1.5 s) arrives before the report.
  if (reported || (!(allDone && seconds > 3) && seconds < 20)) return;
  reported = true;
  for (const Case& c : cases) {
    const std::string problem = c.request->done() ? c.check(*c.request) : "never done";
    std::printf("http: %s %s%s\n", c.name.c_str(), problem.empty() ? "ok" : "FAILED ", problem.c_str());
  }
  std::printf("http: done\n");
  emscripten_cancel_main_loop();
}

}  // namespace

int main() {
  const std::string origin = emscripten_run_script_string("location.origin");
  // This is the 32768 that the over-the-limit case expects in its error text, so the two must
  // change together. The 64 KiB body is twice as large.
  client = std::make_unique<engine::HttpClient>(32 * 1024);
  const auto add = [](std::string name, std::shared_ptr<engine::HttpRequest> request, auto check) {
    cases.push_back({std::move(name), std::move(request), check});
  };
  add("body", client->get(origin + "/probe/hello"), [](const engine::HttpRequest& r) {
    return expect(r.error().empty() && r.status() == 200 && r.text() == "hello", r);
  });
  add("status 404", client->get(origin + "/probe/missing"), [](const engine::HttpRequest& r) {
    return expect(r.error() == "HTTP 404" && r.status() == 404, r);
  });
  add("over the limit", client->get(origin + "/probe/big"), [](const engine::HttpRequest& r) {
    return expect(r.error() == "response body over the limit of 32768 bytes" && r.bytes().empty(), r);
  });
  // Registered before the get below, so that the request finds the two bytes given here as its
  // answer.
  client->serve("http://scripted.invalid/a", {'o', 'k'});
  add("scripted", client->get("http://scripted.invalid/a"), [](const engine::HttpRequest& r) {
    return expect(r.error().empty() && r.text() == "ok", r);
  });
  // Addresses relative to the page are fetched from where the page came from.
  add("relative", client->get("hello"), [](const engine::HttpRequest& r) {
    return expect(r.error().empty() && r.status() == 200 && r.text() == "hello", r);
  });
  // A leading slash resolves from the origin, while the bare name above resolves from the page's
  // own directory.
  add("rooted", client->get("/probe/hello"), [](const engine::HttpRequest& r) {
    return expect(r.error().empty() && r.text() == "hello", r);
  });
  for (const char* refused : {"file:///etc/passwd", "data:text/plain,hi", "javascript:1"})
    add(std::string("only the web: ") + refused, client->get(refused), [](const engine::HttpRequest& r) {
      return expect(r.error() == "only http and https URLs are fetched", r);
    });
  auto other = std::make_unique<engine::HttpClient>();
  add("cancelled", other->get(origin + "/probe/slow"),
      [](const engine::HttpRequest& r) { return expect(r.error() == "request cancelled", r); });
  // Destroying the client while the slow answer is still due is what should end its request with
  // the expected error. The answer then comes in with the client already gone.
  other.reset();
  started = emscripten_get_now();
  // A rate of 0 follows the browser's own animation frames, and false lets this call return, so
  // main ends here while frame goes on being called.
  emscripten_set_main_loop(frame, 0, false);
}
