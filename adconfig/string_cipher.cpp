/*
 * Encrypts and decrypts self-contained texts: salt and IV travel in front of the cipher text, so
 * the pass phrase is all a reader must supply. Decrypt checks the layout, derives the key from the
 * salt it finds, deciphers, then tests the result, naming the first stage that fails. Encrypt
 * builds the same layout in the same order, so the sizes and iteration count must change on both
 * sides together.
 */
#include "adconfig/string_cipher.hpp"

#include <cstdint>
#include <span>
#include <vector>

#include "platform/crypto/base64.hpp"
#include "platform/crypto/key_derivation.hpp"
#include "platform/crypto/rijndael256.hpp"

namespace {

constexpr std::size_t kSaltBytes = 32;
constexpr std::size_t kIvBytes = 32;
constexpr std::size_t kKeyBytes = StringCipher::Keysize / 8;
// The fixed-size spans below rely on these sizes; a mismatch with the engine's cipher stops the
// build.
static_assert(kKeyBytes == engine::Rijndael256::kKeyBytes && kIvBytes == engine::Rijndael256::kBlockBytes);

using Bytes = std::vector<std::uint8_t>;

// The lead byte sets the sequence length and the smallest value allowed for it. E2 82 AC starts at
// 2, grows to 0x82, then 0x20AC, which is above 0x800 and passes; C0 80 gives 0, below 0x80, and
// fails as overlong.
bool isUtf8(std::span<const std::uint8_t> s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const std::uint8_t c = s[i];
    std::size_t extra;
    std::uint32_t low;  // smallest code point this length may carry
    std::uint32_t cp;
    if (c < 0x80) { ++i; continue; }
    if ((c & 0xe0) == 0xc0) { extra = 1; low = 0x80; cp = c & 0x1f; }
    else if ((c & 0xf0) == 0xe0) { extra = 2; low = 0x800; cp = c & 0x0f; }
    else if ((c & 0xf8) == 0xf0) { extra = 3; low = 0x10000; cp = c & 0x07; }
    else return false;
    // The remainder counts the lead byte too, so it must exceed extra: two bytes left cannot hold
    // a three-byte sequence.
    if (s.size() - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((s[i + k] & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (s[i + k] & 0x3f);
    }
    if (cp < low || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    i += extra + 1;
  }
  return true;
}

// Wipes the derived key when it goes out of scope, on early returns as well. span() requires bytes
// to hold at least kKeyBytes.
struct Key {
  Bytes bytes;
  ~Key() { engine::wipeSecret(bytes); }
  std::span<const std::uint8_t, kKeyBytes> span() const { return std::span<const std::uint8_t, kKeyBytes>(bytes.data(), kKeyBytes); }
};

Key deriveKey(std::string_view passPhrase, std::span<const std::uint8_t> salt) {
  return {engine::pbkdf2HmacSha1(passPhrase, salt, StringCipher::DerivationIterations, kKeyBytes)};
}

}  // namespace

bool isWellFormedUtf8(std::string_view text) {
  return isUtf8(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

const char* describeDecipherFault(DecipherFault fault) {
  switch (fault) {
    case DecipherFault::None: return "deciphers";
    case DecipherFault::NotBase64: return "is not Base64 text";
    case DecipherFault::ShorterThanSaltAndIv: return "is shorter than its 32-byte salt and 32-byte IV";
    case DecipherFault::NotWholeBlocks: return "has cipher text that is not whole 32-byte blocks";
    case DecipherFault::BadPadding: return "does not decipher (bad padding): wrong pass phrase or damaged text";
    case DecipherFault::NotUtf8: return "deciphers to text that is not UTF-8: wrong pass phrase or damaged text";
  }
  return "cannot be deciphered";
}

StringCipher::Deciphered StringCipher::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
  const std::optional<Bytes> all = engine::base64Decode(cipherText);
  if (!all) return {{}, DecipherFault::NotBase64};
  // Must come before the spans are cut, since taking 64 bytes from a shorter buffer is undefined.
  if (all->size() < kSaltBytes + kIvBytes) return {{}, DecipherFault::ShorterThanSaltAndIv};
  const std::span<const std::uint8_t> bytes(*all);
  const auto salt = bytes.first(kSaltBytes);
  const auto iv = bytes.subspan(kSaltBytes).first<kIvBytes>();
  const auto body = bytes.subspan(kSaltBytes + kIvBytes);
  // PKCS#7 adds padding even to empty text, so a body has at least one block; 96 bytes is the
  // shortest input that reaches the key derivation.
  if (body.empty() || body.size() % engine::Rijndael256::kBlockBytes != 0) return {{}, DecipherFault::NotWholeBlocks};

  const Key key = deriveKey(passPhrase, salt);
  engine::CbcResult plain = engine::decryptRijndael256Cbc(key.span(), iv, body);
  if (!plain.ok()) return {{}, DecipherFault::BadPadding};
  // A wrong key can leave valid padding by chance, so the text is tested as well.
  if (!isUtf8(plain.bytes)) return {{}, DecipherFault::NotUtf8};
  return {std::string(plain.bytes.begin(), plain.bytes.end()), DecipherFault::None};
}

std::optional<std::string> StringCipher::Encrypt(std::string_view plainText, std::string_view passPhrase) {
  Bytes out(kSaltBytes + kIvBytes);
  // One random fill serves both: bytes 0 to 31 are the salt and 32 to 63 the IV.
  if (!engine::secureRandomBytes(out)) return std::nullopt;
  const std::span<const std::uint8_t> head(out);
  const Key key = deriveKey(passPhrase, head.first(kSaltBytes));
  const std::span<const std::uint8_t> plain(reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size());
  const Bytes cipher = engine::encryptRijndael256Cbc(key.span(), head.subspan(kSaltBytes).first<kIvBytes>(), plain);
  // Growing out may reallocate it and leave head dangling, so head must not be used from here on.
  out.insert(out.end(), cipher.begin(), cipher.end());
  return engine::base64Encode(out);
}
