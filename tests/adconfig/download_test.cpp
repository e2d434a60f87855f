/*
 * Runs the download path against a loopback server: setConfig requests the document that
 * Briskolocal::xmltype calls for, the handler reports to the boot component, and the deciphered
 * text goes to the parser. The Local document has to be applied first, as it supplies the
 * addresses and moves the type to AGlobal. The outcome shows in isadIDS_loadcounter: 0 after a
 * completed Account document, 1 after a failed download or an offline start, 2 when a body was
 * received and the counter not set back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "adconfig/ad_ids.hpp"
#include "adconfig/agame_utils.hpp"
#include "adconfig/brisko_ads.hpp"
#include "adconfig/briskolocal.hpp"
#include "adconfig/string_cipher.hpp"
#include "adconfig/utils_orb_sdk.hpp"
#include "platform/core/world.hpp"
#include "tests/adconfig/ad_layer_fixture.hpp"
#include "tests/adconfig/loopback_server.hpp"

namespace {

// Stands in for the boot scene without running engine frames: the tests poll the HTTP client and
// the boot component themselves.
class DownloadTest : public AdLayerTest {
 protected:
  void SetUp() override {
    // The base resets class state, so it must run before the static instance pointer is set; the
    // other way round the pointer would be lost.
    AdLayerTest::SetUp();
    Briskolocal::Briskolocal_ins = &boot;
    boot.panelhomead = &panel;
  }

  // Uses the passwords the ad layer deciphers with. A body made with a different one is received
  // but refused.
  static std::string enciphered(const IdsDoc& doc) { return *StringCipher::Encrypt(doc.xml(), AGameUtils::Cipher_Passwords()); }

  // The Local document, naming this server's Account and Global documents.
  void applyLocal() {
    // Goes to the parser as plain XML and relies on the type being Local, as it is after a class
    // reset.
    BriskoAds::temp_parsingxml(IdsDoc::local().set("AUR", server.url("/account.txt")).set("UR", server.url("/global.txt")).xml());
    ASSERT_EQ(Briskolocal::xmltype.get(), XML::AGlobal);
  }
  // What the boot scene does for the current document type, then frames until it is told.
  void download() {
    // Which document is fetched depends on the current type, so a second call after a completed
    // Account document fetches the Global one.
    BriskoAds::setConfig(true, AGameUtils::PACKAGE_NAME, AGameUtils::PRODUCT_NAME, "1", std::make_shared<NetworkHandler>(&boot),
                         BriskoAds::ScreenOrientation_Landscape);
    // A limit in real time, so that a download which does not finish fails the test instead of
    // hanging it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (boot.pendingDownloads() > 0 && std::chrono::steady_clock::now() < giveUp) {
      // The client moves its transfers first, so that pollDownloads can pick up an answer in the
      // same round.
      http.poll();
      boot.pollDownloads();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_EQ(boot.pendingDownloads(), 0u) << "download never finished";
  }

  LoopbackServer server;
  engine::World world;
  // Refers to an object made by world, so world must be declared before it.
  engine::GameObject& panel = world.createObject("panelhomead");
  Briskolocal boot;
};

TEST_F(DownloadTest, LocalThenAccountThenGlobal) {
  server.serve("/account.txt", enciphered(IdsDoc::account().set("NativePopupCount", "1").set("NativeGameName0", "Promo")));
  // The Global document carries UR and AUR as well, and the fixture's own values point to port 1,
  // so the server's addresses are set again.
  server.serve("/global.txt", enciphered(IdsDoc::local().set("AdmobBanner", "global-banner").set("adDelay", "3")
                                             .set("UR", server.url("/global.txt")).set("AUR", server.url("/account.txt"))));
  applyLocal();
  EXPECT_EQ(AdIDs::AdmobBannerID.get(), "unit-AdmobBanner");

  download();
  EXPECT_EQ(Briskolocal::xmltype.get(), XML::Global);
  EXPECT_EQ(BriskoAds::isadIDS_loadcounter.get(), 0);
  EXPECT_EQ(AdIDs::NativeGameName.get(), "Promo");
  EXPECT_TRUE(engine::log().debugContains("URL is: " + server.url("/account.txt")));
  EXPECT_TRUE(engine::log().debugContains("WWW Ok!: "));
  EXPECT_TRUE(engine::log().debugContains("]]]]]]]]]]]]]]]]]]]]]]]]]   AACCOOUUNNTT ]]]]]]]]]]]]]]]]]]]]]]]]]]"));
  EXPECT_TRUE(engine::log().debugContains("Successfully Read::::"));
  // The "1" that download() passes to setConfig.
  EXPECT_EQ(AdIDs::AppBundleID.get(), "1");
  EXPECT_EQ(BriskoAds::packageName.get(), "com.railrun.game");

  download();
  EXPECT_EQ(Briskolocal::xmltype.get(), XML::Global);
  // Unlike the Account document, a completed Global document leaves the counter at 2.
  EXPECT_EQ(BriskoAds::isadIDS_loadcounter.get(), 2);
  EXPECT_EQ(AdIDs::AdmobBannerID.get(), "global-banner");
  EXPECT_EQ(AdIDs::AdDelayValue.get(), "3");
  EXPECT_EQ(events("flurry"), (std::vector<std::string>{"InGame XML Available", "Account XML Available",
                                                        "OnlineGame XML Available"}));
  EXPECT_TRUE(panel.activeSelf());
}

TEST_F(DownloadTest, FailedDownloadsLeaveTheCounterAtOneAndWarnOnce) {
  // An empty body means that nothing is served, which gives a 404. The third case puts the marker
  // after a valid enciphered document, showing that the marker alone is enough for refusal. The
  // last body has 100 * 1024 = 102400 bytes, above the fixture client's limit of 64 * 1024 =
  // 65536.
  const struct { const char* what; std::string body; const char* debugLine; const char* reason; } cases[] = {
      {"missing file", "", "WWW Error: HTTP 404", "HTTP 404"},
      {"host's missing-file page", "<html>site-info</html>", "URL is: ", "site-info"},
      {"site-info after a valid document", enciphered(IdsDoc::account()) + "\n<!-- site-info -->", "URL is: ",
       "site-info"},
      {"body over the size limit", std::string(100 * 1024, 'A'), "WWW Error: response body over the limit",
       "response body over the limit"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::resetClassState();
    // The reset cleared the pointer that SetUp had set, and the handler's reports have to reach
    // boot again.
    Briskolocal::Briskolocal_ins = &boot;
    engine::log().clear();
    // The server keeps what an earlier case served, so the case without a body has to stay first
    // in the table.
    if (!c.body.empty()) server.serve("/account.txt", c.body);
    applyLocal();
    download();
    EXPECT_EQ(BriskoAds::isadIDS_loadcounter.get(), 1);
    EXPECT_EQ(Briskolocal::xmltype.get(), XML::AGlobal);
    EXPECT_TRUE(engine::log().debugContains(c.debugLine));
    EXPECT_FALSE(engine::log().debugContains("Acount type complete"));
    // Whatever the debug flag, the engine's log names the document and the reason once.
    const auto& lines = engine::log().lines();
    // Counts the lines, because contains() would also pass if the warning were logged twice.
    const auto warnings = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("the Account document") != std::string::npos && l.find("was not downloaded") != std::string::npos;
    });
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(engine::log().contains(c.reason));
  }
}

TEST_F(DownloadTest, AServerThatIsNotThereIsAFailure) {
  // Does not use applyLocal(), which would name the running server. No HTTP status comes back
  // here, so just the start of the error line is checked.
  BriskoAds::temp_parsingxml(IdsDoc::local().set("AUR", "http://127.0.0.1:1/account.txt").xml());
  download();
  EXPECT_EQ(BriskoAds::isadIDS_loadcounter.get(), 1);
  EXPECT_TRUE(engine::log().debugContains("WWW Error: "));
}

TEST_F(DownloadTest, ABodyThatDoesNotDecipherAppliesNothing) {
  // The document itself is valid and only the password differs, so the refusal comes from
  // deciphering and not from the content.
  server.serve("/account.txt", *StringCipher::Encrypt(IdsDoc::account().xml(), "OtherPass1234567"));
  applyLocal();
  download();
  EXPECT_EQ(BriskoAds::isadIDS_loadcounter.get(), 2);  // received, then refused
  EXPECT_EQ(Briskolocal::xmltype.get(), XML::AGlobal);
  EXPECT_TRUE(engine::log().contains("Ad configuration stopped: the downloaded document "));
  EXPECT_FALSE(BriskoAds::isDataRead);
}

TEST_F(DownloadTest, ASecondAccountDocumentIsNotApplied) {
  server.serve("/account.txt", enciphered(IdsDoc::account().set("NativePopupCount", "1").set("NativeGameName0", "First")));
  applyLocal();
  download();
  ASSERT_EQ(Briskolocal::xmltype.get(), XML::Global);

  server.serve("/account.txt", enciphered(IdsDoc::account().set("NativePopupCount", "1").set("NativeGameName0", "Second")));
  // The first Account document moved the type to Global. Setting it back by hand makes the next
  // download ask for an Account document again.
  Briskolocal::xmltype = XML::AGlobal;
  // Cleared so that the missing "Acount type complete" line below speaks for the second download
  // alone.
  engine::log().clear();
  download();
  EXPECT_TRUE(engine::log().debugContains("Data Already Set..."));
  EXPECT_EQ(AdIDs::NativeGameName.get(), "First");
  EXPECT_FALSE(engine::log().debugContains("Acount type complete"));
}

TEST_F(DownloadTest, OfflineAtSetConfigHaltsEverything) {
  applyLocal();
  // Goes offline after the Local document is applied, so setConfig has an address but must not
  // start a request.
  services.overrideReachability(false);
  download();
  EXPECT_TRUE(BriskoAds::HaltEverything);
  EXPECT_EQ(BriskoAds::isadIDS_loadcounter.get(), 1);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_TRUE(engine::log().debugContains("ORB SDK::Internet not Available. Dont Expect any ads."));
  EXPECT_EQ(http.inFlight(), 0u);

  // Nothing later gets through, even with the network back.
  services.overrideReachability(true);
  // The halt outlasts the outage: neither a new download nor a valid document handed straight to
  // init() changes the type or the counter.
  server.serve("/account.txt", enciphered(IdsDoc::account()));
  download();
  EXPECT_EQ(http.inFlight(), 0u);
  BriskoAds::init(enciphered(IdsDoc::account()));
  EXPECT_EQ(Briskolocal::xmltype.get(), XML::AGlobal);
  EXPECT_EQ(BriskoAds::isadIDS_loadcounter.get(), 1);
}

TEST_F(DownloadTest, OfflineWhenThePackageIsAssignedReportsNothing) {
  applyLocal();
  auto handler = std::make_shared<NetworkHandler>(&boot);
  // Fills in the address for the current type without starting a download.
  handler->seturl();
  EXPECT_EQ(handler->url, server.url("/account.txt"));
  services.overrideReachability(false);
  // Assigning the package is the step that checks the network. Offline it starts nothing and
  // reports no failure, so the counter stays 0, where an offline setConfig leaves 1.
  handler->Package("com.railrun.game");
  EXPECT_TRUE(engine::log().debugContains("Internet Not Available..."));
  EXPECT_EQ(boot.pendingDownloads(), 0u);
  EXPECT_EQ(BriskoAds::isadIDS_loadcounter.get(), 0);
}

}  // namespace
