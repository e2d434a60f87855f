/*
 * Checks 256-bit-block Rijndael in CBC mode against libmcrypt, against stored vectors and on
 * broken input. The library works on raw whole blocks, so the tests add the PKCS#7 padding before
 * calling it, whereas the engine's functions add and remove it themselves. Random cases use fixed
 * seeds, so a failing round comes up again on the next run.
 */
#include "platform/crypto/rijndael256.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "tests/platform/crypto/mcrypt_oracle.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;
using engine::CbcError;

Bytes randomBytes(std::mt19937& gen, std::size_t n) {
  Bytes out(n);
  for (auto& b : out) b = static_cast<std::uint8_t>(gen());
  return out;
}

// Only a view: the vector must outlive it and hold at least 32 bytes, which is not checked here.
std::span<const std::uint8_t, 32> key32(const Bytes& b) { return std::span<const std::uint8_t, 32>(b.data(), 32); }

Bytes fromHex(const std::string& hex) {
  Bytes out;
  // Takes two digits for each byte and ignores an odd one at the end, so "0af" gives the single
  // byte 0x0a.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

TEST(Rijndael256Cbc, MatchesLibmcryptOnRandomKeysIvsAndLengths) {
  std::mt19937 gen(7);
  for (int round = 0; round < 300; ++round) {
    const Bytes key = randomBytes(gen, 32), iv = randomBytes(gen, 32);
    // Lengths from 0 to 199 take in the empty text, whole blocks and odd remainders.
    const Bytes plain = randomBytes(gen, gen() % 200);
    const Bytes ours = engine::encryptRijndael256Cbc(key32(key), key32(iv), plain);
    // A plain text of whole blocks still grows by a block of padding: 64 bytes become 96.
    ASSERT_EQ(ours, testing_oracle::mcryptCbc(key, iv, testing_oracle::pkcs7Pad(plain), false)) << "length " << plain.size();

    const auto back = engine::decryptRijndael256Cbc(key32(key), key32(iv), ours);
    ASSERT_TRUE(back.ok());
    ASSERT_EQ(back.bytes, plain);
  }
}

TEST(Rijndael256Cbc, DecryptsWhatLibmcryptEncrypted) {
  std::mt19937 gen(11);
  for (int round = 0; round < 100; ++round) {
    const Bytes key = randomBytes(gen, 32), iv = randomBytes(gen, 32);
    const Bytes plain = randomBytes(gen, gen() % 150);
    // The cipher text comes from the library alone, so a mistake shared by the engine's two
    // directions could not hide here.
    const Bytes cipher = testing_oracle::mcryptCbc(key, iv, testing_oracle::pkcs7Pad(plain), false);
    const auto back = engine::decryptRijndael256Cbc(key32(key), key32(iv), cipher);
    ASSERT_TRUE(back.ok());
    ASSERT_EQ(back.bytes, plain);
  }
}

TEST(Rijndael256Cbc, FixedVectors) {
  const std::filesystem::path dir = std::filesystem::path(RAILRUN_SOURCE_DIR) / "tests/platform/crypto/vectors";
  int checked = 0;
  // One vector per file; the order of a directory listing is unspecified, and nothing here depends
  // on it.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path());
    std::map<std::string, Bytes> v;
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      std::string name, hex;
      // Each line is a name followed by hex digits; with no digits the string stays empty and the
      // entry becomes an empty byte vector, as for an empty plain text.
      fields >> name >> hex;
      v[name] = fromHex(hex);
    }
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(engine::encryptRijndael256Cbc(key32(v["key"]), key32(v["iv"]), v["plain"]), v["cipher"]);
    EXPECT_EQ(engine::decryptRijndael256Cbc(key32(v["key"]), key32(v["iv"]), v["cipher"]).bytes, v["plain"]);
    ++checked;
  }
  // An empty directory would pass the loop without testing anything; the count catches that, and
  // has to change whenever a vector file is added or removed.
  EXPECT_EQ(checked, 6);
}

TEST(Rijndael256Cbc, CipherTextThatIsNotWholeBlocksIsAnError) {
  const Bytes key(32, 1), iv(32, 2);
  // Zero is among the lengths because padding always adds at least one byte, so even an empty text
  // encrypts to a full block.
  for (std::size_t n : {0u, 1u, 31u, 33u, 63u}) {
    const auto r = engine::decryptRijndael256Cbc(key32(key), key32(iv), Bytes(n, 0));
    EXPECT_EQ(r.error, CbcError::NotWholeBlocks) << n;
    EXPECT_TRUE(r.bytes.empty());
  }
}

TEST(Rijndael256Cbc, BadPaddingIsAnError) {
  const Bytes key(32, 3), iv(32, 4);
  // Last blocks whose plain text ends in something PKCS#7 never writes.
  auto endingIn = [](std::initializer_list<std::pair<int, std::uint8_t>> tail) {
    Bytes block(32, 0x41);
    // Positions count from the end: 1 is the last byte, index 31, which PKCS#7 reads as the
    // padding length.
    for (auto [fromEnd, value] : tail) block[32 - fromEnd] = value;
    return block;
  };
  const Bytes bad[] = {
      endingIn({{1, 0x00}}),              // zero
      endingIn({{1, 33}}),                // longer than a block
      endingIn({{1, 0x02}, {2, 0x03}}),   // count and bytes disagree
      endingIn({{1, 32}, {32, 0x00}}),    // a full block with one stray byte
  };
  for (const Bytes& plain : bad) {
    // Encrypted by the library as it stands; the engine's own encryption would append a valid
    // block of padding and hide the bad ending.
    const Bytes cipher = testing_oracle::mcryptCbc(key, iv, plain, false);
    const auto r = engine::decryptRijndael256Cbc(key32(key), key32(iv), cipher);
    EXPECT_EQ(r.error, CbcError::BadPadding);
    // No part of the decrypted text may come out along with the error.
    EXPECT_TRUE(r.bytes.empty());
  }
}

}  // namespace
