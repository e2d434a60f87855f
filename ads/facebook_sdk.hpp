#pragma once
// The Facebook SDK's start-up and app-event switch as the ad layer sees it: initialised
// once by the boot scene, after which app events also go to its log.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/class_state.hpp"

struct FB {
  static inline engine::ClassWide<bool> IsInitialized{"FB.IsInitialized", false};
  static inline engine::ClassWide<bool> appActivated{"FB.appActivated", false};
  // The SDK's application identifiers; the first one is used.
  static inline engine::ClassWide<std::vector<std::string>> AppIds{"FB.AppIds", {}};

  // Initialises the SDK (at once: nothing to wait for off the phone), then runs onInitComplete.
  static void Init(const std::function<void()>& onInitComplete);
  static void ActivateApp() { appActivated = true; }
};
