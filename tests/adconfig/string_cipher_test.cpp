/*
 * Checks StringCipher against files made by other libraries, against its own output and against
 * damaged input. A file is the Base64 text of a 32-byte salt, a 32-byte IV and ciphertext in
 * 32-byte blocks, and oracleFile builds that layout without calling StringCipher. Decrypt reports
 * a fault next to the text, and the fault cases expect the text to be empty.
 */
#include "adconfig/string_cipher.hpp"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include "platform/crypto/base64.hpp"
#include "tests/platform/crypto/mcrypt_oracle.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr const char* kPass = "Ab3dEf6hIj9kLm2n";

// A file made independently: OpenSSL's PBKDF2 and libmcrypt's cipher.
std::string oracleFile(const Bytes& plain, const std::string& pass, bool pad = true) {
  Bytes salt(32), iv(32), key(32);
  for (int i = 0; i < 32; ++i) {
    // Fixed bytes keep a failure repeatable. The salt runs from 1 to 218 and the IV from 255 down
    // to 224, so neither overflows a byte and swapping the two would show.
    salt[i] = static_cast<std::uint8_t>(i * 7 + 1);
    iv[i] = static_cast<std::uint8_t>(255 - i);
  }
  PKCS5_PBKDF2_HMAC_SHA1(pass.data(), static_cast<int>(pass.size()), salt.data(), 32, 1000, 32, key.data());
  // Without padding the plaintext must fill whole 32-byte blocks by itself. The 32 'A's of the
  // fault test do, and their last byte, 65, is too large to be a padding length.
  const Bytes cipher = testing_oracle::mcryptCbc(key, iv, pad ? testing_oracle::pkcs7Pad(plain) : plain, false);
  Bytes all = salt;
  all.insert(all.end(), iv.begin(), iv.end());
  all.insert(all.end(), cipher.begin(), cipher.end());
  return engine::base64Encode(all);
}

Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }

TEST(StringCipher, DecryptsAFileMadeWithTheOracle) {
  const std::string text = "<Root><IDs AdmobBanner=\"ca-app-pub-0000000000000000/0000000000\" Name=\"Über\"/></Root>";
  const auto plain = StringCipher::Decrypt(oracleFile(bytesOf(text), kPass), kPass);
  ASSERT_TRUE(plain.ok()) << describeDecipherFault(plain.fault);
  EXPECT_EQ(plain.text, text);
}

TEST(StringCipher, EncryptIsTheInverseWithFreshSaltAndIv) {
  for (std::string text : {std::string(), std::string("x"), std::string(1000, 'y')}) {
    const auto a = StringCipher::Encrypt(text, kPass);
    const auto b = StringCipher::Encrypt(text, kPass);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    const auto back = StringCipher::Decrypt(*a, kPass);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.text, text);
    // Padding adds at least one byte, so empty text still takes a block: lengths 0 and 1 give 64 +
    // 32 = 96 bytes, and 1000 gives 64 + 32 * 32 = 1088.
    EXPECT_EQ(engine::base64Decode(*a)->size(), 64 + (text.size() / 32 + 1) * 32);
  }
}

TEST(StringCipher, EachFaultIsNamed) {
  const std::string good = *StringCipher::Encrypt("<Root/>", kPass);
  Bytes invalidUtf8 = {0x3c, 0xc3, 0x28, 0x3e};  // a lead byte with no continuation
  // The lengths sit at the edges: 63 bytes is one short of salt and IV, 64 leaves no ciphertext at
  // all, and 97 leaves one byte more than a block.
  const struct { std::string text; const char* pass; DecipherFault fault; } cases[] = {
      {"not base64!", kPass, DecipherFault::NotBase64},
      {engine::base64Encode(Bytes(63, 1)), kPass, DecipherFault::ShorterThanSaltAndIv},
      {engine::base64Encode(Bytes(64, 1)), kPass, DecipherFault::NotWholeBlocks},
      {engine::base64Encode(Bytes(64 + 33, 1)), kPass, DecipherFault::NotWholeBlocks},
      {oracleFile(bytesOf(std::string(32, 'A')), kPass, false), kPass, DecipherFault::BadPadding},
      {oracleFile(invalidUtf8, kPass), kPass, DecipherFault::NotUtf8},
      {oracleFile(bytesOf("\xed\xa0\x80"), kPass), kPass, DecipherFault::NotUtf8},  // a surrogate
      {oracleFile(bytesOf("\xc0\xaf"), kPass), kPass, DecipherFault::NotUtf8},      // overlong
  };
  for (const auto& c : cases) {
    const auto r = StringCipher::Decrypt(c.text, c.pass);
    EXPECT_EQ(r.fault, c.fault) << c.text;
    EXPECT_TRUE(r.text.empty());
  }
  // A wrong pass phrase shows as bad padding (or, rarely, as text that is not UTF-8).
  const auto wrong = StringCipher::Decrypt(good, "WrongPass1234567");
  EXPECT_FALSE(wrong.ok());
}

}  // namespace
