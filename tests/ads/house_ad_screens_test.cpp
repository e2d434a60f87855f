/*
 * Runs the full-screen image and GIF house ads through a real engine, with their pictures put on
 * disk beforehand. A test writes a cached PNG or a shipped GIF and then calls launch(), which
 * builds a new engine over the same folders, so a second launch() sees what the first one stored.
 * It then opens an ad scene, steps frames by hand and clicks the ad's buttons. Results are read
 * from sprite names, static flags, opened URLs and the log. Much of the ad state is static, so it
 * is reset before each engine is built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "adconfig/ad_context.hpp"
#include "adconfig/brisko_ads.hpp"
#include "ads/ads_main_manager_controller.hpp"
#include "ads/house_ad_cache.hpp"
#include "ads/house_ad_screens.hpp"
#include "ads/house_ads.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/media/sprite_store.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/graphic.hpp"
#include "scenes/ad_screens.hpp"
#include "scenes/build_list.hpp"
#include "tests/platform/media/gif_maker.hpp"

namespace {

namespace fs = std::filesystem;

// The ad layer as a launch has it, over a data folder and an asset folder of the test's
// own; nothing is served, so whatever shows came from the cache or the asset folder.
class HouseAdScreensTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side out of each other's folders.
  // assets/gif has to exist beforehand, because the stream in shipGif creates no directories.
  void SetUp() override {
    root = fs::temp_directory_path() / ("railrun-house-screens-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    fs::create_directories(root / "assets/gif");
    engine::resetClassState();
    engine::log().setEcho(false);
    engine::log().setDebugEnabled(true);  // the ad layer's own lines are read there
    engine::log().clear();
  }
  void TearDown() override {
    game.reset();
    fs::remove_all(root);
  }

  // Can be called again within a test to act as a restart: static state is reset, while the files
  // under root stay. The ad lists are filled after the reset, which would otherwise undo them, and
  // before the ad manager is instantiated.
  void launch() {
    game.reset();
    engine::resetClassState();
    engine::EngineOptions options;
    options.dataFolder = root / "data";
    options.assetFolder = root / "assets";
    options.networkReachable = false;
    game = std::make_unique<engine::Engine>(options);
    bindAdLayerTo(game->world());
    railrun::registerBuildList(game->world().scenes());
    BriskoAds::isBackFilledEnabled = true;
    // The file names carry the packages the tests rely on: com.maker.promo matches the cached
    // image, and the relative GIF path matches the file shipGif writes under the asset folder.
    BriskoAds::arlistfullinster.get() = {"http://127.0.0.1:9/full/com.maker.promo.png"};
    BriskoAds::arlistgif.get() = {"gif/com.maker.anim.gif"};
    engine::World& world = game->world();
    world.keepAcrossLoads(world.instantiate(railrun::makeAdManagerTemplate(world)));
    crossbtn = 0;
    AdsMainManagerController::crossbtn.get().subscribe([this] { ++crossbtn; });
    frames(3);
  }
  void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) game->frame(dt);
  }
  engine::Button& button(const char* name) {
    engine::GameObject* object = game->world().find(name);
    EXPECT_TRUE(object) << name;
    return *object->getComponent<engine::Button>();
  }
  // Both ad screens name their picture button houseadclick, so this serves either one. The sprite
  // name ends in the frame number, which is how the GIF test tells frames apart.
  std::string picture() { return button("houseadclick").gameObject().getComponent<engine::Image>()->sprite; }
  // Borrows the first frame of a generated GIF as a ready bitmap and stores it at the path
  // HouseAdCache itself gives for the package.
  void cacheFullScreenImage() {
    const engine::GifAnimation gif = *engine::decodeGif(engine::testing::makeGif(8, 6, {{2, 10}}));
    ASSERT_TRUE(engine::writePng(HouseAdCache::fullScreenFile(root / "data", "com.maker.promo"), gif.frames[0].picture));
  }
  void shipGif(const std::vector<std::uint8_t>& bytes) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next launch() reads it.
    std::ofstream(root / "assets/gif/com.maker.anim.gif", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  fs::path root;
  std::unique_ptr<engine::Engine> game;
  int crossbtn = 0;
};

TEST_F(HouseAdScreensTest, ACachedFullScreenImageShowsWithoutNetworkAndClosesOrOpensTheStore) {
  cacheFullScreenImage();
  launch();
  ASSERT_TRUE(HouseAds::fullScreenAvailable());

  // The test does not clear this flag, yet the second opening expects full size, so the first
  // showing has to use it up.
  FullInster_ImageController::isLoadingScene = true;  // opened from the boot scene
  HouseAds::openFullScreen(game->world().scenes());
  frames(2);
  EXPECT_EQ(picture(), "housead/com.maker.promo/0");
  EXPECT_TRUE(engine::sprites().find(picture()));
  EXPECT_TRUE(FullInster_ImageController::HomeadIsShowing);
  EXPECT_FLOAT_EQ(game->world().find("houseadcard")->transform().localScale().x, 0.8f);
  ASSERT_TRUE(engine::click(button("houseadclose")));
  frames(2);
  EXPECT_EQ(crossbtn, 1);
  EXPECT_FALSE(game->world().scenes().isLoaded(HouseAds::kFullScreenScene));
  EXPECT_FALSE(FullInster_ImageController::HomeadIsShowing);

  HouseAds::openFullScreen(game->world().scenes());  // from the mediation: full size
  frames(2);
  EXPECT_FLOAT_EQ(game->world().find("houseadcard")->transform().localScale().x, 1.0f);
  ASSERT_TRUE(engine::click(button("houseadclick")));
  frames(2);
  EXPECT_EQ(crossbtn, 1);  // a click raises no crossbtn
  EXPECT_FALSE(game->world().scenes().isLoaded(HouseAds::kFullScreenScene));
  ASSERT_FALSE(game->services().openedUrls().empty());
  EXPECT_NE(game->services().openedUrls().back().find("details?id=com.maker.promo"), std::string::npos);
}

TEST_F(HouseAdScreensTest, AGifPlaysItsFramesWithTheirDelaysAndASecondLaunchUsesTheCache) {
  shipGif(engine::testing::makeGif(10, 10, {{0, 10}, {1, 50}}));
  launch();
  EXPECT_EQ(HouseAds::gifsDownloaded.get(), 1);
  EXPECT_TRUE(engine::log().debugContains("get call from outer space"));
  // With the shipped file gone, the cached copy is the only source left. The log is cleared too,
  // so a fetch line found later could only come from the second launch.
  fs::remove(root / "assets/gif/com.maker.anim.gif");
  engine::log().clear();

  launch();
  EXPECT_FALSE(engine::log().debugContains("get call from outer space"));
  ASSERT_TRUE(HouseAds::gifAvailable());
  HouseAds::openGif(game->world().scenes());
  frames(2);
  EXPECT_EQ(picture(), "housead/com.maker.anim/0");
  // The two opening frames add at most 0.03 s, so the checks fall near 0.12 to 0.15 s, 0.52 to
  // 0.55 s and 0.64 to 0.67 s. Frame 0 ends at 0.1 s and frame 1 at 0.6 s; the last check
  // therefore also shows that the animation starts over.
  frames(12, 0.01);  // past the first frame's 0.1 s
  EXPECT_EQ(picture(), "housead/com.maker.anim/1");
  frames(40, 0.01);
  EXPECT_EQ(picture(), "housead/com.maker.anim/1");
  frames(12, 0.01);  // past the second's 0.5 s
  EXPECT_EQ(picture(), "housead/com.maker.anim/0");

  // Unlike the full-screen image, the GIF screen stays open after a click, so its close button can
  // still be used below.
  ASSERT_TRUE(engine::click(button("houseadclick")));
  frames(1);
  EXPECT_NE(game->services().openedUrls().back().find("details?id=com.maker.anim"), std::string::npos);
  ASSERT_TRUE(engine::click(button("houseadclose")));
  frames(2);
  EXPECT_EQ(crossbtn, 1);
  EXPECT_FALSE(game->world().scenes().isLoaded(HouseAds::kGifScene));
}

TEST_F(HouseAdScreensTest, AGifOverTheLimitsOrMalformedIsSkippedWithOneLine) {
  // The first entry is a complete GIF that is 1100 wide; the second breaks off inside the
  // signature, before any size can be read.
  for (const auto& bytes : {engine::testing::makeGif(1100, 4, {{0, 10}}), std::vector<std::uint8_t>{'G', 'I', 'F'}}) {
    engine::log().clear();
    // An emptied data folder keeps anything stored in one round from serving the next.
    fs::remove_all(root / "data");
    fs::create_directories(root / "data");
    shipGif(bytes);
    launch();
    EXPECT_EQ(HouseAds::gifsDownloaded.get(), 0);
    EXPECT_FALSE(HouseAds::gifAvailable());
    int lines = 0;
    // Each comparison adds 0 or 1. Expecting exactly one catches a silent skip as well as a
    // message repeated over the frames of the launch.
    for (const std::string& line : engine::log().lines()) lines += line.find("is skipped") != std::string::npos;
    EXPECT_EQ(lines, 1);
  }
}

}  // namespace
