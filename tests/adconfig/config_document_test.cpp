/*
 * Feeds configuration documents built in memory straight to the ad layer's parser and checks what
 * lands in its class statics, the log, the settings and the recorded events. The parser takes the
 * document's type from Briskolocal::xmltype, not from the text, and a completed document moves
 * that type on: Local to AGlobal (the Account document), AGlobal to Global. A missing required
 * attribute stops the parse where it is met, so earlier attributes stay applied and the type stays
 * put. Because the statics outlive a document, tests that loop over cases reset class state before
 * each one.
 */
#include <gtest/gtest.h>

#include "adconfig/ad_ids.hpp"
#include "adconfig/agame_utils.hpp"
#include "adconfig/brisko_ads.hpp"
#include "tests/adconfig/ad_layer_fixture.hpp"

namespace {

class ConfigDocumentTest : public AdLayerTest {
 protected:
  // Applies doc as a document of the given type, as if just received.
  void apply(const IdsDoc& doc, XML type) { applyXml(doc.xml(), type); }
  // Takes raw text, so a test can also pass broken XML or a document with several elements, which
  // IdsDoc::xml() cannot build.
  void applyXml(const std::string& xml, XML type) {
    // Set on each call, since an earlier document in the same test may have moved the type on.
    Briskolocal::xmltype = type;
    // 2 is the value a finished download leaves behind, so Account and Global documents look
    // received. The Local document is not downloaded and leaves the counter alone.
    if (type != XML::Local) BriskoAds::isadIDS_loadcounter = 2;
    BriskoAds::temp_parsingxml(xml);
  }
  // The attribute's name is part of the searched text, so a stop at a different attribute does not
  // count as a match.
  bool stoppedAt(const std::string& what) const {
    return engine::log().contains(std::string(kStopPrefix) + "required attribute \"" + what + "\" is missing");
  }
  static constexpr const char* kStopPrefix = "Ad configuration stopped: ";
};

TEST_F(ConfigDocumentTest, LocalDocumentFillsTheRecordsAndAdvancesToAccount) {
  apply(IdsDoc::local().set("AdmobVideo", "video-1"), XML::Local);

  EXPECT_EQ(AdIDs::AdmobBannerID.get(), "unit-AdmobBanner");
  EXPECT_EQ(AdIDs::AdmobVideoID.get(), "video-1");
  // The fixture supplies "hBADCFE". After the first letter, neighbours change places: BA becomes
  // AB, DC becomes CD, FE becomes EF.
  EXPECT_EQ(AdIDs::LeadboltAppTrackerID.get(), "hABCDEF");  // unscrambled
  // The value shows its source: with no exit interstitial of its own in the document, the id is
  // copied from FBInterestialID.
  EXPECT_EQ(AdIDs::FBInterExitID.get(), "unit-FBInterestialID");
  // An optional attribute that is missing gives an empty text and does not stop the parse.
  EXPECT_EQ(AdIDs::IronSourceId.get(), "");
  EXPECT_TRUE(engine::log().debugContains("!!!!!!!!  Here We Go !!!!!!!"));
  EXPECT_EQ(AGameUtils::MORE_APPS_DN.get(), "Example Games");
  EXPECT_EQ(AGameUtils::FLURRY_ID.get(), "unit-FlurryID");
  EXPECT_EQ(BriskoAds::AUR.get(), "http://127.0.0.1:1/account.txt");
  // The document sets no order texts, so these are default orders. The first index picks the list,
  // the second the position in it.
  EXPECT_EQ(BriskoAds::ni.get().get_adnetworkname(8, 0), "startapp");
  EXPECT_EQ(BriskoAds::ni.get().get_adnetworkname(3, 3), "vireo");
  // PackageA to PackageE are joined with '*' between entries and none after the last.
  EXPECT_EQ(BriskoAds::CrossPromoPackages.get(),
            "https://ads.example/icons/com.example.gameA.png*https://ads.example/icons/com.example.gameB.png*"
            "https://ads.example/icons/com.example.gameC.png*https://ads.example/icons/com.example.gameD.png*"
            "https://ads.example/icons/com.example.gameE.png");
  EXPECT_TRUE(BriskoAds::AdmobFill);
  EXPECT_TRUE(BriskoAds::FBDelayFill);  // missing: true
  EXPECT_EQ(AdIDs::NativeTitle.get(), "New Game Available");

  // From here on the checks cover what follows a complete Local document: the type moves on, one
  // event goes to each sink and the StartApp id is stored. A stopped document does none of this.
  EXPECT_EQ(Briskolocal::xmltype.get(), XML::AGlobal);
  EXPECT_TRUE(engine::log().debugContains("localadscomplete"));
  EXPECT_EQ(events("facebook"), std::vector<std::string>{"InGame XML Available"});
  EXPECT_EQ(events("flurry"), std::vector<std::string>{"InGame XML Available"});
  EXPECT_EQ(settings->getString("StartAppID"), "unit-StartApp");
}

// The two flags have opposite defaults when missing, so a present value has to override both a
// true and a false default.
TEST_F(ConfigDocumentTest, OnlyTheLetterTSetsAFlag) {
  // A t or T anywhere in the text switches the flag on, which is why "not" counts as on while
  // "Yes" and "1" count as off. An empty value is off too, unlike a missing attribute, which gives
  // the default.
  const struct { const char* value; bool on; } cases[] = {
      {"True", true}, {"t", true}, {"Yes", false}, {"yes", false}, {"on", false}, {"1", false},
      {"false", false}, {"", false}, {"TRUE", true}, {"not", true}};
  for (const auto& c : cases) {
    engine::resetClassState();
    apply(IdsDoc::local().set("FBLoadingFill", c.value).set("AD_BigBannerSplash", c.value), XML::Local);
    EXPECT_EQ(BriskoAds::FBloadingFill.get(), c.on) << '"' << c.value << '"';
    EXPECT_EQ(BriskoAds::AdmobBigBannerSplash.get(), c.on) << '"' << c.value << '"';
  }
  engine::resetClassState();
  apply(IdsDoc::local(), XML::Local);
  EXPECT_TRUE(BriskoAds::AdmobBigBannerSplash);  // missing
  EXPECT_FALSE(BriskoAds::FBloadingFill);
}

TEST_F(ConfigDocumentTest, BackFillEnabledKeepsItsValueOnlyInAGlobalDocument) {
  // With a text that says neither on nor off, such as "x", a Global document keeps the earlier
  // value, while Local and Account documents switch the flag off. "Yes" ends as true in a Global
  // document because the flag was true before, not because the word turns it on.
  const struct { XML type; const char* value; bool after; } cases[] = {
      {XML::Local, "x", false},   {XML::AGlobal, "x", false}, {XML::Global, "x", true},
      {XML::Local, "no", false},  {XML::AGlobal, "no", false}, {XML::Global, "no", false},
      {XML::Global, "N", false},  {XML::Global, "Yes", true},  {XML::Local, "true", true}};
  for (const auto& c : cases) {
    engine::resetClassState();
    // Starting from true is what separates a kept value from one switched off. It must follow the
    // reset, which would wipe it.
    BriskoAds::isBackFilledEnabled = true;
    const IdsDoc doc = c.type == XML::AGlobal ? IdsDoc::account() : IdsDoc::local();
    apply(IdsDoc(doc).set("BackFillEnabled", c.value), c.type);
    EXPECT_EQ(BriskoAds::isBackFilledEnabled.get(), c.after) << static_cast<int>(c.type) << " " << c.value;
  }
}

TEST_F(ConfigDocumentTest, FallbacksCopyTheNamedAttribute) {
  // An attribute of its own wins over the fallback: FBNativeExitID_All gets "own-exit", while
  // FBNativeID_All, with nothing of its own, copies FBNativeID.
  apply(IdsDoc::local().set("FBNative_Exit_AllID", "own-exit"), XML::Local);
  EXPECT_EQ(AdIDs::FBNativeID_All.get(), "unit-FBNativeID");
  EXPECT_EQ(AdIDs::FBNativeExitID_All.get(), "own-exit");
  EXPECT_EQ(AdIDs::FBNativeExitID_Custom.get(), "unit-FBNativeExitID");
  EXPECT_EQ(AdIDs::AdmobInter_HighID.get(), "unit-AdmobInter");
}

TEST_F(ConfigDocumentTest, AMissingFallbackStopsAtTheNamedAttribute) {
  // The "old" marks reveal whether the parser wrote to a field at all. An empty start could not
  // tell an untouched field from one set to an empty text.
  AdIDs::FBNativeLoadingID_All = "old";
  AdIDs::FBNativeExitID_All = "old";
  apply(IdsDoc::local().erase("FBNativeLoadingID"), XML::Local);
  EXPECT_TRUE(stoppedAt("FBNativeLoadingID"));
  EXPECT_EQ(AdIDs::FBNativeID_All.get(), "unit-FBNativeID");  // applied before the stop
  EXPECT_EQ(AdIDs::FBNativeLoadingID_All.get(), "old");
  EXPECT_EQ(AdIDs::FBNativeExitID_All.get(), "old");          // after it: untouched
  // The document says ADMobFill "true", so false here proves that the stop came before that
  // attribute was applied.
  EXPECT_FALSE(BriskoAds::AdmobFill);
  EXPECT_EQ(Briskolocal::xmltype.get(), XML::Local);
  EXPECT_TRUE(services.events().empty());
  EXPECT_FALSE(settings->has("StartAppID"));

  engine::resetClassState();
  // FBNativeID is the fallback of FBNativeID_All, so this stop comes one step earlier and leaves
  // even that field empty.
  apply(IdsDoc::local().erase("FBNativeID"), XML::Local);
  EXPECT_TRUE(stoppedAt("FBNativeID"));
  EXPECT_EQ(AdIDs::FBNativeID_All.get(), "");
}

TEST_F(ConfigDocumentTest, PanelAndLoadingBigBannersFollowTheBigBanner) {
  // The panel banner has no attribute here and copies "big". The loading banner has its own, which
  // wins.
  apply(IdsDoc::local().set("AdmobBigBanner", "big").set("AdmobLoadingBigBanner", "loading"), XML::Local);
  EXPECT_EQ(AdIDs::AdmobPanalBigBannerID.get(), "big");
  EXPECT_EQ(AdIDs::AdmobLoadingBigBannerID.get(), "loading");

  engine::resetClassState();
  // A missing big banner is not an error, and its empty text is copied as well: the panel id is
  // overwritten with "" instead of keeping "old".
  AdIDs::AdmobPanalBigBannerID = "old";
  apply(IdsDoc::local(), XML::Local);
  EXPECT_EQ(AdIDs::AdmobBigBannerID.get(), "");
  EXPECT_EQ(AdIDs::AdmobPanalBigBannerID.get(), "");
}

TEST_F(ConfigDocumentTest, OrderTextsAreSplitAtEveryCommaUntrimmed) {
  // Three commas make four entries: "fb", " admob" with its space, an empty one and "vireoad".
  // Position 4 is therefore past the end and gives "no_namefound".
  apply(IdsDoc::local().set("SelectionAdOrder", "fb, admob,,vireoad").set("BannerAdOrder", ""), XML::Local);
  const auto& ni = BriskoAds::ni.get();
  EXPECT_EQ(ni.get_adnetworkname(0, 0), "fb");
  EXPECT_EQ(ni.get_adnetworkname(0, 1), " admob");
  EXPECT_EQ(ni.get_adnetworkname(0, 2), "");
  EXPECT_EQ(ni.get_adnetworkname(0, 3), "vireoad");
  EXPECT_EQ(ni.get_adnetworkname(0, 4), "no_namefound");
  EXPECT_EQ(ni.get_adnetworkname(3, 0), "");  // an empty text is one empty entry
  EXPECT_EQ(ni.get_adnetworkname(3, 1), "no_namefound");
  EXPECT_EQ(ni.get_adnetworkname(1, 5), "applovin");  // missing: the default order
}

TEST_F(ConfigDocumentTest, LocalPopupListFromAGlobalDocument) {
  // NativeURL1 is left out on purpose of the second entry: its link becomes an empty text, so the
  // name and link lists keep equal length and the same index fits both.
  apply(IdsDoc::local()
            .set("LocalNativePopup", "true")
            .set("NativePopupCount", "2")
            .set("NativeGameName0", "Zero").set("NativeURL0", "com.example.zero")
            .set("NativeGameName1", "One"),
        XML::Global);
  EXPECT_EQ(AdIDs::LocalNativePopupCount.get(), 2);
  EXPECT_EQ(BriskoAds::LocalNativeGameNamePopupList.get(), (std::vector<std::string>{"Zero", "One"}));
  EXPECT_EQ(BriskoAds::LocalNativeGameLinkPopupList.get(), (std::vector<std::string>{"com.example.zero", ""}));
  // One entry is picked from the list, and either is accepted, so the test does not depend on
  // which one the random generator yields.
  EXPECT_TRUE(AdIDs::LocalNativeGameName.get() == "Zero" || AdIDs::LocalNativeGameName.get() == "One");
  EXPECT_TRUE(engine::log().debugContains("TTTTTTTTTTTTTTTTTTTT   " + AdIDs::LocalNativeGameName.get()));
  EXPECT_TRUE(engine::log().debugContains("NativeGameNamePopupList[1] = One"));
  EXPECT_TRUE(engine::log().debugContains("Globalxml type complete"));
}

TEST_F(ConfigDocumentTest, PopupCountEdgeCases) {
  // Supplies a name for entry 0 alone, which is enough for the one valid count above zero used
  // below.
  const auto withCount = [](const char* count) {
    return IdsDoc::local().set("LocalNativePopup", "t").set("NativePopupCount", count).set("NativeGameName0", "Zero");
  };
  BriskoAds::LocalNativeGameNamePopupList = std::vector<std::string>{"kept?"};
  AdIDs::LocalNativeGameName = "picked before";
  // A count of 0 is valid: the list is emptied, there is nothing to pick, so the earlier pick
  // stays and the document still completes.
  apply(withCount("0"), XML::Global);
  EXPECT_TRUE(BriskoAds::LocalNativeGameNamePopupList.get().empty());
  EXPECT_EQ(AdIDs::LocalNativeGameName.get(), "picked before");
  EXPECT_TRUE(engine::log().debugContains("Globalxml type complete"));

  // 2000000000 fits a 32-bit int but exceeds the number of attributes, so it is refused before any
  // list of that size is built. 99999999999 does not fit and is reported like text that is no
  // number.
  const struct { const char* count; const char* why; } bad[] = {
      {"-1", "is negative"}, {"2000000000", "is larger than the element's attribute count"},
      {"two", "is not a decimal integer"}, {"1.5", "is not a decimal integer"}, {"99999999999", "is not a decimal integer"}};
  for (const auto& c : bad) {
    engine::resetClassState();
    engine::log().clear();
    apply(withCount(c.count), XML::Global);
    EXPECT_TRUE(engine::log().contains(std::string(kStopPrefix) + "\"NativePopupCount\" " + c.why)) << c.count;
    EXPECT_FALSE(engine::log().debugContains("Globalxml type complete")) << c.count;
    EXPECT_EQ(AdIDs::NativeTitle.get(), "") << c.count;  // later settings untouched
  }
  engine::resetClassState();
  // Spaces around the number and a leading plus sign are accepted, so this reads as 1.
  apply(withCount(" +1 "), XML::Global);
  EXPECT_EQ(BriskoAds::LocalNativeGameNamePopupList.get(), std::vector<std::string>{"Zero"});
}

TEST_F(ConfigDocumentTest, GlobalOnlyAttributesAreIgnoredInTheLocalDocument) {
  apply(IdsDoc::local().set("AD_NativePopup", "true").set("adDelay", "5").set("LocalNativePopup", "true"), XML::Local);
  EXPECT_FALSE(BriskoAds::AD_NativePopupFlag);
  EXPECT_EQ(AdIDs::AdDelayValue.get(), "1");
  EXPECT_FALSE(BriskoAds::NativeLocalFlag);

  // Applied without a reset, on top of what the Local document left, so the changed values can
  // come only from the Global document.
  apply(IdsDoc::local().set("AD_NativePopup", "true").set("adDelay", "5"), XML::Global);
  EXPECT_TRUE(BriskoAds::AD_NativePopupFlag);
  EXPECT_EQ(AdIDs::AdDelayValue.get(), "5");
  EXPECT_TRUE(BriskoAds::NativeLocalFlag);  // missing in a Global document: true
}

TEST_F(ConfigDocumentTest, LocalDocumentWithoutAurStopsThere) {
  // UR is read before AUR, so it is already applied when the missing AUR stops the document.
  apply(IdsDoc::local().erase("AUR"), XML::Local);
  EXPECT_TRUE(stoppedAt("AUR"));
  EXPECT_EQ(BriskoAds::UR.get(), "http://127.0.0.1:1/global.txt");
  EXPECT_EQ(BriskoAds::AUR.get(), "");
  EXPECT_EQ(Briskolocal::xmltype.get(), XML::Local);
  EXPECT_FALSE(engine::log().debugContains("localadscomplete"));
}

TEST_F(ConfigDocumentTest, AccountDocumentBuildsTheHouseAdLists) {
  // Must come before the document is applied, because the house-ad lists are filtered while they
  // are built.
  services.markAppInstalled("com.example.installed");
  // Of the three gif addresses one remains: the first names an installed app, and the second has
  // no file extension to end a package name. The entry ending in com.example.fresh.gif is kept.
  apply(IdsDoc::account()
            .set("NativePopupCount", "1").set("NativeGameName0", "Remote").set("NativeURL0", "com.example.remote")
            .set("GICONUR", "https://ads.example/gif/com.example.installed.gif")
            .set("GICONUR_A", "https://ads.example/gif/noextension")
            .set("GICONUR_I", "https://ads.example/gif/com.example.fresh.gif")
            .set("FullInsterUR_J", "https://ads.example/full/com.example.fresh.png")
            .set("AdmobBanner", "ignored in an Account document"),
        XML::AGlobal);
  EXPECT_EQ(BriskoAds::arlistgif.get(), std::vector<std::string>{"https://ads.example/gif/com.example.fresh.gif"});
  EXPECT_EQ(BriskoAds::arlistfullinster.get(), std::vector<std::string>{"https://ads.example/full/com.example.fresh.png"});
  // Ten packages, A to J, fill positions 0 to 9, so J is the last.
  EXPECT_EQ(BriskoAds::arrpackages.get()[9], "https://ads.example/icons/com.example.gameJ.png");
  EXPECT_EQ(BriskoAds::PackageC.get(), "https://ads.example/icons/com.example.gameC.png");
  EXPECT_EQ(AdIDs::NativePopupCount.get(), 1);
  EXPECT_EQ(AdIDs::NativeGameName.get(), "Remote");
  EXPECT_EQ(AdIDs::NativeURL.get(), "com.example.remote");
  EXPECT_FALSE(engine::log().debugContains("TTTTTTTTTTTTTTTTTTTT"));
  EXPECT_EQ(AdIDs::AdmobBannerID.get(), "");
  EXPECT_TRUE(BriskoAds::isBackFilledEnabled);

  EXPECT_EQ(Briskolocal::xmltype.get(), XML::Global);
  // apply() had set the counter to 2. A completed Account document puts it back to 0, ready for
  // the Global download.
  EXPECT_EQ(BriskoAds::isadIDS_loadcounter.get(), 0);
  EXPECT_TRUE(engine::log().debugContains("Acount type complete"));
  EXPECT_EQ(events("flurry"), std::vector<std::string>{"Account XML Available"});
}

TEST_F(ConfigDocumentTest, AccountDocumentMissingAPackageStops) {
  // Packages are taken in letter order, so G is already applied when H stops the document.
  apply(IdsDoc::account().erase("PackageH"), XML::AGlobal);
  EXPECT_TRUE(stoppedAt("PackageH"));
  EXPECT_EQ(BriskoAds::PackageG.get(), "https://ads.example/icons/com.example.gameG.png");
  EXPECT_EQ(Briskolocal::xmltype.get(), XML::AGlobal);

  engine::resetClassState();
  apply(IdsDoc::account().set("BackFillEnabled", "no").erase("PackageH"), XML::AGlobal);  // no house-ad lists
  EXPECT_EQ(Briskolocal::xmltype.get(), XML::Global);
}

TEST_F(ConfigDocumentTest, TheTypeIsReadAfreshForASecondElement) {
  const IdsDoc first = IdsDoc::local().set("AdmobBanner", "first");
  const IdsDoc second = IdsDoc::local().set("AdmobBanner", "second");
  // Completing the first element moves the type to AGlobal before the second is reached, and an
  // Account element's AdmobBanner is ignored. The Other element between them is passed over.
  applyXml("<Root>" + first.element() + "<Other/>" + second.element() + "</Root>", XML::Local);
  EXPECT_EQ(AdIDs::AdmobBannerID.get(), "first");  // the second applied as an Account element
  EXPECT_EQ(Briskolocal::xmltype.get(), XML::AGlobal);
}

TEST_F(ConfigDocumentTest, OverrideFlagRules) {
  // T and F set the flag, and other text such as "x" keeps the earlier value. An empty or missing
  // attribute clears it with a warning; nullptr as the value stands for missing.
  const struct { const char* value; bool before; bool after; const char* warning; } cases[] = {
      {"T", false, true, nullptr}, {"F", true, false, nullptr}, {"x", true, true, nullptr},
      {"", true, false, "OverrideFlag attribute have no value"}, {nullptr, true, false, "OverrideFlag attribute not found"}};
  for (const auto& c : cases) {
    engine::resetClassState();
    // Without this, a warning logged by an earlier case could satisfy a later one.
    engine::log().clear();
    BriskoAds::OverrideFlag = c.before;
    IdsDoc doc = IdsDoc::local();
    if (c.value) doc.set("OverrideFlag", c.value); else doc.erase("OverrideFlag");
    apply(doc, XML::Local);
    EXPECT_EQ(BriskoAds::OverrideFlag.get(), c.after) << (c.value ? c.value : "(missing)");
    if (c.warning) {
      EXPECT_TRUE(engine::log().contains(c.warning));
    }
  }
}

TEST_F(ConfigDocumentTest, TextThatIsNotXmlAppliesNothing) {
  // An unclosed element, no text, two root elements and no element at all. The first holds a
  // readable AdmobBanner, yet it is not applied: the whole text must be well formed before any
  // attribute counts.
  for (const char* text : {"<Root><IDs AdmobBanner=\"x\"></Root>", "", "<A/><B/>", "plain words"}) {
    engine::resetClassState();
    engine::log().clear();
    applyXml(text, XML::Local);
    EXPECT_TRUE(engine::log().contains(std::string(kStopPrefix) + "the document is not well-formed XML")) << text;
    EXPECT_EQ(AdIDs::AdmobBannerID.get(), "");
    EXPECT_EQ(Briskolocal::xmltype.get(), XML::Local);
  }
}

}  // namespace
