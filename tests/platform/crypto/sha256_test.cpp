/*
 * Checks SHA-256 against published digests, and that hashing in pieces gives the same result as
 * hashing at once.
 */
#include "platform/crypto/sha256.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Sha256, KnownDigests) {
  EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // These 56 bytes leave too little room in a 64-byte block for the end mark and the 8-byte
  // length, so padding spills into a second block.
  EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Sha256, PiecesGiveTheDigestOfTheWholeAndFeedingGoesOnAfterADigest) {
  const std::string whole(1000, 'x');
  Sha256 sha;
  sha.update(whole.substr(0, 1));
  // Reading the digest here must not close the running state, as more data follows.
  const std::string ofOne = sha.hex();
  sha.update(whole.substr(1, 500));
  sha.update(whole.substr(501));
  EXPECT_EQ(ofOne, sha256Hex("x"));
  EXPECT_EQ(sha.hex(), sha256Hex(whole));
}

}  // namespace
}  // namespace engine
