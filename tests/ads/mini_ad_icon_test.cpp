/*
 * Exercises the menu's rotating cross-promotion icon: its first picture, the slide to the next
 * app, the store link, the close button and the cases where it switches itself off. A test fills
 * the cache or a loopback server, sets the list and then calls build(), which creates the icon and
 * keeps a pointer to it. Game time moves only through frames() and framesUntil(); the latter also
 * sleeps, so that a server can answer. Tests that loop over cases call SetUp() again to give each
 * case a new engine and clean static state.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "adconfig/ad_context.hpp"
#include "adconfig/brisko_ads.hpp"
#include "ads/house_ad_cache.hpp"
#include "ads/house_ads.hpp"
#include "ads/mini_ad_icon.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/media/bitmap.hpp"
#include "platform/net/http.hpp"
#include "platform/scene/engine.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "scenes/cross_promo_icon.hpp"
#include "tests/adconfig/loopback_server.hpp"

namespace {

namespace fs = std::filesystem;

// Sixteen opaque pixels of four bytes each, 64 bytes in all. The red value makes one app's picture
// differ from another's.
engine::Bitmap square(std::uint8_t red) {
  engine::Bitmap picture{4, 4, {}};
  for (int i = 0; i < 16; ++i) picture.rgba.insert(picture.rgba.end(), {red, 40, 90, 255});
  return picture;
}

// Copies by range, so the zero bytes inside a PNG survive in the string.
std::string asText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The menu's icon alone on a canvas, over a data folder of the test's own; pictures come
// from that folder's cache or from a server on 127.0.0.1.
class MiniAdIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Some tests call SetUp() again while an engine is alive; it has to go before its folder is
    // deleted and the class state is reset. After that, icon must not be used until build() sets
    // it again.
    game.reset();
    root = fs::temp_directory_path() / ("railrun-mini-icon-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    engine::resetClassState();
    engine::log().setEcho(false);
    engine::log().setDebugEnabled(true);  // the ad layer's own lines are read there
    engine::log().clear();
    engine::EngineOptions options;
    options.dataFolder = root / "data";
    options.networkReachable = false;
    game = std::make_unique<engine::Engine>(options);
    bindAdLayerTo(game->world());
    BriskoAds::isBackFilledEnabled = true;
  }
  void TearDown() override {
    game.reset();
    fs::remove_all(root);
  }

  // The icon list's first slots; the rest stay empty.
  void list(std::initializer_list<std::string> urls) {
    // Writes into slots that already exist, so a test may not pass more entries than the list has.
    std::size_t slot = 0;
    for (const std::string& url : urls) BriskoAds::arrpackages.get()[slot++] = url;
  }
  // The package has to be the name the icon derives from its listed URL, otherwise the file is not
  // found.
  void cache(const std::string& package, std::uint8_t red) {
    ASSERT_TRUE(engine::writePng(HouseAdCache::iconFile(root / "data", package), square(red)));
  }
  // Called once the list and any cached pictures are in place, because the icon works from them in
  // the frames that follow.
  void build() {
    engine::World& world = game->world();
    world.beginBuild();
    engine::Canvas& canvas = engine::ui::makeCanvas(world, "menu");
    railrun::buildCrossPromoIcon(canvas.gameObject());
    world.endBuild();
    icon = canvas.gameObject().getComponentInChildren<MiniADdIcon_script>(true);
  }
  void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) game->frame(dt);
  }
  // Frames until the condition holds, giving the server time to answer.
  bool framesUntil(const std::function<bool()>& condition) {
    // The limit is 20 s of real time, while each pass moves the game by 1/60 s and sleeps about a
    // millisecond. A 4 s wait in the game is 240 passes, normally far less than 4 real seconds.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < giveUp) {
      game->frame(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Tested once more, so running out of time comes back as false and the caller's check reports
    // it.
    return condition();
  }
  // Looks at the whole parent chain, so an inactive parent also counts as hidden.
  bool shown() const { return icon->gameObject().activeInHierarchy(); }
  std::string sprite() const { return icon->picture->sprite; }
  // Zero at rest, and negative while the picture slides out to the left.
  float pictureX() const { return icon->picture->gameObject().getComponent<engine::RectTransform>()->anchoredPosition.x; }
  bool click(const char* name) { return engine::click(*game->world().find(name)->getComponent<engine::Button>()); }

  fs::path root;
  std::unique_ptr<engine::Engine> game;
  MiniADdIcon_script* icon = nullptr;
};

TEST(MiniAdIconPackage, FollowsTheIconsOwnRule) {
  // The name runs from the last slash to the last dot after it, so com.maker.one.png loses only
  // .png and ..png leaves a single dot. Without a slash the text is kept whole, which is why
  // com.maker.bare keeps its last part.
  const std::pair<const char*, const char*> cases[] = {
      {"http://h/icons/com.maker.one.png", "com.maker.one"},
      {"http://h.example/icons/noextension", "noextension"},
      {"com.maker.bare", "com.maker.bare"},
      {"no-slash-no-dot", "no-slash-no-dot"},
      {"a/b", "a/b"},  // no "." at all: the text itself
      {"http://h/..png", "."},
  };
  for (const auto& [url, package] : cases) EXPECT_EQ(HouseAds::iconPackageOf(url), package) << url;
}

TEST_F(MiniAdIconTest, ACachedIconShowsAndOpensItsStorePage) {
  cache("com.maker.one", 200);
  list({"http://127.0.0.1:9/icons/com.maker.one.png"});
  build();
  frames(3);
  ASSERT_TRUE(shown());
  EXPECT_EQ(sprite(), "houseadicon/com.maker.one");
  EXPECT_TRUE(icon->picture->enabled());
  ASSERT_TRUE(click("miniaddicon"));
  frames(1);
  ASSERT_FALSE(game->services().openedUrls().empty());
  EXPECT_NE(game->services().openedUrls().back().find("details?id=com.maker.one"), std::string::npos);
}

TEST_F(MiniAdIconTest, AListOfOneEntryKeepsItsAppThroughEverySwitch) {
  cache("com.maker.one", 200);
  list({"http://127.0.0.1:9/icons/com.maker.one.png"});
  build();
  frames(2);
  int slides = 0;
  // Twenty seconds of game time, frame by frame. A slide is counted on the frame where
  // checktransition goes from true to false; the lower bound of three leaves plenty of room.
  for (int i = 0; i < 60 * 20; ++i) {
    const bool sliding = icon->checktransition;
    frames(1);
    slides += sliding && !icon->checktransition;
    EXPECT_EQ(icon->tempaddpackage, "com.maker.one");
  }
  EXPECT_GE(slides, 3);  // 4 s, then every 2 s
  EXPECT_EQ(icon->switchtempaddpackage, "com.maker.one");
  EXPECT_NE(icon->miniicon_url.find("details?id=com.maker.one"), std::string::npos);
  EXPECT_TRUE(icon->switchadicon);
}

TEST_F(MiniAdIconTest, TheSlideSwapsThePictureAndTheStoreLink) {
  cache("com.maker.one", 200);
  cache("com.maker.two", 20);
  list({"http://127.0.0.1:9/icons/com.maker.one.png", "http://127.0.0.1:9/icons/com.maker.two.png"});
  build();
  frames(2);
  // Either entry may come up first, so the test reads which one did and works out the other from
  // it.
  const std::string first = icon->tempaddpackage;
  const std::string second = first == "com.maker.one" ? "com.maker.two" : "com.maker.one";
  ASSERT_TRUE(framesUntil([this] { return icon->checktransition; }));
  EXPECT_EQ(icon->switchtempaddpackage, second);
  // The child image carries the incoming picture during the slide, while the main image keeps the
  // old one until the end.
  EXPECT_EQ(icon->child->getComponent<engine::Image>()->sprite, "houseadicon/" + second);
  // 200 units a second for 1/6 s is about 33 units, and the full 96 take 0.48 s. The bounds of 20
  // and 70 allow for a frame or two around the start.
  frames(10);  // 1/6 s of the 96 units at 200 a second: part of the way
  EXPECT_LT(pictureX(), -20.0f);
  EXPECT_GT(pictureX(), -70.0f);
  EXPECT_EQ(sprite(), "houseadicon/" + first);
  ASSERT_TRUE(framesUntil([this] { return !icon->checktransition; }));
  // At the end the main picture is back at zero with the new sprite, and the shown package takes
  // over the one chosen for the switch.
  EXPECT_EQ(pictureX(), 0.0f);
  EXPECT_EQ(sprite(), "houseadicon/" + second);
  EXPECT_EQ(icon->tempaddpackage, second);
  ASSERT_TRUE(click("miniaddicon"));
  frames(1);
  EXPECT_NE(game->services().openedUrls().back().find("details?id=" + second), std::string::npos);
}

TEST_F(MiniAdIconTest, ANextIconThatCannotBeFetchedStopsTheRotationAndKeepsTheIcon) {
  cache("com.maker.one", 200);
  cache("com.maker.two", 20);
  list({"http://127.0.0.1:9/icons/com.maker.one.png", "http://127.0.0.1:9/icons/com.maker.two.png"});
  build();
  frames(2);
  const std::string first = icon->tempaddpackage;
  ASSERT_FALSE(first.empty());
  // The other app's picture is gone and the network with it.
  fs::remove(HouseAdCache::iconFile(root / "data", first == "com.maker.one" ? "com.maker.two" : "com.maker.one"));
  // Requests without a scripted answer now fail, so the deleted picture cannot be fetched again.
  adHttp().refuseUnscripted("offline");
  frames(60 * 3);  // past the 2 s choice of the next icon
  EXPECT_FALSE(icon->switchadicon);  // three failures in a row, not one a frame for good
  EXPECT_TRUE(engine::log().debugContains("Internet not connected-- couldnot find icon"));
  EXPECT_TRUE(shown());
  EXPECT_EQ(icon->tempaddpackage, first);
  EXPECT_EQ(sprite(), "houseadicon/" + first);
}

TEST_F(MiniAdIconTest, CloseHidesTheIconForElevenSeconds) {
  cache("com.maker.one", 200);
  list({"http://127.0.0.1:9/icons/com.maker.one.png"});
  build();
  frames(2);
  engine::GameObject& face = *game->world().find("crosspromoface");
  ASSERT_TRUE(click("crosspromoclose"));
  frames(1);
  EXPECT_FALSE(face.activeSelf());
  // With the single frame before it this makes about 10.5 s, still short of the eleven; the 60
  // frames after it bring the total to about 11.5 s.
  frames(60 * 10 + 30);
  EXPECT_FALSE(face.activeSelf());
  frames(60);
  EXPECT_TRUE(face.activeSelf());
  EXPECT_TRUE(shown());
}

TEST_F(MiniAdIconTest, WithoutHouseAdsAUsableEntryOrAPictureItDeactivates) {
  // Declared outside the loop, so it keeps serving while engines are replaced between cases.
  LoopbackServer server;
  server.serve("/icons/com.maker.text.png", "not a picture");
  const struct {
    const char* name;
    bool houseAds;
    std::string url;
  } cases[] = {
      {"house ads off", false, "http://127.0.0.1:9/icons/com.maker.one.png"},
      {"empty list", true, ""},
      {"nothing served", true, server.url("/icons/com.maker.none.png")},
      {"no picture", true, server.url("/icons/com.maker.text.png")},
  };
  for (const auto& c : cases) {
    SetUp();
    // Set after SetUp(), which resets the class state and turns house ads on.
    BriskoAds::isBackFilledEnabled = c.houseAds;
    list({c.url});
    build();
    // The cases give up at different times, some only after a server reply, so the test waits for
    // the result instead of counting frames.
    EXPECT_TRUE(framesUntil([this] { return !shown(); })) << c.name;
    EXPECT_FALSE(fs::exists(HouseAdCache::iconFile(root / "data", "com.maker.text"))) << c.name;
  }
}

TEST_F(MiniAdIconTest, ADownloadedIconIsCachedAndAnUnsafeNameWritesNothing) {
  LoopbackServer server;
  // Every path gets the same valid picture, so whatever is refused below is refused for its name
  // and not for its content.
  const std::string png = asText(engine::encodePng(square(120)));
  for (const char* path : {"/icons/com.maker.new.png", "/..png", "/...png", "/icons/a%2F..%2F..%2Fevil.png"})
    server.serve(path, png);
  list({server.url("/icons/com.maker.new.png")});
  build();
  ASSERT_TRUE(framesUntil([this] { return !sprite().empty(); }));
  EXPECT_EQ(sprite(), "houseadicon/com.maker.new");
  // Reading the file back shows that it decodes as a picture, beyond merely being there.
  EXPECT_TRUE(HouseAdCache::readImage(HouseAdCache::iconFile(root / "data", "com.maker.new")));

  // The first two names reduce to one dot and two dots, which are directory entries and not file
  // names. The third holds encoded slashes that would climb out of the folder once decoded.
  for (const char* path : {"/..png", "/...png", "/icons/a%2F..%2F..%2Fevil.png"}) {
    SetUp();
    // Counts the files and folders at every depth under root; the empty braces stand for the end
    // iterator. It is taken after SetUp(), so whatever the new engine creates there is already
    // included.
    const auto before = std::distance(fs::recursive_directory_iterator(root), {});
    list({server.url(path)});
    build();
    EXPECT_TRUE(framesUntil([this] { return !shown(); })) << path;
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(root), {}), before) << path;
  }
}

}  // namespace
