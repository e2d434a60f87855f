// Applying one configuration document: BriskoAds::getIDs and its attribute tables.

#include <array>
#include <optional>
#include <string>

#include "adconfig/ad_context.hpp"
#include "adconfig/ad_ids.hpp"
#include "adconfig/agame_utils.hpp"
#include "adconfig/brisko_ads.hpp"
#include "adconfig/briskolocal.hpp"
#include "adconfig/config_failure.hpp"
#include "adconfig/utils_orb_sdk.hpp"
#include "platform/core/log.hpp"
#include "platform/core/parse_number.hpp"
#include "platform/core/random.hpp"
#include "platform/services/services.hpp"

namespace {

using Text = engine::ClassWide<std::string>;
using Flag = engine::ClassWide<bool>;
using TextList = engine::ClassWide<std::vector<std::string>>;

// A flag is set by the letter t anywhere ("True", "t", "Yes"), by nothing else.
bool hasLetter(std::string_view value, char lower) {
  // Works for a lowercase ASCII letter only: 't' - 'a' + 'A' gives 'T'. Callers must not pass a
  // capital or a digit.
  const char upper = static_cast<char>(lower - 'a' + 'A');
  return value.find(lower) != std::string_view::npos || value.find(upper) != std::string_view::npos;
}

// One matching letter decides, wherever it stands: "True" and "start" are on, while "False", "1"
// and an empty value are off.
bool isFlagOn(std::string_view value) { return hasLetter(value, 't'); }

// Takes a std::string so that call sites can build their line by concatenation.
void info(const std::string& line) { UtilsOrbSdk::Log(line); }

// A decimal 32-bit integer with optional blanks around it and an optional sign.
std::optional<int> parseInt32(std::string_view text) {
  // The blanks are listed by hand, which keeps the test independent of the locale and valid for
  // negative char values.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // parseNumber gets the text without its plus sign: " +12 " arrives there as "12".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // Turns away what is left without digits, such as "", "+" or "-", and a doubled plus such as
  // "++5".
  if (text.empty() || text.front() == '+' || (text.front() == '-' && text.size() == 1)) return std::nullopt;
  return engine::parseNumber<int>(text);
}

// One "IDs" element. A missing required attribute or a bad count stops the element:
// the step functions return false after reporting it.
class IdsElement {
 public:
  // Keeps a node handle, which does not own the XML tree, so the document must outlive this
  // object. getIDs sees to that with its own shared pointer.
  explicit IdsElement(pugi::xml_node node) : node_(node) {}

  // Tells an absent attribute (nullopt) from one that is present but empty (""). The tables rely
  // on this, because their defaults apply to absent attributes only.
  std::optional<std::string> get(const std::string& name) const {
    const pugi::xml_attribute a = node_.attribute(name.c_str());
    if (!a) return std::nullopt;
    return std::string(a.value());
  }
  // Writes out only when the attribute exists. A missing one is reported through fail, so callers
  // just pass the false on.
  bool required(const std::string& name, std::string& out) const {
    std::optional<std::string> value = get(name);
    if (!value) return fail("required attribute \"" + name + "\" is missing");
    out = std::move(*value);
    return true;
  }
  // Reads into a local string first, so the process-wide target keeps its old value when the
  // attribute is missing.
  bool required(const std::string& name, Text& target) const {
    std::string value;
    if (!required(name, value)) return false;
    target = std::move(value);
    return true;
  }
  // Returns false whatever the reason, which lets a step report and stop in one return statement.
  bool fail(const std::string& why) const {
    reportConfigFailure(why);
    return false;
  }
  // Counts by walking the attribute list. applyPopupList uses the result as the upper bound for a
  // list size stated in the document.
  std::size_t attributeCount() const {
    std::size_t n = 0;
    for (pugi::xml_attribute a = node_.first_attribute(); a; a = a.next_attribute()) ++n;
    return n;
  }

 private:
  pugi::xml_node node_;
};

// Call this at the point of use instead of keeping the result across elements: completeElement can
// change the type between two elements of one document.
XML currentType() { return Briskolocal::xmltype; }

// Table A: identifiers.
enum class Missing { Empty, Required, Unchanged, SameAsBigBanner, Fallback };
// One attribute and the process-wide value it feeds. The target is a reference, so assigning
// through a row changes that value at once. fallback names another attribute and is read only for
// Missing::Fallback rows, which must therefore supply it.
struct IdRow {
  const char* attribute;
  Text& target;
  Missing missing;
  const char* fallback = nullptr;
  bool scrambled = false;  // goes through decryptID
};

// Walks the rows in order and writes each target as it goes. When a required attribute is missing,
// the rows before it have already been applied and are not rolled back.
bool applyIdentifiers(const IdsElement& ids) {
  // Handled outside the table because its absence also writes a log line.
  if (auto v = ids.get("IronSource")) {
    AdIDs::IronSourceId = *v;
  } else {
    AdIDs::IronSourceId = "";
    info("!!!!!!!!  Here We Go !!!!!!!");
  }
  // Row order matters: the SameAsBigBanner rows copy AdmobBigBannerID, so the AdmobBigBanner row
  // must come first. Placed above it, they would copy the value left by an earlier document.
  const IdRow rows[] = {
      {"AppLovin", AdIDs::AppLovinId, Missing::Empty},
      {"AdmobBanner", AdIDs::AdmobBannerID, Missing::Required},
      {"AdmobBigBanner", AdIDs::AdmobBigBannerID, Missing::Empty},
      {"AdmobPanalBigBanner", AdIDs::AdmobPanalBigBannerID, Missing::SameAsBigBanner},
      {"AdmobLoadingBigBanner", AdIDs::AdmobLoadingBigBannerID, Missing::SameAsBigBanner},
      {"AdmobNormalBanner", AdIDs::AdmobNormalBannerID, Missing::Empty},
      {"AdmobInter", AdIDs::AdmobInterID, Missing::Required},
      {"LeadboltAppTrackerID", AdIDs::LeadboltAppTrackerID, Missing::Required, nullptr, true},
      {"HeyZapPublisherKey", AdIDs::HeyZapPublisherKey, Missing::Required},
      {"FlurryID", AdIDs::FlurryID, Missing::Required},
      {"GoogleAnalyticsID", AdIDs::GoogleAnalyticsID, Missing::Required},
      {"VireoAdID", AdIDs::VireoAdID, Missing::Required},
      {"StartApp", AdIDs::StartAppID, Missing::Required},
      {"FBAnalyticID", AdIDs::FBAnalyticID, Missing::Required},
      {"FBNativeID", AdIDs::FBNativeID, Missing::Required},
      {"FBInterestialID", AdIDs::FBInterID, Missing::Required},
      {"FBBannerID", AdIDs::FBBannerID, Missing::Required},
      {"ADmobnative", AdIDs::AdmobNative, Missing::Required},
      {"AdmobVideo", AdIDs::AdmobVideoID, Missing::Unchanged},
      {"CBAppID", AdIDs::ChartAppID, Missing::Empty},
      {"CBSignatureID", AdIDs::ChartSignID, Missing::Empty},
      {"FBVideoID", AdIDs::FBVideoID, Missing::Unchanged},
      {"FBVideoID_AllID", AdIDs::FBVideoID_All, Missing::Unchanged},
      {"FBVideoID_CustomID", AdIDs::FBVideoID_Custom, Missing::Unchanged},
      {"FBNativeLoadingID", AdIDs::FBNativeLoadingID, Missing::Unchanged},
      {"FBNativeExitID", AdIDs::FBNativeExitID, Missing::Unchanged},
      {"FBNativeFailID", AdIDs::FBNativeFailID, Missing::Unchanged},
      {"FBNativePauseID", AdIDs::FBNativePauseID, Missing::Unchanged},
      {"FBNativeSuccessID", AdIDs::FBNativeSucessID, Missing::Unchanged},
      {"FBNativeFullScreenID", AdIDs::FBNativeFullScreenID, Missing::Unchanged},
      {"FBNative_AllID", AdIDs::FBNativeID_All, Missing::Fallback, "FBNativeID"},
      {"FBNative_Loading_AllID", AdIDs::FBNativeLoadingID_All, Missing::Fallback, "FBNativeLoadingID"},
      {"FBNative_Exit_AllID", AdIDs::FBNativeExitID_All, Missing::Fallback, "FBNativeExitID"},
      {"FBNative_Fail_AllID", AdIDs::FBNativeFailID_All, Missing::Fallback, "FBNativeFailID"},
      {"FBNative_Pause_AllID", AdIDs::FBNativePauseID_All, Missing::Fallback, "FBNativePauseID"},
      {"FBNative_Success_AllID", AdIDs::FBNativeSucessID_All, Missing::Fallback, "FBNativeSuccessID"},
      {"FBNative_CustomID", AdIDs::FBNativeID_Custom, Missing::Fallback, "FBNativeID"},
      {"FBNative_Loading_CustomID", AdIDs::FBNativeLoadingID_Custom, Missing::Fallback, "FBNativeLoadingID"},
      {"FBNative_Exit_CustomID", AdIDs::FBNativeExitID_Custom, Missing::Fallback, "FBNativeExitID"},
      {"FBNative_Fail_CustomID", AdIDs::FBNativeFailID_Custom, Missing::Fallback, "FBNativeFailID"},
      {"FBNative_Pause_CustomID", AdIDs::FBNativePauseID_Custom, Missing::Fallback, "FBNativePauseID"},
      {"FBNative_Success_CustomID", AdIDs::FBNativeSucessID_Custom, Missing::Fallback, "FBNativeSuccessID"},
      {"FBInterestial_CustomID", AdIDs::FBInter_CustomID, Missing::Fallback, "FBInterestialID"},
      {"FBInterestial_AllID", AdIDs::FBInter_AllID, Missing::Fallback, "FBInterestialID"},
      {"FBInterestial_ExitID", AdIDs::FBInterExitID, Missing::Fallback, "FBInterestialID"},
      {"FBInterestial_Exit_AllID", AdIDs::FBInterExit_AllID, Missing::Fallback, "FBInterestialID"},
      {"FBInterestial_Exit_CustomID", AdIDs::FBInterExit_CustomID, Missing::Fallback, "FBInterestialID"},
      {"FBInterestial_PanelID", AdIDs::FBInterPanelID, Missing::Fallback, "FBInterestialID"},
      {"FBInterestial_Panel_AllID", AdIDs::FBInterPanel_AllID, Missing::Fallback, "FBInterestialID"},
      {"FBInterestial_Panel_CustomID", AdIDs::FBInterPanel_CustomID, Missing::Fallback, "FBInterestialID"},
      {"AdmobInter_Custom", AdIDs::AdmobInter_CustomID, Missing::Fallback, "AdmobInter"},
      {"AdmobInter_High", AdIDs::AdmobInter_HighID, Missing::Fallback, "AdmobInter"},
  };
  for (const IdRow& row : rows) {
    // A present attribute wins even when it is empty: AdmobPanalBigBanner="" stores "", and the
    // big banner's identifier is used only when the attribute is absent.
    std::optional<std::string> value = ids.get(row.attribute);
    if (value) {
      row.target = row.scrambled ? BriskoAds::decryptID(*value) : std::move(*value);
      continue;
    }
    // Reached only for an absent attribute. Empty wipes what an earlier document set, Unchanged
    // lets it stand, and Required ends the element.
    switch (row.missing) {
      case Missing::Empty: row.target = ""; break;
      case Missing::Unchanged: break;
      case Missing::SameAsBigBanner: row.target = AdIDs::AdmobBigBannerID.get(); break;
      case Missing::Required:
        return ids.fail("required attribute \"" + std::string(row.attribute) + "\" is missing");
      case Missing::Fallback:
        // The fallback is read from this element, not from the stored identifiers. Without
        // FBNative_Exit_AllID, the text of FBNativeExitID is used; if that is absent too, the
        // element stops, although FBNativeExitID's own row tolerates its absence.
        if (!ids.required(row.fallback, row.target)) return false;
        break;
    }
  }
  return true;
}

// Table B's rows: flags (missing gives whenMissing), texts and order lists.
struct FlagRow {
  const char* attribute;
  Flag& target;
  bool whenMissing;
};
// whenMissing must not be null, because applyTexts turns it into a std::string.
struct TextRow {
  const char* attribute;
  Text& target;
  const char* whenMissing;
};

// N is deduced from the braced list, so callers can write their rows inline. Each row is assigned
// on every call, so a flag from an earlier document does not carry over when its attribute is
// absent.
template <std::size_t N>
void applyFlags(const IdsElement& ids, const FlagRow (&rows)[N]) {
  for (const FlagRow& row : rows) {
    const std::optional<std::string> value = ids.get(row.attribute);
    // whenMissing covers absence only. AD_BigBannerSplash defaults to true, yet
    // AD_BigBannerSplash="" turns it off, since the empty text has no t.
    row.target = value ? isFlagOn(*value) : row.whenMissing;
  }
}

// As with the flags, an empty attribute is kept as empty text; the default replaces an absent one
// only.
template <std::size_t N>
void applyTexts(const IdsElement& ids, const TextRow (&rows)[N]) {
  for (const TextRow& row : rows) row.target = ids.get(row.attribute).value_or(row.whenMissing);
}

// The targets of a promoted-game popup list: the local one (table C) or the remote one.
struct PopupList {
  // All targets are references to process-wide values, so one routine can fill either list. names
  // and links are parallel: index i in both describes the same game.
  engine::ClassWide<int>& count;
  const char* countLog;
  TextList& names;
  TextList& links;
  Text& pickedUrl;
  Text& pickedName;
  bool logPick;
};

// An absent count is taken as 0, which empties both lists and leaves the last picked name and link
// in place. A count that is not a number stops the element before any target is touched.
bool applyPopupList(const IdsElement& ids, const PopupList& list) {
  int n = 0;
  if (const std::optional<std::string> text = ids.get("NativePopupCount")) {
    const std::optional<int> parsed = parseInt32(*text);
    if (!parsed) return ids.fail("\"NativePopupCount\" is not a decimal integer");
    n = *parsed;
  }
  // Stored and logged ahead of the range checks, so the log shows a refused count as well.
  list.count = n;
  info(list.countLog + std::to_string(n));
  // The sign is tested before the cast below, because -1 as a size_t would become a huge number.
  if (n < 0) return ids.fail("\"NativePopupCount\" is negative");
  // A count that the element's own attributes could never fill is not a list size.
  if (static_cast<std::size_t>(n) > ids.attributeCount())
    return ids.fail("\"NativePopupCount\" is larger than the element's attribute count");

  // Both lists start as n empty strings, so a missing attribute leaves a gap and does not shift
  // later entries. With a count of 3 and no NativeURL1, links[1] is "" and links[2] still belongs
  // to names[2].
  list.names = std::vector<std::string>(static_cast<std::size_t>(n));
  list.links = std::vector<std::string>(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const std::string index = std::to_string(i);
    if (auto name = ids.get("NativeGameName" + index)) {
      info("NativeGameNamePopupList[" + index + "] = " + *name);
      list.names.get()[static_cast<std::size_t>(i)] = std::move(*name);
    }
    if (auto link = ids.get("NativeURL" + index)) {
      info("NativeGameLinkPopupList[" + index + "] = " + *link);
      list.links.get()[static_cast<std::size_t>(i)] = std::move(*link);
    }
  }
  // With no entries there is no index to draw, so the pick is skipped.
  if (n > 0) {
    // One index serves both lists, which keeps the picked name and link on the same game. Either
    // can be empty if its attribute was absent.
    const auto k = static_cast<std::size_t>(adRandom().range(0, n));
    list.pickedUrl = list.links.get()[k];
    list.pickedName = list.names.get()[k];
    if (list.logPick) info("TTTTTTTTTTTTTTTTTTTT   " + list.pickedName.get());
  }
  return true;
}

// list is one of the nine order-list ids. An order attribute that is present but empty is passed
// on as empty text, not replaced by the default.
void applyOrderText(const IdsElement& ids, int list, const char* attribute, const char* whenMissing) {
  BriskoAds::setdata_orderstring(list, ids.get(attribute).value_or(whenMissing));
}

// Tables B and C: flags, texts and orders (Local and Global).
bool applyFlagsTextsAndOrders(const IdsElement& ids) {
  // LocalNativePopup, AD_NativePopup and adDelay are read from a Global document only; a Local one
  // leaves their targets as they were.
  const bool global = currentType() == XML::Global;
  applyFlags(ids, {
      {"FBLoadingFill", BriskoAds::FBloadingFill, false},
      {"FBPanelFill", BriskoAds::FBpanelFill, false},
      {"FBSplashFill", BriskoAds::FBSplashFill, false},
      {"AD_RoundRobin", BriskoAds::Ad_RoundRobin, false},
      {"AD_BigBanner", BriskoAds::AdmobBigBanner, false},
      {"AD_BigBannerSplash", BriskoAds::AdmobBigBannerSplash, true},
      {"AD_BigBannerLoading", BriskoAds::AdmobBigBannerLoading, true},
      {"AD_BigBannerPanel", BriskoAds::AdmobBigBannerPanel, true},
      {"AD_BannerRoundRobin", BriskoAds::BannerAd_RoundRobin, false},
      {"AD_DailyReward", BriskoAds::AD_DailyRewardFlag, false},
      {"AD_FullScreenHome", BriskoAds::AD_FullScreenHomeFlag, false},
      {"AD_WelComeReward", BriskoAds::AD_WellcomeRewardFlag, false},
      {"DisableStartApp", BriskoAds::AD_DisableStartApp, false},
  });
  if (global) {
    const std::optional<std::string> value = ids.get("LocalNativePopup");
    // Absence means on here, so a Global document has to switch the local popup list off
    // explicitly.
    BriskoAds::NativeLocalFlag = value ? isFlagOn(*value) : true;
    info(std::string(" - - - - - -  -NativeLocalFlag    - - - -- - - - - -    ") +
         (BriskoAds::NativeLocalFlag ? "True" : "False"));
  }
  // A Local document uses whatever NativeLocalFlag holds at this point. When the flag is off, the
  // local lists, count and pick keep their earlier contents.
  if (BriskoAds::NativeLocalFlag) {
    const PopupList local{AdIDs::LocalNativePopupCount, "AdIDs.LocalNativePopupCount = ",
                          BriskoAds::LocalNativeGameNamePopupList, BriskoAds::LocalNativeGameLinkPopupList,
                          AdIDs::LocalNativeURL, AdIDs::LocalNativeGameName, true};
    if (!applyPopupList(ids, local)) return false;
  }
  applyTexts(ids, {
      {"NativeTitle", AdIDs::NativeTitle, "New Game Available"},
      {"NativeBodyText", AdIDs::NativeBodyText, "Do you want to download a new version ?"},
  });
  if (global) {
    // applyFlags expects an array of rows, hence the doubled braces around a single row.
    applyFlags(ids, {{"AD_NativePopup", BriskoAds::AD_NativePopupFlag, false}});
    applyTexts(ids, {{"adDelay", AdIDs::AdDelayValue, "1"}});
  }
  applyFlags(ids, {
      {"AD_VideoRoundRobin", BriskoAds::VideoAd_RoundRobin, false},
      {"RatePanelMainD", BriskoAds::RatePanelMainD, false},
      {"FBLevelFill", BriskoAds::FBLevelFill, false},
      {"FBPauseFill", BriskoAds::FBPauseFill, false},
      {"FBSucessFill", BriskoAds::FBSucessFill, false},
      {"FBFailFill", BriskoAds::FBFailFill, false},
      {"FBExitFill", BriskoAds::FBExitFill, false},
      {"FBClickFill", BriskoAds::FBClickFill, false},
  });
  // These are kept as text, so the default is the string "-1" and no number check happens here.
  applyTexts(ids, {
      {"FBClickFillAdjust", BriskoAds::FBClickFillAdjustSplash, "-1"},
      {"FBClickFillAdjustPanal", BriskoAds::FBClickFillAdjustPanal, "-1"},
      {"FBClickFillAdjustLoading", BriskoAds::FBClickFillAdjustLoading, "-1"},
  });
  // The first argument selects the list and the last is the order used when the attribute is
  // absent. The defaults are not interchangeable: the exit list leaves out admob, and the splash
  // list alone starts with startapp.
  applyOrderText(ids, 0, "SelectionAdOrder", "fb,admob,vireoad,chartboost,ironsource,applovin");
  applyOrderText(ids, 1, "GpAdOrder", "fb,admob,vireoad,chartboost,ironsource,applovin");
  applyOrderText(ids, 2, "ExitAdOrder", "fb,vireoad,chartboost,ironsource,applovin");
  applyOrderText(ids, 3, "BannerAdOrder", "admob,fb,applovin,vireo");
  applyOrderText(ids, 4, "RewardVideoAdOrder", "admob,fb,vireoad,chartboost,ironsource,applovin");
  applyOrderText(ids, 5, "NativeAdOrderLoading", "fb,admob");
  applyOrderText(ids, 6, "NativeAdOrder", "fb,admob");
  applyOrderText(ids, 7, "NativeAdOrderPanal", "fb,admob");
  applyOrderText(ids, 8, "SplashAdOrder", "startapp,fb,admob,vireoad,chartboost,ironsource,applovin");
  // The delay and button flags default to on, unlike the click flags above them, so leaving them
  // out of a document enables them.
  applyFlags(ids, {
      {"FBClickLoadingFill", BriskoAds::FBClickLoadingFill, false},
      {"FBClickPanelFill", BriskoAds::FBClickPanelFill, false},
      {"FBDelayFill", BriskoAds::FBDelayFill, true},
      {"FBDelayLoadingFill", BriskoAds::FBDelayLoadingFill, true},
      {"FBDelayPanelFill", BriskoAds::FBDelayPanelFill, true},
      {"FB_BtnInterActableFill", BriskoAds::FBBtnInteractableFill, true},
  });

  // Unlike the table flags, this one can keep its value: a text with neither t nor f, such as "1",
  // changes nothing. The t is tested first, so a text holding both letters turns the flag on.
  if (const std::optional<std::string> value = ids.get("OverrideFlag")) {
    if (value->empty()) {
      engine::log().warning("OverrideFlag attribute have no value");
      BriskoAds::OverrideFlag = false;
    } else if (isFlagOn(*value)) {
      BriskoAds::OverrideFlag = true;
    } else if (hasLetter(*value, 'f')) {
      BriskoAds::OverrideFlag = false;
    }
  } else {
    engine::log().warning("OverrideFlag attribute not found");
    BriskoAds::OverrideFlag = false;
  }

  std::string admobFill;
  // Checked last, so a missing ADMobFill stops the element after all the flags, texts and orders
  // above have been applied.
  if (!ids.required("ADMobFill", admobFill)) return false;
  BriskoAds::AdmobFill = isFlagOn(admobFill);
  return true;
}

// The order is shared with the packages array in applyHouseAds, where index i must mean the same
// package. applyBackFill uses the first five names, applyHouseAds all ten.
constexpr std::array<const char*, 10> kPackageAttributes = {"PackageA", "PackageB", "PackageC", "PackageD", "PackageE",
                                                            "PackageF", "PackageG", "PackageH", "PackageI", "PackageJ"};

// Table E: back-fill and the cross-promotion packages (every document type).
bool applyBackFill(const IdsElement& ids, std::string& backFill) {
  // The raw text goes back through backFill because applyElement decides on the house ads from
  // this element's own value, not from the stored flag.
  if (!ids.required("BackFillEnabled", backFill)) return false;
  // "True" switches it on for any type and "No" switches it off. "0" has neither letter, so it
  // means off in a Local or AGlobal document, while a Global one keeps the earlier setting.
  if (isFlagOn(backFill))
    BriskoAds::isBackFilledEnabled = true;
  else if (hasLetter(backFill, 'n') || currentType() != XML::Global)
    BriskoAds::isBackFilledEnabled = false;  // a Global document keeps it on any other value
  // Joined in a local string, so CrossPromoPackages changes only once all five attributes were
  // found. Values a, b, c, d and e give "a*b*c*d*e"; an empty one leaves two stars side by side.
  std::string joined;
  for (std::size_t i = 0; i < 5; ++i) {
    std::string value;
    if (!ids.required(kPackageAttributes[i], value)) return false;
    joined += (i == 0 ? "" : "*") + value;
  }
  BriskoAds::CrossPromoPackages = joined;
  return true;
}

// A house ad is listed unless its URL names no app or an installed one.
void addUnlessInstalled(const std::string& url, TextList& list) {
  // Set for each URL tried, including those that are then left out of the list.
  BriskoAds::GUR = url;
  const std::optional<std::string> app = BriskoAds::GetProductName(url);
  // The test on app comes first, so isapppresent is asked only when the URL yielded a name.
  if (app && !BriskoAds::isapppresent(*app)) list.get().push_back(url);
}

// Clears first, so a later document replaces the list and does not add to it. Absent attributes
// are skipped without an error; the list may end up shorter than ten, and an entry's position does
// not tell which attribute it came from.
void fillHouseAdList(const IdsElement& ids, const std::array<const char*, 10>& attributes, TextList& list) {
  list.get().clear();
  for (const char* attribute : attributes)
    if (const std::optional<std::string> url = ids.get(attribute)) addUnlessInstalled(*url, list);
}

// Table F: house-ad lists (Global and Account, when back-fill is on in this element).
bool applyHouseAds(const IdsElement& ids) {
  info("NativeGameLinkPopupList    - - - - -XML AGlobal - - - - - - ");
  // Reads the same NativePopupCount, NativeGameName and NativeURL attributes as the local list,
  // but into separate targets, so a Global element can fill both.
  const PopupList remote{AdIDs::NativePopupCount, "AdIDs.NativePopupCount = ", BriskoAds::NativeGameNamePopupList,
                         BriskoAds::NativeGameLinkPopupList, AdIDs::NativeURL, AdIDs::NativeGameName, false};
  if (!applyPopupList(ids, remote)) return false;

  // Pointers, because an array cannot hold references. The order has to match kPackageAttributes.
  Text* const packages[10] = {&BriskoAds::PackageA, &BriskoAds::PackageB, &BriskoAds::PackageC, &BriskoAds::PackageD,
                              &BriskoAds::PackageE, &BriskoAds::PackageF, &BriskoAds::PackageG, &BriskoAds::PackageH,
                              &BriskoAds::PackageI, &BriskoAds::PackageJ};
  // All ten are required here, whereas an element with back-fill off needs only the five that
  // applyBackFill reads. A gap stops the element with the earlier packages already stored.
  for (std::size_t i = 0; i < 10; ++i)
    if (!ids.required(kPackageAttributes[i], *packages[i])) return false;

  fillHouseAdList(ids, {"GICONUR", "GICONUR_A", "GICONUR_B", "GICONUR_C", "GICONUR_D", "GICONUR_E", "GICONUR_F",
                        "GICONUR_G", "GICONUR_H", "GICONUR_I"},
                  BriskoAds::arlistgif);
  fillHouseAdList(ids, {"FullInsterUR_A", "FullInsterUR_B", "FullInsterUR_C", "FullInsterUR_D", "FullInsterUR_E",
                        "FullInsterUR_F", "FullInsterUR_G", "FullInsterUR_H", "FullInsterUR_I", "FullInsterUR_J"},
                  BriskoAds::arlistfullinster);
  // On Android the packages are filtered into a list of apps that are not installed. Elsewhere all
  // ten are copied slot by slot with no filter, so arrpackages must already have ten entries.
  if (adServices().platform() == "Android") {
    BriskoAds::arlist.get().clear();
    for (Text* package : packages) addUnlessInstalled(package->get(), BriskoAds::arlist);
  } else {
    for (std::size_t i = 0; i < 10; ++i) BriskoAds::arrpackages.get()[i] = packages[i]->get();
  }
  return true;
}

// Table G: links (Local and Global).
bool applyLinks(const IdsElement& ids) {
  // The && chain stops at the first missing attribute, leaving the earlier links stored. UR and
  // AUR are the addresses NetworkHandler::seturl later picks for the Global and Account downloads.
  return ids.required("DN", AGameUtils::MORE_APPS_DN) && ids.required("FlurryID", AGameUtils::FLURRY_ID) &&
         ids.required("UR", BriskoAds::UR) && ids.required("AUR", BriskoAds::AUR);
}

// Moves the document type along: Local leads to AGlobal, AGlobal to Global, and Global stays. The
// next element or document is then read under the new type.
void completeElement() {
  switch (currentType()) {
    case XML::Global:
      info("Globalxml type complete");
      sendAppEvent("OnlineGame XML Available");
      break;
    case XML::Local:
      Briskolocal::xmltype = XML::AGlobal;
      info("localadscomplete");
      sendAppEvent("InGame XML Available");
      break;
    case XML::AGlobal:
      // With a zero counter the type stays AGlobal and no event is sent. Otherwise the counter is
      // reset together with the change of type.
      if (BriskoAds::isadIDS_loadcounter != 0) {
        Briskolocal::xmltype = XML::Global;
        BriskoAds::isadIDS_loadcounter = 0;
        info("Acount type complete");
        sendAppEvent("Account XML Available");
      }
      break;
  }
}

// Steps 1 to 7 for one element; the type is read afresh at each step.
bool applyElement(const IdsElement& ids) {
  // A lambda and not a stored bool, so that both uses below see the type as it is at that moment.
  const auto localOrGlobal = [] { return currentType() != XML::AGlobal; };
  // Identifiers come before flags, and a failure in either skips the rest. An AGlobal element
  // starts directly with the back-fill step, so it needs none of these attributes.
  if (localOrGlobal() && !(applyIdentifiers(ids) && applyFlagsTextsAndOrders(ids))) return false;
  std::string backFill;
  if (!applyBackFill(ids, backFill)) return false;
  // Tests this element's text and not isBackFilledEnabled, which a Global document may have kept
  // from an earlier one.
  if (currentType() != XML::Local && isFlagOn(backFill) && !applyHouseAds(ids)) return false;
  if (localOrGlobal() && !applyLinks(ids)) return false;
  // Has to follow every step that depends on the type, since it may change it. A failed step
  // returns before this point, so the type does not advance.
  completeElement();
  UtilsOrbSdk::Log(BriskoAds::CrossPromoPackages.get());
  return true;
}

// The last return is reached only for a value outside the three enumerators.
const char* bannerOf(XML type) {
  switch (type) {
    case XML::AGlobal: return "]]]]]]]]]]]]]]]]]]]]]]]]]   AACCOOUUNNTT ]]]]]]]]]]]]]]]]]]]]]]]]]]";
    case XML::Local: return "]]]]]]]]]]]]]]]]]]]]]]]]]]LLLOOOCCCAALLLL]]]]]]]]]]]]]]]]]]]]]]]]]]";
    case XML::Global: return "]]]]]]]]]]]]]]]]]]]]]]]]]]GGGLLLOOOBBBAAALLLL]]]]]]]]]]]]]]]]]]]]]]]]]]";
  }
  return "";
}

}  // namespace

// Applies the IDs elements in document order and stops at the first that fails, leaving the values
// already written in place. The result is false for that and for an absent document.
bool BriskoAds::getIDs() {
  UtilsOrbSdk::Log(bannerOf(currentType()));
  // This copy keeps the tree alive while the elements are applied, even if xmlObj is replaced
  // meanwhile; the nodes handed to IdsElement do not own it.
  const std::shared_ptr<const pugi::xml_document> document = xmlObj;
  if (!document) return false;
  for (pugi::xml_node element : document->document_element().children("IDs"))
    if (!applyElement(IdsElement(element))) return false;
  // Runs only after every element succeeded, so the networks start with the complete set of
  // identifiers. A document with no IDs element also gets here and returns true.
  InitializeAllAdNetworks();
  return true;
}
