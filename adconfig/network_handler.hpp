#pragma once
// One configuration download, and the scene behaviour that receives its outcome.
//
// The delegate owns the downloads started for it and hands each one's outcome to its
// callbacks from pollDownloads(), which its owner calls once per frame (after the
// engine has polled the HTTP client). Destroying the delegate drops its downloads.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.hpp"

namespace engine {
class HttpRequest;
}

class ORBNetworkHandlerDelegate;

class NetworkHandler : public std::enable_shared_from_this<NetworkHandler> {
 public:
  // Make it with std::make_shared: a started download is kept alive by its delegate.
  explicit NetworkHandler(ORBNetworkHandlerDelegate* delegate);

  // url <- the Global or Account document's URL, by the current document type.
  void seturl();
  // The write-only "Package" property: the value is not used; starts the GET when the
  // network is reachable.
  void Package(std::string_view value);
  // Starts a plain GET of url and hands it to the delegate to wait for.
  void SendRequest();

  // For the delegate: the GET has finished.
  bool finished() const;
  // For the delegate: decides the finished GET's outcome and tells the delegate once.
  void resume();

  std::string url;
  ORBNetworkHandlerDelegate* networkDelegate;  // cleared once told

 private:
  std::shared_ptr<engine::HttpRequest> request_;
};

class ORBNetworkHandlerDelegate : public engine::Behaviour {
 public:
  virtual void NetworkCallFailure(std::string errorMsg) = 0;
  virtual void NetworkCallSuccess(std::string data) = 0;

  // Call once per frame: tells this object the outcome of every download that has
  // finished since the last call. Outcomes may start further downloads.
  void pollDownloads();
  std::size_t pendingDownloads() const { return downloads_.size(); }

 protected:
  ORBNetworkHandlerDelegate() = default;
  ORBNetworkHandlerDelegate(const ORBNetworkHandlerDelegate& other) : Behaviour(other) {}  // downloads stay

 private:
  friend class NetworkHandler;
  std::vector<std::shared_ptr<NetworkHandler>> downloads_;
};
