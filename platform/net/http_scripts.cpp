/*
 * Holds scripted answers and gives them to requests at the next poll. take queues a request in
 * due_ with a copy of its answer, an exact URL match winning over the general refusal. answerDue
 * or cancelDue then completes the queued requests and empties the queue.
 */
#include "platform/net/http_scripts.hpp"

#include <fmt/format.h>

#include "platform/net/http.hpp"

namespace engine {

std::string overLimitError(std::size_t maxBody) {
  return fmt::format("response body over the limit of {} bytes", maxBody);
}

bool HttpScripts::take(const std::shared_ptr<HttpRequest>& request) {
  if (const auto it = scripts_.find(request->url()); it != scripts_.end()) {
    // Copied, so the script can answer later requests and replacing it does not alter a request
    // already queued.
    due_.emplace_back(request, it->second);
  } else if (unscriptedError_) {
    due_.emplace_back(request, Answer{{}, *unscriptedError_, 0});
  } else {
    return false;
  }
  return true;
}

void HttpScripts::refuseAtNextPoll(std::shared_ptr<HttpRequest> request, std::string error) {
  due_.emplace_back(std::move(request), Answer{{}, std::move(error), 0});
}

void HttpScripts::answerDue() {
  for (auto& [request, answer] : due_) {
    HttpRequest& r = *request;
    r.status_ = answer.status;
    // Exactly maxBody_ bytes still pass; over that, the bytes are dropped but the status stays
    // 200.
    if (answer.bytes.size() > maxBody_) {
      r.error_ = overLimitError(maxBody_);
    } else {
      r.error_ = std::move(answer.error);
      r.body_ = std::move(answer.bytes);
    }
    r.done_ = true;
  }
  due_.clear();
}

void HttpScripts::cancelDue() {
  for (auto& [request, answer] : due_) {
    request->error_ = "request cancelled";
    request->done_ = true;
  }
  due_.clear();
}

void HttpScripts::serve(std::string url, std::vector<std::uint8_t> bytes) {
  scripts_.insert_or_assign(std::move(url), Answer{std::move(bytes), "", 200});
}

void HttpScripts::refuse(std::string url, std::string error) {
  scripts_.insert_or_assign(std::move(url), Answer{{}, std::move(error), 0});
}

}  // namespace engine
