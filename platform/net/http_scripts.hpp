#pragma once
// The answers an HttpClient gives without the network (serve, refuse, refuseUnscripted),
// the same for the desktop's client and the browser's: a scripted request is answered,
// as a refused one is, at the client's next poll.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpRequest;

std::string overLimitError(std::size_t maxBody);

class HttpScripts {
 public:
  explicit HttpScripts(std::size_t maxBody) : maxBody_(maxBody) {}
  // True when request's URL is scripted (or every unscripted URL is refused): it is
  // then answered at the next answerDue().
  bool take(const std::shared_ptr<HttpRequest>& request);
  // Ends request with error at the next answerDue().
  void refuseAtNextPoll(std::shared_ptr<HttpRequest> request, std::string error);
  void answerDue();
  // The client ends: the requests still due end with "request cancelled".
  void cancelDue();
  std::size_t due() const { return due_.size(); }

  void serve(std::string url, std::vector<std::uint8_t> bytes);
  void refuse(std::string url, std::string error);
  void refuseUnscripted(std::string error) { unscriptedError_ = std::move(error); }

 private:
  struct Answer {
    std::vector<std::uint8_t> bytes;
    std::string error;
    long status = 0;
  };
  std::size_t maxBody_;
  std::map<std::string, Answer, std::less<>> scripts_;
  std::optional<std::string> unscriptedError_;
  std::vector<std::pair<std::shared_ptr<HttpRequest>, Answer>> due_;
};

}  // namespace engine
