#pragma once

// Receives the payout of a rewarded video (BriskoAds::VideoAdRewardedEvent).
class IuserInIcentivizedCallback {
 public:
  virtual ~IuserInIcentivizedCallback() = default;
  virtual void incentivizeUsers() = 0;
};
