#include "adconfig/brisko_ads.hpp"

#include <chrono>
#include <ctime>

#include "adconfig/ad_context.hpp"
#include "adconfig/ad_ids.hpp"
#include "adconfig/agame_utils.hpp"
#include "adconfig/briskolocal.hpp"
#include "adconfig/config_failure.hpp"
#include "adconfig/network_handler.hpp"
#include "adconfig/string_cipher.hpp"
#include "adconfig/utils_orb_sdk.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"

void BriskoAds::setConfig(bool debugMode, std::string mpackageName, std::string AppName, std::string AppBundleVersion,
                          std::shared_ptr<NetworkHandler> networkHandObj, int screen_Orientation) {
  Current_ScreenOrientation = screen_Orientation;
  UtilsOrbSdk::Log("ORB SDK::" + ORB_SDK_Version.get());
  // Once halted, the configuration stays halted for the process, even if the network returns.
  HaltEverything = HaltEverything || !UtilsOrbSdk::isInternetConnected();
  UtilsOrbSdk::isDebugOn = debugMode;
  if (HaltEverything) {
    isadIDS_loadcounter = 1;
    Briskolocal* boot = Briskolocal::Briskolocal_ins;
    if (boot != nullptr && boot->panelhomead != nullptr) boot->panelhomead->setActive(false);
    UtilsOrbSdk::Log("ORB SDK::Internet not Available. Dont Expect any ads.");
    return;
  }
  if (!networkHandObj) {
    engine::log().error("BriskoAds::setConfig: no NetworkHandler given");
    return;
  }
  networkHandObj->seturl();
  packageName = std::move(mpackageName);
  networkHandObj->Package(packageName.get());
  AdIDs::AppName = std::move(AppName);
  AdIDs::AppBundleID = std::move(AppBundleVersion);
}

void BriskoAds::init(std::optional<std::string> data) {
  if (HaltEverything) return;
  if (!data) {
    isadIDS_loadcounter = 1;  // the game goes on with what earlier documents set
    return;
  }
  // Set before deciphering: a document that arrives but cannot be read still counts as received,
  // and the start-up goes on.
  isadIDS_loadcounter = 2;
  StringCipher::Deciphered plain = StringCipher::Decrypt(*data, AGameUtils::Cipher_Passwords());
  if (!plain.ok()) {
    reportConfigFailure(std::string("the downloaded document ") + describeDecipherFault(plain.fault));
    return;
  }
  setDataObj(std::move(plain.text));
}

void BriskoAds::setDataObj(std::string obj) {
  // The Account document may already have set isDataRead. Clearing it lets the Global document
  // through, which the test below would otherwise refuse.
  if (Briskolocal::xmltype == XML::Global) isDataRead = false;
  if (HaltEverything) return;
  UtilsOrbSdk::Log("Setting Data for Parsing.");
  if (isDataRead) {
    UtilsOrbSdk::Log("Data Already Set...");
    return;
  }
  dataObj = std::move(obj);
  // Set before parsing, so a malformed document also uses up this pass.
  isDataRead = true;
  if (ParseJson()) UtilsOrbSdk::Log("Successfully Read::::");
}

// Leaves isDataRead alone, so that applying the Local document does not block the downloaded ones,
// and skips the HaltEverything test because it needs no network.
void BriskoAds::temp_parsingxml(std::string obj) {
  dataObj = std::move(obj);
  ParseJson();
}

bool BriskoAds::ParseJson() {
  // Parsing goes into a new document, and xmlObj is replaced only after both checks pass. A
  // malformed text therefore leaves the earlier document in xmlObj.
  auto document = std::make_shared<pugi::xml_document>();
  const std::string& text = dataObj.get();
  const pugi::xml_parse_result parsed =
      document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    reportConfigFailure(std::string("the document is not well-formed XML: ") + parsed.description() + " at byte " +
                        std::to_string(parsed.offset));
    return false;
  }
  // pugixml accepts several top-level elements, so they are counted here; other kinds of top-level
  // node do not count.
  int roots = 0;
  for (pugi::xml_node child : document->children())
    if (child.type() == pugi::node_element) ++roots;
  if (roots != 1) {
    reportConfigFailure("the document is not well-formed XML: it needs exactly one root element");
    return false;
  }
  xmlObj = std::shared_ptr<const pugi::xml_document>(std::move(document));
  return getIDs();
}

std::optional<std::string> BriskoAds::GetProductName(std::string_view getstringname) {
  if (getstringname.find('/') == std::string_view::npos || getstringname.find('.') == std::string_view::npos)
    return std::nullopt;
  // The dot must come after the last slash: "a.b/c" passes the test above but leaves "c" here and
  // gives nothing. "a/.png" gives an empty string, which is not the same as nothing.
  const std::string_view last = getstringname.substr(getstringname.rfind('/') + 1);
  const std::size_t dot = last.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  return std::string(last.substr(0, dot));
}

bool BriskoAds::isapppresent(std::string_view appname) { return adServices().isAppInstalled(appname); }

void BriskoAds::setdata_orderstring(int mp_id, std::string_view settempadorderstring) {
  auto& entries = ni.get().idnetowrk.adnetwork;
  // Old entries go first, so a shorter new list leaves no remains of the longer one.
  std::erase_if(entries, [mp_id](const ADNetwork& e) { return e.mp_id == mp_id; });
  int position = 0;
  std::size_t start = 0;
  // "fb,,admob" gives "fb" at position 0, an empty token at 1 and "admob" at 2; empty text still
  // adds one empty token. After the last comma, comma is npos, so the length is huge and substr
  // cuts it at the end of the text.
  while (true) {
    const std::size_t comma = settempadorderstring.find(',', start);
    const std::string_view piece = settempadorderstring.substr(start, comma - start);
    ni.get().addata(mp_id, std::string(piece), position++);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
}

std::string BriskoAds::decryptID(std::string_view val) {
  if (val.size() < 5) {
    UtilsOrbSdk::Log("Unable to Decrypt ID. Please verify the Encrypted IDs.");
    return "";
  }
  // Head stays, the middle swaps pairwise; an even length also keeps its last character.
  std::string out(val);
  // "abcdefg" has middleEnd 7 and becomes "acbedgf"; "abcdef" has middleEnd 5, so its last
  // character stays and it becomes "acbedf".
  const std::size_t middleEnd = val.size() % 2 == 1 ? val.size() : val.size() - 1;
  for (std::size_t i = 1; i + 1 < middleEnd; i += 2) std::swap(out[i], out[i + 1]);
  return out;
}

std::string BriskoAds::getUniqueID() {
  auto& settings = adSettings();
  if (settings.getString("getUniqueIDs").empty()) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{}, utc{};
    localtime_r(&seconds, &local);
    gmtime_r(&seconds, &utc);
    // Milliseconds since the start of the year 1 on the local clock.
    constexpr long long kUnixEpochSinceYearOneMs = 62135596800000LL;
    const long long unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // At Unix time 0 on a clock one hour ahead of UTC this is 3600000 + 62135596800000 =
    // 62135600400000. The date text that follows it, with no separator, is in UTC, so the two
    // parts can differ by the clock's offset.
    const long long localMs = unixMs + static_cast<long long>(local.tm_gmtoff) * 1000 + kUnixEpochSinceYearOneMs;
    char when[64];
    std::strftime(when, sizeof when, "%H:%M %d %B,%Y", &utc);
    settings.setString("getUniqueIDs", std::to_string(localMs) + when);
  }
  return settings.getString("getUniqueIDs");
}

std::string BriskoAds::getaddsurlpackage() { return arrpackages.get()[static_cast<std::size_t>(adRandom().range(0, 9))]; }

void BriskoAds::InitializeAllAdNetworks() { adSettings().setString("StartAppID", AdIDs::StartAppID.get()); }

void BriskoAds::VideoAdRewardedEvent(int) {
  // The pointer is not cleared after a reward, so the object behind it must stay alive until
  // callbackObj is changed.
  IuserInIcentivizedCallback* callback = callbackObj;
  if (callback == nullptr) {
    UtilsOrbSdk::Log("CallbackObj is Null..User will not be rewarded.");
    return;
  }
  callback->incentivizeUsers();
  UtilsOrbSdk::Log("The Video was successfully shown. User shall be rewarded.");
}
