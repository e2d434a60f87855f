/*
 * Checks Base64 in both directions, including what the decoder skips and what it refuses, and then
 * the key derivation and random bytes used beside it.
 */
#include "platform/crypto/base64.hpp"

#include <gtest/gtest.h>

#include "platform/crypto/key_derivation.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }

TEST(Base64, RoundTripsEveryTailLength) {
  // One byte left over needs two padding signs, two bytes need one, and a full group of three
  // needs none.
  const struct { const char* plain; const char* encoded; } cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}};
  for (const auto& c : cases) {
    EXPECT_EQ(engine::base64Encode(bytesOf(c.plain)), c.encoded);
    EXPECT_EQ(engine::base64Decode(c.encoded), bytesOf(c.plain)) << c.encoded;
  }
  // Covers each byte value once; 256 is 85 groups of three and one byte over, so the padding is
  // exercised too.
  const Bytes all = [] { Bytes b; for (int i = 0; i < 256; ++i) b.push_back(static_cast<std::uint8_t>(i)); return b; }();
  EXPECT_EQ(engine::base64Decode(engine::base64Encode(all)), all);
}

TEST(Base64, SkipsLineBreaksAndBlanks) {
  EXPECT_EQ(engine::base64Decode(" Zm9v\r\nYmE=\n"), bytesOf("fooba"));
}

TEST(Base64, RejectsWhatIsNotBase64) {
  // In turn: an incomplete group, a foreign character, padding inside a group, too much padding,
  // the '-' of the URL alphabet, data after the padding, and that alphabet's '_'.
  for (const char* bad : {"Zm9", "Zm9v!", "Zm=v", "Z===", "Zm9v-A==", "Zm9vYmE=Zm9v", "Zm_v"})
    EXPECT_FALSE(engine::base64Decode(bad).has_value()) << bad;
}

TEST(KeyDerivation, Pbkdf2HmacSha1MatchesRfc6070) {
  const Bytes salt = bytesOf("salt");
  const Bytes key = engine::pbkdf2HmacSha1("password", salt, 2, 20);
  const Bytes expected = {0xea, 0x6c, 0x01, 0x4d, 0xc7, 0x2d, 0x6f, 0x8c, 0xcd, 0x1e,
                          0xd9, 0x2a, 0xce, 0x1d, 0x41, 0xf0, 0xd8, 0xde, 0x89, 0x57};
  EXPECT_EQ(key, expected);
  // SHA-1 yields 20 bytes a block, so 32 bytes take two blocks with the second cut short.
  EXPECT_EQ(engine::pbkdf2HmacSha1("password", salt, 1000, 32).size(), 32u);
}

TEST(KeyDerivation, SecureRandomBytesDiffer) {
  Bytes a(32), b(32);
  ASSERT_TRUE(engine::secureRandomBytes(a));
  ASSERT_TRUE(engine::secureRandomBytes(b));
  EXPECT_NE(a, b);
}

}  // namespace
