/*
 * Exercises the disk cache of house ads: turning an image URL into a package name, storing still
 * images, and storing GIFs as one PNG per frame plus a text description. Each cache test writes a
 * valid record, damages or removes part of it and reads it again. Missing data gives an empty
 * result with no error, while damaged data sets the error and is deleted so that it can be fetched
 * again.
 */
#include "ads/house_ad_cache.hpp"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/platform/media/gif_maker.hpp"

namespace {

namespace fs = std::filesystem;

class HouseAdCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("railrun-house-cache-" + std::to_string(::getpid()));
    // A killed run can leave its folder behind and process ids are reused, so old files are
    // cleared first.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  engine::GifAnimation twoFrames() const {
    // GIF delays count hundredths of a second, so 10 and 50 come back as 0.1 and 0.5 seconds.
    return *engine::decodeGif(engine::testing::makeGif(6, 4, {{0, 10}, {1, 50}}));
  }

  fs::path folder;
};

// The name lies between the last slash and the last dot: "..png" leaves "." and "...png" leaves
// "..", which as file names would mean folders. Escapes are not decoded, so "%2F" is refused as it
// stands.
TEST(HouseAdPackageTest, OnlyPlainPackageNamesBecomeFileNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://cdn.example/ads/com.maker.subway-run_2.png", "com.maker.subway-run_2"},
      {"https://cdn.example/a.b/c.d.gif", "c.d"},
      {"http://cdn.example/ads/..png", nullptr},      // "."
      {"http://cdn.example/ads/...png", nullptr},     // ".."
      {"http://cdn.example/ads/.png", nullptr},       // empty
      {"http://cdn.example/ads/", nullptr},
      {"http://cdn.example/a%2F..%2Fb.png", nullptr},
      {"http://cdn.example/a\\..\\b.png", nullptr},
      {"http://cdn.example/ads/game", nullptr},
      {"game.png", nullptr},
      {"http://cdn.example/ads/spa ce.png", nullptr},
  };
  for (const auto& [url, package] : cases) {
    const std::optional<std::string> got = HouseAdCache::packageOf(url);
    if (package) EXPECT_EQ(got.value_or("(none)"), package) << url;
    else EXPECT_FALSE(got) << url << " gave " << *got;
  }
  // 129 characters is already too long, even though each one is allowed.
  EXPECT_FALSE(HouseAdCache::packageOf("http://x/" + std::string(129, 'a') + ".png"));
}

TEST_F(HouseAdCacheTest, ACutShortImageIsRemovedSoItIsFetchedAgain) {
  const std::vector<std::uint8_t> png = engine::encodePng(twoFrames().frames[0].picture);
  const fs::path file = HouseAdCache::fullScreenFile(folder, "com.maker.game");
  EXPECT_EQ(file.filename(), "com.maker.game%fullinster.png");
  ASSERT_TRUE(HouseAdCache::writeBytes(file, png));
  EXPECT_TRUE(HouseAdCache::readImage(file));

  // The temporary stream is closed at the end of this statement, so the half-length file is on
  // disk before it is read.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size() / 2));
  std::string error;
  EXPECT_FALSE(HouseAdCache::readImage(file, &error));
  EXPECT_NE(error.find("com.maker.game%fullinster.png"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(file));

  error.clear();
  EXPECT_FALSE(HouseAdCache::readImage(file, &error));  // missing: simply not cached
  EXPECT_TRUE(error.empty());
}

TEST_F(HouseAdCacheTest, AGifRecordKeepsItsFramesAndDelaysAcrossARestart) {
  ASSERT_TRUE(HouseAdCache::writeGif(folder, "com.maker.gif", twoFrames()));
  EXPECT_TRUE(fs::exists(folder / "com.maker.gif_gif_0.png"));
  EXPECT_TRUE(fs::exists(folder / "com.maker.gif_gif_1.png"));
  std::ifstream description(folder / "com.maker.gif_gif_.txt");
  // The lines are the package, an id of 0, the frame count 2, width 6, height 4 and then one delay
  // for each frame.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(description), {}), "com.maker.gif\n0\n2\n6\n4\n0.1\n0.5");

  std::string error;
  const auto gif = HouseAdCache::readGif(folder, "com.maker.gif", &error);
  ASSERT_TRUE(gif) << error;
  ASSERT_EQ(gif->frames.size(), 2u);
  EXPECT_FLOAT_EQ(gif->frames[0].delaySeconds, 0.1f);
  EXPECT_FLOAT_EQ(gif->frames[1].delaySeconds, 0.5f);
  EXPECT_EQ(gif->frames[1].picture.rgba, twoFrames().frames[1].picture.rgba);
}

TEST_F(HouseAdCacheTest, AnIncompleteOrCorruptGifRecordIsNotUsed) {
  ASSERT_TRUE(HouseAdCache::writeGif(folder, "g", twoFrames()));
  fs::remove(folder / "g_gif_.txt");  // killed before the description was written
  std::string error;
  EXPECT_FALSE(HouseAdCache::readGif(folder, "g", &error));
  EXPECT_TRUE(error.empty());

  ASSERT_TRUE(HouseAdCache::writeGif(folder, "g", twoFrames()));
  // 20 bytes keep the PNG signature but end inside the header chunk, so the file exists and cannot
  // be decoded.
  fs::resize_file(folder / "g_gif_1.png", 20);
  EXPECT_FALSE(HouseAdCache::readGif(folder, "g", &error));
  EXPECT_FALSE(error.empty());
  // One bad frame discards the whole record, the intact frame 0 included, so no mix of old and new
  // frames can remain.
  EXPECT_FALSE(fs::exists(folder / "g_gif_.txt"));
  EXPECT_FALSE(fs::exists(folder / "g_gif_0.png"));
  ASSERT_TRUE(HouseAdCache::writeGif(folder, "g", twoFrames()));  // fetched again
  EXPECT_TRUE(HouseAdCache::readGif(folder, "g"));
}

TEST(HouseAdGifDescriptionTest, RefusesDescriptionsThatDoNotAddUp) {
  // A line end after the last delay is accepted, while a space after a number is among the refused
  // cases below.
  EXPECT_TRUE(HouseAdCache::parseGifDescription("g\n0\n1\n6\n4\n0.25\n"));
  const char* bad[] = {
      "",
      "g\n0\n2\n6\n4\n0.1",            // one delay short
      "g\n0\n1\n6\n4\n0.1\n0.2",       // one too many
      "g\n1\n1\n6\n4\n0.1",            // id other than 0
      "../g\n0\n1\n6\n4\n0.1",         // a name that is no package
      "g\n0\n0\n6\n4",                 // no frames
      "g\n0\n1\n5000\n4\n0.1",         // wider than a GIF may be
      "g\n0\n1\n6\n4\n-1",             // negative delay
      "g\n0\n1\n6\n4\nnan",
      "g\n0\n1 \n6\n4\n0.1",
  };
  for (const char* text : bad) EXPECT_FALSE(HouseAdCache::parseGifDescription(text)) << text;
  std::string huge = "g\n0\n70\n1024\n1024";  // 70 full frames decode to 280 MiB
  // The 70 delays match the stated frame count, so the description adds up and only the decoded
  // size, 70 * 1024 * 1024 * 4 bytes, is left to refuse it.
  for (int i = 0; i < 70; ++i) huge += "\n0.1";
  EXPECT_FALSE(HouseAdCache::parseGifDescription(huge));
}

}  // namespace
