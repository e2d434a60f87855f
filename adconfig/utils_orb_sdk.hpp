#pragma once
// The ad SDK's small utilities: its debug log, connectivity and stored settings.

#include <string>
#include <string_view>

#include "platform/core/class_state.hpp"

struct UtilsOrbSdk {
  static inline engine::ClassWide<bool> isDebugOn{"UtilsOrbSdk.isDebugOn", false};
  static inline engine::ClassWide<std::string> appRateKey{"UtilsOrbSdk.appRateKey", "ORBAppRatedOrNot"};

  // The ad layer's debug log: its debug channel, and the engine's log (the terminal)
  // only while isDebugOn is set.
  static void Log(std::string_view msg);
  // The platform reports the network reachable (a local network or carrier data);
  // says nothing about whether the internet answers.
  static bool isInternetConnected();

  // Stored settings under name; missing keys read as 0, false or empty.
  static bool getBooleanValue(std::string_view name);  // stored integer equals 1
  static void setBooleanValue(std::string_view name, bool value);
  static std::string getStringValue(std::string_view name);
  static void setStringValue(std::string_view name, std::string_view value);
  static int getIntValue(std::string_view name);
  static void setIntValue(std::string_view name, int value);
  static std::string getAdID(std::string_view adName);
  static void setAdID(std::string_view adName, std::string_view adID);
  // Whether the player has rated the app (stored integer under appRateKey is 1).
  static bool isRated();
  static void setRating();
};
