#pragma once
// A fresh ad layer for each test: class state reset, logs cleared, and in-memory engine
// parts bound. Also builds configuration documents attribute by attribute.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "adconfig/ad_context.hpp"
#include "adconfig/briskolocal.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/net/http.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"

class AdLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::resetClassState();
    engine::log().clear();
    engine::log().setEcho(false);
    engine::log().setDebugEnabled(true);  // the ad layer's own lines are read there
    services.overrideReachability(true);
    bindAdLayer({&services, settings.get(), &random, &http, {}});
  }

  // Events recorded for sink, in order.
  std::vector<std::string> events(std::string_view sink) const {
    std::vector<std::string> out;
    for (const auto& e : services.events())
      if (e.sink == sink) out.push_back(e.name);
    return out;
  }

  engine::Services services;
  std::unique_ptr<engine::Settings> settings = engine::Settings::inMemory();
  // The fixed seed makes random draws repeat from run to run.
  engine::Random random{42};
  engine::HttpClient http{64 * 1024};
};

// One "IDs" element's attributes, in order; xml() wraps it in a document.
class IdsDoc {
 public:
  // An existing attribute is replaced in its place, since XML forbids the same attribute twice in
  // an element. Setting "OverrideFlag" on local() thus changes "false" without moving it.
  IdsDoc& set(const std::string& name, const std::string& value) {
    for (auto& [n, v] : attributes_)
      if (n == name) { v = value; return *this; }
    attributes_.emplace_back(name, value);
    return *this;
  }
  // Erasing a name that is not there changes nothing.
  IdsDoc& erase(const std::string& name) {
    std::erase_if(attributes_, [&](const auto& a) { return a.first == name; });
    return *this;
  }
  std::string element() const {
    std::string out = "<IDs";
    // Values are escaped but names are written as given, so a name must already be valid XML.
    for (const auto& [n, v] : attributes_) out += " " + n + "=\"" + escaped(v) + "\"";
    return out + "/>";
  }
  std::string xml() const { return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root>" + element() + "</Root>"; }

  // Everything a Local or Global document requires.
  static IdsDoc local() {
    IdsDoc d;
    for (const char* name : {"AdmobBanner", "AdmobInter", "HeyZapPublisherKey", "FlurryID", "GoogleAnalyticsID",
                             "VireoAdID", "StartApp", "FBAnalyticID", "FBNativeID", "FBInterestialID", "FBBannerID",
                             "ADmobnative", "FBNativeLoadingID", "FBNativeExitID", "FBNativeFailID", "FBNativePauseID",
                             "FBNativeSuccessID"})
      d.set(name, std::string("unit-") + name);
    d.set("LeadboltAppTrackerID", "hBADCFE");
    d.set("ADMobFill", "true").set("OverrideFlag", "false").set("BackFillEnabled", "false");
    // Counting through the letters gives five attributes, PackageA to PackageE, where account()
    // goes on to PackageJ for ten.
    for (char c = 'A'; c <= 'E'; ++c) d.set(std::string("Package") + c, std::string("https://ads.example/icons/com.example.game") + c + ".png");
    d.set("DN", "Example Games").set("UR", "http://127.0.0.1:1/global.txt").set("AUR", "http://127.0.0.1:1/account.txt");
    return d;
  }
  // Everything an Account document requires, with house ads on.
  static IdsDoc account() {
    IdsDoc d;
    d.set("BackFillEnabled", "true");
    for (char c = 'A'; c <= 'J'; ++c) d.set(std::string("Package") + c, std::string("https://ads.example/icons/com.example.game") + c + ".png");
    return d;
  }

 private:
  // Each input character is replaced once, so the ampersand of an inserted entity is not escaped
  // again. Apostrophes may stay because element() puts values in double quotes.
  static std::string escaped(const std::string& v) {
    std::string out;
    for (char c : v) {
      if (c == '&') out += "&amp;";
      else if (c == '<') out += "&lt;";
      else if (c == '"') out += "&quot;";
      else out += c;
    }
    return out;
  }
  std::vector<std::pair<std::string, std::string>> attributes_;
};
