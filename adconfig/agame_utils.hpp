#pragma once
// The game's own ad-layer settings: package identifier, analytics key, store links,
// and the pass phrase of the configuration documents.

#include <string>

#include "platform/core/class_state.hpp"

struct AGameUtils {
  using Text = engine::ClassWide<std::string>;
  static inline Text PRODUCT_NAME{"AGameUtils.PRODUCT_NAME", ""};
  static inline Text PACKAGE_NAME{"AGameUtils.PACKAGE_NAME", "com.railrun.game"};
  static inline Text EMAIL_VERSION{"AGameUtils.EMAIL_VERSION", "1.0"};
  static inline Text EMAIL_ID{"AGameUtils.EMAIL_ID", ""};
  static inline Text INAPP_ID{"AGameUtils.INAPP_ID", ""};
  static inline Text MORE_APPS_DN{"AGameUtils.MORE_APPS_DN", ""};  // publisher name, from "DN"
  static inline Text FLURRY_ID{"AGameUtils.FLURRY_ID", ""};        // Flurry analytics key

  // The pass phrase of every configuration file: the environment variable
  // RAILRUN_CIPHER_PASS when set and not empty, else the build's setting. It is a
  // secret: never log or show it. (Not class-wide state, so snapshots never hold it.)
  static std::string Cipher_Passwords();

  // Starts the Flurry analytics client with FLURRY_ID (the boot scene, once).
  static void initAnalytics();
  // The store's web page of a package.
  static std::string storeDetailsLink(const std::string& package);
  // Opens the store's web page of a package.
  static void openStorePage(const std::string& package);
  // Opens this game's store page.
  static void rateUsLink();
  // Opens the store's search for the publisher's apps.
  static void moreAppsLink();
};
