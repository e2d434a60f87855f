/*
 * Decodes GIFs made in memory and checks frame pixels, delays, size limits and the refusal of
 * damaged data. The refusal tests loop over tables of cases, and each case must fail and leave a
 * message.
 */
#include "platform/media/gif.hpp"

#include <gtest/gtest.h>

#include "tests/platform/media/gif_maker.hpp"

namespace engine {
namespace {

using testing::makeGif;

TEST(GifTest, DecodesEveryFrameWithItsColourAndDelay) {
  for (const bool interlaced : {false, true}) {
    std::string error;
    const auto gif = decodeGif(makeGif(9, 13, {{0, 10}, {2, 50}}, interlaced), &error);
    ASSERT_TRUE(gif) << error;
    EXPECT_EQ(gif->width, 9);
    EXPECT_EQ(gif->height, 13);
    ASSERT_EQ(gif->frames.size(), 2u);
    EXPECT_FLOAT_EQ(gif->frames[0].delaySeconds, 0.1f);
    EXPECT_FLOAT_EQ(gif->frames[1].delaySeconds, 0.5f);
    // This is the last pixel of the 9 x 13 picture, so a frame filled only in part would show
    // here.
    const std::uint8_t* red = gif->frames[0].picture.pixel(8, 12);
    EXPECT_EQ((std::vector<int>{red[0], red[1], red[2], red[3]}), (std::vector<int>{255, 0, 0, 255}));
    const std::uint8_t* blue = gif->frames[1].picture.pixel(0, 7);
    EXPECT_EQ((std::vector<int>{blue[0], blue[1], blue[2]}), (std::vector<int>{0, 0, 255}));
  }
}

TEST(GifTest, RefusesFilesOverEachLimitNamingIt) {
  const std::vector<std::uint8_t> threeFrames = makeGif(20, 10, {{0, 10}, {1, 10}, {2, 10}});
  struct Case {
    GifLimits limits;
    const char* reason;
  };
  // Each case tightens one limit and leaves the others at their defaults. The last allows 2 * 20 *
  // 10 * 4 = 1600 decoded bytes, while three frames need 2400.
  const Case cases[] = {
      {{.maxFileBytes = 16}, "bytes"},
      {{.maxFrames = 2}, "more than 2 frames"},
      {{.maxSide = 16}, "20 x 10 pixels, over 16"},
      {{.maxDecodedBytes = 2 * 20 * 10 * 4}, "decodes to more than"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(decodeGif(threeFrames, &error, c.limits)) << c.reason;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // A limit is inclusive: three frames pass a maximum of three. The error pointer may be null.
  EXPECT_TRUE(decodeGif(threeFrames, nullptr, {.maxFrames = 3}));
}

TEST(GifTest, RefusesMalformedAndCutShortFiles) {
  const std::vector<std::uint8_t> good = makeGif(30, 30, {{0, 10}, {3, 20}});
  std::vector<std::vector<std::uint8_t>> bad = {
      {},
      {'G', 'I', 'F', '8', '9', 'a'},
      std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
      std::vector<std::uint8_t>(good.begin(), good.end() - 1),  // no trailer
  };
  std::vector<std::uint8_t> noFrames(good.begin(), good.begin() + 13 + 12);  // header, screen, colours
  // 0x3B is the GIF trailer, so this file ends properly and is refused for having no frame.
  noFrames.push_back(0x3B);
  bad.push_back(noFrames);
  for (const auto& bytes : bad) {
    std::string error;
    EXPECT_FALSE(decodeGif(bytes, &error)) << bytes.size();
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace engine
