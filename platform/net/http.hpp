#pragma once
// HTTP GET over libcurl's multi interface (opened at the first download that is not
// scripted), advanced once per frame on the main thread (beginFrame). No thread
// delivers callbacks: callers look at their request's done().
// Tests and the simulator may script the answers of chosen URLs, which then never reach
// the network.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/frame_system.hpp"

namespace engine {

class HttpRequest {
 public:
  bool done() const { return done_; }
  // Empty on success; otherwise one line: the transport's error, "HTTP <status>" for
  // a status of 400 or more, or a body over the size limit.
  const std::string& error() const { return error_; }
  long status() const { return status_; }
  const std::vector<std::uint8_t>& bytes() const { return body_; }
  std::string text() const { return std::string(body_.begin(), body_.end()); }
  const std::string& url() const { return url_; }

 private:
  friend class HttpClient;
  friend class HttpScripts;
  std::string url_;
  bool done_ = false;
  std::string error_;
  long status_ = 0;
  std::vector<std::uint8_t> body_;
};

class HttpClient : public FrameSystem {
 public:
  static constexpr std::size_t kDefaultMaxBody = 4u << 20;
  // A body longer than maxBodyBytes ends its request with an error (and no bytes).
  explicit HttpClient(std::size_t maxBodyBytes = kDefaultMaxBody);
  // Requests still in flight end, done, with the error "request cancelled".
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET of an http or https URL; the request completes during a later poll().
  // Redirects are followed (at most 10); 10 s to connect and 60 s in all, then an error.
  std::shared_ptr<HttpRequest> get(std::string url);
  // Advances every transfer without blocking.
  void poll();

  // From now on a GET of url is answered at the next poll with these bytes (status 200),
  // or with this error (not empty), without the network; the size limit holds as for a
  // download. A later script of the same URL replaces the earlier one.
  void serve(std::string url, std::vector<std::uint8_t> bytes);
  void refuse(std::string url, std::string error);
  // From now on a URL without a script is refused at the next poll with this error, so
  // nothing reaches the network.
  void refuseUnscripted(std::string error);

  void beginFrame(World&) override { poll(); }
  std::size_t inFlight() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
