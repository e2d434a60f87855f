// Deciphering outside text: the Base64 layer, lengths, padding and UTF-8 checks.

#include <cstddef>
#include <cstdint>
#include <string>

#include "adconfig/string_cipher.hpp"
#include "platform/crypto/base64.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  // Odd first byte: the bytes as they are (mostly not Base64); even: the bytes Base64'd, to
  // reach the cipher, the padding check and the UTF-8 check.
  const std::string text = (data[0] & 1) ? std::string(rest)
                                         : engine::base64Encode({data + 1, size - 1});
  const StringCipher::Deciphered plain = StringCipher::Decrypt(text, "Fuzz0123456789ab");
  if (plain.ok() != (plain.fault == DecipherFault::None) || (!plain.ok() && !plain.text.empty())) __builtin_trap();
  return 0;
}
