#pragma once
// The ad layer's configuration: the pipeline that fetches, deciphers and applies the
// configuration documents (Local, then Account, then Global) and the settings those
// documents fill (flags, order lists, house-ad lists). Everything runs on the main thread.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "adconfig/incentivized_callback.hpp"
#include "adconfig/order_lists.hpp"
#include "platform/core/class_state.hpp"

class NetworkHandler;

struct BriskoAds {
  using Flag = engine::ClassWide<bool>;
  using Text = engine::ClassWide<std::string>;
  using TextList = engine::ClassWide<std::vector<std::string>>;

  // Pipeline state.
  static inline Text ORB_SDK_Version{"BriskoAds.ORB_SDK_Version", "Version 3.4 Updated on 30/9/2015"};
  static inline Text dataObj{"BriskoAds.dataObj", ""};  // deciphered text of the document being applied
  static inline Flag isDataRead{"BriskoAds.isDataRead", false};
  static inline Text packageName{"BriskoAds.packageName", ""};
  static inline engine::ClassWide<std::shared_ptr<const pugi::xml_document>> xmlObj{"BriskoAds.xmlObj", nullptr};
  static inline Flag HaltEverything{"BriskoAds.HaltEverything", false};  // offline at setConfig: no more downloads
  // Outcome of the last download: 0 none yet (or reset), 1 failed or offline, 2 received.
  static inline engine::ClassWide<int> isadIDS_loadcounter{"BriskoAds.isadIDS_loadcounter", 0};
  static inline Text UR{"BriskoAds.UR", ""};    // URL of the Global document
  static inline Text AUR{"BriskoAds.AUR", ""};  // URL of the Account document
  static inline Text GUR{"BriskoAds.GUR", ""};  // the house-ad URL being examined
  static constexpr int ScreenOrientation_Landscape = 1;
  static constexpr int ScreenOrientation_Portrait = 2;
  static inline engine::ClassWide<int> Current_ScreenOrientation{"BriskoAds.Current_ScreenOrientation", 1};

  // Settings the documents fill.
  static inline Flag AdmobBigBanner{"BriskoAds.AdmobBigBanner", false};
  static inline Flag AdmobBigBannerSplash{"BriskoAds.AdmobBigBannerSplash", true};
  static inline Flag AdmobBigBannerLoading{"BriskoAds.AdmobBigBannerLoading", true};
  static inline Flag AdmobBigBannerPanel{"BriskoAds.AdmobBigBannerPanel", true};
  static inline Flag Ad_RoundRobin{"BriskoAds.Ad_RoundRobin", false};
  static inline Flag BannerAd_RoundRobin{"BriskoAds.BannerAd_RoundRobin", false};
  static inline Flag VideoAd_RoundRobin{"BriskoAds.VideoAd_RoundRobin", false};
  static inline Flag AdmobFill{"BriskoAds.AdmobFill", false};
  static inline Flag FBloadingFill{"BriskoAds.FBloadingFill", false};
  static inline Flag FBpanelFill{"BriskoAds.FBpanelFill", false};
  static inline Flag FBSplashFill{"BriskoAds.FBSplashFill", false};
  static inline Flag FBLevelFill{"BriskoAds.FBLevelFill", false};
  static inline Flag FBPauseFill{"BriskoAds.FBPauseFill", false};
  static inline Flag FBSucessFill{"BriskoAds.FBSucessFill", false};
  static inline Flag FBFailFill{"BriskoAds.FBFailFill", false};
  static inline Flag FBExitFill{"BriskoAds.FBExitFill", false};
  static inline Flag FBClickFill{"BriskoAds.FBClickFill", false};
  // Click-adjustment percentages per native-ad tag, integers as text.
  static inline Text FBClickFillAdjustSplash{"BriskoAds.FBClickFillAdjustSplash", ""};
  static inline Text FBClickFillAdjustPanal{"BriskoAds.FBClickFillAdjustPanal", ""};
  static inline Text FBClickFillAdjustLoading{"BriskoAds.FBClickFillAdjustLoading", ""};
  static inline Flag FBClickLoadingFill{"BriskoAds.FBClickLoadingFill", false};
  static inline Flag FBClickPanelFill{"BriskoAds.FBClickPanelFill", false};
  static inline Flag FBDelayFill{"BriskoAds.FBDelayFill", false};
  static inline Flag FBDelayLoadingFill{"BriskoAds.FBDelayLoadingFill", false};
  static inline Flag FBDelayPanelFill{"BriskoAds.FBDelayPanelFill", false};
  static inline Flag FBBtnInteractableFill{"BriskoAds.FBBtnInteractableFill", false};
  static inline Flag AD_DailyRewardFlag{"BriskoAds.AD_DailyRewardFlag", false};
  static inline Flag RatePanelMainD{"BriskoAds.RatePanelMainD", false};
  static inline Flag AD_FullScreenHomeFlag{"BriskoAds.AD_FullScreenHomeFlag", false};
  static inline Flag AD_NativePopupFlag{"BriskoAds.AD_NativePopupFlag", false};
  static inline Flag AD_WellcomeRewardFlag{"BriskoAds.AD_WellcomeRewardFlag", false};
  static inline Flag AD_DisableStartApp{"BriskoAds.AD_DisableStartApp", false};
  static inline Flag NativeLocalFlag{"BriskoAds.NativeLocalFlag", false};
  static inline Flag isBackFilledEnabled{"BriskoAds.isBackFilledEnabled", false};  // house ads on
  static inline Flag OverrideFlag{"BriskoAds.OverrideFlag", false};

  // House ads: the ten cross-promotion icon URLs and the lists built from them.
  static inline Text PackageA{"BriskoAds.PackageA", ""};
  static inline Text PackageB{"BriskoAds.PackageB", ""};
  static inline Text PackageC{"BriskoAds.PackageC", ""};
  static inline Text PackageD{"BriskoAds.PackageD", ""};
  static inline Text PackageE{"BriskoAds.PackageE", ""};
  static inline Text PackageF{"BriskoAds.PackageF", ""};
  static inline Text PackageG{"BriskoAds.PackageG", ""};
  static inline Text PackageH{"BriskoAds.PackageH", ""};
  static inline Text PackageI{"BriskoAds.PackageI", ""};
  static inline Text PackageJ{"BriskoAds.PackageJ", ""};
  static inline engine::ClassWide<std::array<std::string, 10>> arrpackages{"BriskoAds.arrpackages", {}};
  static inline TextList arlist{"BriskoAds.arlist", {}};
  static inline TextList arlistgif{"BriskoAds.arlistgif", {}};
  static inline TextList arlistfullinster{"BriskoAds.arlistfullinster", {}};
  static inline TextList NativeGameNamePopupList{"BriskoAds.NativeGameNamePopupList", {}};
  static inline TextList NativeGameLinkPopupList{"BriskoAds.NativeGameLinkPopupList", {}};
  static inline TextList LocalNativeGameNamePopupList{"BriskoAds.LocalNativeGameNamePopupList", {}};
  static inline TextList LocalNativeGameLinkPopupList{"BriskoAds.LocalNativeGameLinkPopupList", {}};
  static inline Text CrossPromoPackages{"BriskoAds.CrossPromoPackages", ""};

  static inline engine::ClassWide<NativeInsterAdOrder> ni{"BriskoAds.ni", {}};  // all order lists
  static inline engine::ClassWide<IuserInIcentivizedCallback*> callbackObj{"BriskoAds.callbackObj", nullptr};

  // Starts the download of the current document type (Briskolocal::xmltype) through
  // networkHandObj, made with std::make_shared; with no network, halts the configuration
  // for the rest of the process instead.
  static void setConfig(bool debugMode, std::string mpackageName, std::string AppName, std::string AppBundleVersion,
                        std::shared_ptr<NetworkHandler> networkHandObj, int screen_Orientation);
  // A download's outcome: its body, or nothing when it failed.
  static void init(std::optional<std::string> data);
  // Applies a deciphered downloaded document, unless one was already applied in this pass.
  static void setDataObj(std::string obj);
  // Applies the deciphered Local document.
  static void temp_parsingxml(std::string obj);
  // Parses dataObj as XML and applies it; false when it is not XML or applying stopped
  // early (the log says why).
  static bool ParseJson();
  // Applies xmlObj's "IDs" elements and advances the document type; false when a missing
  // or bad attribute stopped it.
  static bool getIDs();

  // The package identifier in a house-ad URL ("…/a.b.c.png" gives "a.b.c"), or nothing.
  static std::optional<std::string> GetProductName(std::string_view getstringname);
  // Whether an app with that package identifier is installed (never, on the desktop).
  static bool isapppresent(std::string_view appname);

  // Replaces order list mp_id with the comma-separated tokens of the text, untrimmed.
  static void setdata_orderstring(int mp_id, std::string_view settempadorderstring);
  // Unscrambles an identifier (its own inverse); empty for fewer than 5 characters.
  static std::string decryptID(std::string_view val);
  // The install's identifier, made and stored under "getUniqueIDs" on first use.
  static std::string getUniqueID();
  // One of arrpackages' first nine slots, uniformly.
  static std::string getaddsurlpackage();
  // Stores AdIDs::StartAppID under "StartAppID" for the StartApp client.
  static void InitializeAllAdNetworks();
  // A rewarded video completed: rewards through callbackObj. The amount is not used.
  static void VideoAdRewardedEvent(int amount);
};
