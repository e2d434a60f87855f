/*
 * Applies one ad configuration document to the ad layer's class state and prints the resulting
 * settings as JSON. The check command gets the text, deciphering it unless it is plain, stores it
 * in BriskoAds and lets ParseJson apply it; settingsAsJson then reads the class fields back. The
 * result lives in class state, so the reset has to come before the parse and the reading after it.
 */
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "adconfig/ad_context.hpp"
#include "adconfig/brisko_ads.hpp"
#include "adconfig/briskolocal.hpp"
#include "adconfig/config_failure.hpp"
#include "adconfig/string_cipher.hpp"
#include "adconfig/utils_orb_sdk.hpp"
#include "app/railrun-adconfig/tool.hpp"
#include "platform/core/bounded_read.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"

namespace adconfig_tool {
namespace {

// The pipeline's own bookkeeping: not settings a document gives.
const std::set<std::string, std::less<>> kPipelineFields = {
    "BriskoAds.ORB_SDK_Version", "BriskoAds.dataObj", "BriskoAds.isDataRead", "BriskoAds.packageName",
    "BriskoAds.xmlObj", "BriskoAds.HaltEverything", "BriskoAds.isadIDS_loadcounter", "BriskoAds.GUR",
    "BriskoAds.Current_ScreenOrientation", "BriskoAds.callbackObj", "BriskoAds.ni"};

const char* typeName(XML type) {
  switch (type) {
    case XML::Local: return "local";
    case XML::AGlobal: return "account";
    case XML::Global: return "global";
  }
  return "?";
}

// Order lists by id, tokens in position order.
nlohmann::json orderLists() {
  // Ids 0 to 8 get an array up front, so an order without networks shows as [] instead of missing.
  // An entry with another id, say 9, adds its own key, as push_back turns a new null value into an
  // array.
  nlohmann::json lists = nlohmann::json::object();
  for (int id = 0; id <= 8; ++id) lists[std::to_string(id)] = nlohmann::json::array();
  for (const auto& e : BriskoAds::ni.get().idnetowrk.adnetwork) lists[std::to_string(e.mp_id)].push_back(e.network_adname);
  return lists;
}

nlohmann::json settingsAsJson(const std::vector<std::string>& logLines, bool applied, const std::string& type) {
  nlohmann::json out = {{"type", type}, {"applied", applied}, {"nextType", typeName(Briskolocal::xmltype)}};
  for (const char* record : {"AdIDs", "BriskoAds", "AGameUtils"}) out[record] = nlohmann::json::object();
  for (const engine::ClassField& field : engine::classFields()) {
    // Splits at the first dot, so a field named AdIDs.x lands in the AdIDs object as x; fields of
    // other classes are left out.
    const std::size_t dot = field.name.find('.');
    const std::string record = field.name.substr(0, dot);
    if (!out.contains(record) || kPipelineFields.count(field.name)) continue;
    out[record][field.name.substr(dot + 1)] = field.value();
  }
  // Added by hand because the lists come from BriskoAds.ni, which kPipelineFields keeps out of the
  // loop.
  out["BriskoAds"]["orders"] = orderLists();
  out["log"] = logLines;
  return out;
}

bool hasIdsElement(const std::shared_ptr<const pugi::xml_document>& document) {
  return static_cast<bool>(document->document_element().child("IDs"));
}

}  // namespace

int check(const PassSource& pass, const std::string& type, bool plain, const std::string& file) {
  std::string error;
  auto contents = engine::readFileBounded(file, kInputLimit, error);
  if (!contents) return fail("cannot read " + file + ": it " + error);
  std::string text = std::move(*contents);
  if (!plain) {
    const std::string phrase = passPhrase(pass);
    // passPhrase has already said why, so no second line is printed.
    if (phrase.empty()) return 1;
    StringCipher::Deciphered deciphered = StringCipher::Decrypt(text, phrase);
    if (deciphered.fault == DecipherFault::NotBase64) return fail(file + " is not Base64 text (--plain takes plain XML)");
    if (!deciphered.ok()) return fail(file + " " + describeDecipherFault(deciphered.fault));
    text = std::move(deciphered.text);
  } else if (!isWellFormedUtf8(text)) {
    // Text from the document can end up in the JSON, and dump throws on a string that is not
    // UTF-8.
    return fail(file + " is not UTF-8 text");
  }

  // bindAdLayer gets pointers to these locals, so they have to live until the settings are read
  // back. The fixed seed makes random choices repeat from one check to the next.
  engine::Services services;
  const auto settings = engine::Settings::inMemory();
  engine::Random random(1);
  bindAdLayer({&services, settings.get(), &random, nullptr, {}});
  engine::resetClassState();
  engine::log().setEcho(false);
  engine::log().clear();
  UtilsOrbSdk::isDebugOn = true;  // the parser's own lines too, in order with its warnings

  // As the boot scene would apply it: the Local document from the assets, the others as
  // received downloads.
  Briskolocal::xmltype = type == "account" ? XML::AGlobal : type == "global" ? XML::Global : XML::Local;
  if (type != "local") BriskoAds::isadIDS_loadcounter = 2;
  BriskoAds::dataObj = std::move(text);
  const bool applied = BriskoAds::ParseJson();

  const std::vector<std::string> lines(engine::log().lines().begin(), engine::log().lines().end());
  if (BriskoAds::xmlObj.get() && !hasIdsElement(BriskoAds::xmlObj.get()))
    std::cerr << "railrun-adconfig: warning: " << file << " has no IDs element, so it sets nothing\n";
  // Printed even when applying failed, so the log and the settings made until then can be seen.
  if (!writeStandardOutput(settingsAsJson(lines, applied, type).dump(2) + '\n')) return 1;
  if (applied) return 0;
  // Searches backwards, so the last failure logged becomes the one-line reason, without its
  // prefix.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    if (it->starts_with(kConfigFailurePrefix)) return fail(file + ": " + it->substr(kConfigFailurePrefix.size()));
  return fail(file + ": applying stopped early");
}

}  // namespace adconfig_tool
