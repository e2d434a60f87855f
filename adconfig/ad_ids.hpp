/*
 * Gives the ad layer one shared table of strings and counters, with no methods of its own: code
 * reads and writes the members directly through the class name. BriskoAds::setConfig fills AppName
 * and AppBundleID, while Briskolocal passes StartAppID on to the settings and FBAnalyticID on to
 * the Facebook SDK. A reader that runs before the documents are applied sees the initial values
 * given here, so the order of applying and reading matters.
 */
#pragma once
// Ad unit identifiers and popup texts: filled by the configuration documents and read
// by the mediation layer. Identifiers that no document has set are empty.

#include <string>

#include "platform/core/class_state.hpp"

// The members are static inline, so all files that include this header share one object per entry
// and no .cpp has to define them. The key given to an entry is its class and member name; keep the
// two in step when adding or renaming one.
struct AdIDs {
  using Text = engine::ClassWide<std::string>;

  static inline Text AdmobBannerID{"AdIDs.AdmobBannerID", ""};
  static inline Text AdmobNormalBannerID{"AdIDs.AdmobNormalBannerID", ""};
  static inline Text AdmobBigBannerID{"AdIDs.AdmobBigBannerID", ""};
  static inline Text AdmobPanalBigBannerID{"AdIDs.AdmobPanalBigBannerID", ""};
  static inline Text AdmobLoadingBigBannerID{"AdIDs.AdmobLoadingBigBannerID", ""};
  static inline Text AdmobInterID{"AdIDs.AdmobInterID", ""};
  static inline Text AdmobInter_CustomID{"AdIDs.AdmobInter_CustomID", ""};
  static inline Text AdmobInter_HighID{"AdIDs.AdmobInter_HighID", ""};
  static inline Text AdmobVideoID{"AdIDs.AdmobVideoID", ""};
  static inline Text LeadboltAppTrackerID{"AdIDs.LeadboltAppTrackerID", ""};
  static inline Text HeyZapPublisherKey{"AdIDs.HeyZapPublisherKey", ""};
  static inline Text FlurryID{"AdIDs.FlurryID", ""};
  // Separate from BriskoAds::packageName, which is the one setConfig writes, and from
  // AGameUtils::PACKAGE_NAME, which rateUsLink opens.
  static inline Text PackageName{"AdIDs.PackageName", ""};
  static inline Text GoogleAnalyticsID{"AdIDs.GoogleAnalyticsID", ""};
  // setConfig writes this only after its offline and missing-handler checks pass; on an early
  // return the earlier value stays.
  static inline Text AppName{"AdIDs.AppName", ""};
  // Receives setConfig's bundle version argument, so it holds a version; Briskolocal passes "1".
  static inline Text AppBundleID{"AdIDs.AppBundleID", ""};
  static inline Text VireoAdID{"AdIDs.VireoAdID", ""};
  // Copied to the "StartAppID" setting by InitializeAllAdNetworks and ShowStartApp. A change made
  // after that copy does not reach the setting until one of them runs again.
  static inline Text StartAppID{"AdIDs.StartAppID", ""};
  static inline Text AdmobNative{"AdIDs.AdmobNative", ""};
  // Briskolocal::changeid puts this in the first slot of FB::AppIds just before the ads start, so
  // a document has to set it by then.
  static inline Text FBAnalyticID{"AdIDs.FBAnalyticID", ""};
  static inline Text FBVideoID{"AdIDs.FBVideoID", ""};
  static inline Text FBVideoID_Custom{"AdIDs.FBVideoID_Custom", ""};
  static inline Text FBVideoID_All{"AdIDs.FBVideoID_All", ""};
  static inline Text FBBannerID{"AdIDs.FBBannerID", ""};
  static inline Text FBNativeID{"AdIDs.FBNativeID", ""};
  static inline Text FBNativeLoadingID{"AdIDs.FBNativeLoadingID", ""};
  static inline Text FBNativeExitID{"AdIDs.FBNativeExitID", ""};
  static inline Text FBNativePauseID{"AdIDs.FBNativePauseID", ""};
  static inline Text FBNativeSucessID{"AdIDs.FBNativeSucessID", ""};
  static inline Text FBNativeFailID{"AdIDs.FBNativeFailID", ""};
  static inline Text FBNativeFullScreenID{"AdIDs.FBNativeFullScreenID", ""};
  static inline Text FBInterID{"AdIDs.FBInterID", ""};
  static inline Text FBInter_CustomID{"AdIDs.FBInter_CustomID", ""};
  static inline Text FBInter_AllID{"AdIDs.FBInter_AllID", ""};
  static inline Text FBInterPanelID{"AdIDs.FBInterPanelID", ""};
  static inline Text FBInterPanel_CustomID{"AdIDs.FBInterPanel_CustomID", ""};
  static inline Text FBInterPanel_AllID{"AdIDs.FBInterPanel_AllID", ""};
  static inline Text FBInterExitID{"AdIDs.FBInterExitID", ""};
  static inline Text FBInterExit_CustomID{"AdIDs.FBInterExit_CustomID", ""};
  static inline Text FBInterExit_AllID{"AdIDs.FBInterExit_AllID", ""};
  static inline Text ChartAppID{"AdIDs.ChartAppID", ""};
  static inline Text ChartSignID{"AdIDs.ChartSignID", ""};
  static inline Text FBNativeID_Custom{"AdIDs.FBNativeID_Custom", ""};
  static inline Text FBNativeLoadingID_Custom{"AdIDs.FBNativeLoadingID_Custom", ""};
  static inline Text FBNativeExitID_Custom{"AdIDs.FBNativeExitID_Custom", ""};
  static inline Text FBNativePauseID_Custom{"AdIDs.FBNativePauseID_Custom", ""};
  static inline Text FBNativeSucessID_Custom{"AdIDs.FBNativeSucessID_Custom", ""};
  static inline Text FBNativeFailID_Custom{"AdIDs.FBNativeFailID_Custom", ""};
  static inline Text FBNativeID_All{"AdIDs.FBNativeID_All", ""};
  static inline Text FBNativeLoadingID_All{"AdIDs.FBNativeLoadingID_All", ""};
  static inline Text FBNativeExitID_All{"AdIDs.FBNativeExitID_All", ""};
  static inline Text FBNativePauseID_All{"AdIDs.FBNativePauseID_All", ""};
  static inline Text FBNativeSucessID_All{"AdIDs.FBNativeSucessID_All", ""};
  static inline Text FBNativeFailID_All{"AdIDs.FBNativeFailID_All", ""};
  static inline Text IronSourceId{"AdIDs.IronSourceId", ""};
  static inline Text AppLovinId{"AdIDs.AppLovinId", ""};

  // The two counts are integers, while AdDelayValue below is text that its reader has to convert.
  static inline engine::ClassWide<int> NativePopupCount{"AdIDs.NativePopupCount", 0};
  static inline engine::ClassWide<int> LocalNativePopupCount{"AdIDs.LocalNativePopupCount", 0};
  static inline Text NativeTitle{"AdIDs.NativeTitle", ""};
  static inline Text NativeBodyText{"AdIDs.NativeBodyText", ""};
  static inline Text NativeGameName{"AdIDs.NativeGameName", ""};
  static inline Text NativeURL{"AdIDs.NativeURL", ""};
  static inline Text LocalNativeGameName{"AdIDs.LocalNativeGameName", ""};
  static inline Text LocalNativeURL{"AdIDs.LocalNativeURL", ""};
  // Seconds, as decimal text, between an interstitial request and its display.
  static inline Text AdDelayValue{"AdIDs.AdDelayValue", "1"};
};
