#pragma once
// The cipher of the configuration files. A file is Base64 of salt (32 bytes) + IV
// (32 bytes) + cipher text; the key is 32 bytes of PBKDF2-HMAC-SHA1 over the pass phrase
// and the salt with 1000 iterations; the cipher is Rijndael with a 256-bit block in CBC
// mode with PKCS#7 padding; the plain text is UTF-8.

#include <optional>
#include <string>
#include <string_view>

enum class DecipherFault { None, NotBase64, ShorterThanSaltAndIv, NotWholeBlocks, BadPadding, NotUtf8 };

// One line saying what was wrong, e.g. "is not Base64 text".
const char* describeDecipherFault(DecipherFault fault);

// Well-formed UTF-8: no stray or missing continuation bytes, overlong forms,
// surrogates, or code points past U+10FFFF.
bool isWellFormedUtf8(std::string_view text);

class StringCipher {
 public:
  static constexpr int Keysize = 256;  // bits, of the key and of the block
  static constexpr int DerivationIterations = 1000;

  struct Deciphered {
    std::string text;  // empty unless ok()
    DecipherFault fault = DecipherFault::None;
    bool ok() const { return fault == DecipherFault::None; }
  };

  static Deciphered Decrypt(std::string_view cipherText, std::string_view passPhrase);
  // A fresh salt and IV per call; nothing only if the system's random source failed.
  static std::optional<std::string> Encrypt(std::string_view plainText, std::string_view passPhrase);
};
