#pragma once
// libmcrypt's "rijndael-256" as a test-only oracle: raw CBC over whole blocks.

#include <mcrypt.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace testing_oracle {

// Encrypts (or decrypts) whole 32-byte blocks in CBC mode with a 32-byte key and IV.
inline std::vector<std::uint8_t> mcryptCbc(std::vector<std::uint8_t> key, std::vector<std::uint8_t> iv,
                                           std::vector<std::uint8_t> data, bool decrypt) {
  MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
  if (td == MCRYPT_FAILED) throw std::runtime_error("mcrypt: no rijndael-256");
  if (mcrypt_generic_init(td, key.data(), static_cast<int>(key.size()), iv.data()) < 0)
    throw std::runtime_error("mcrypt: init failed");
  const int rc = decrypt ? mdecrypt_generic(td, data.data(), static_cast<int>(data.size()))
                         : mcrypt_generic(td, data.data(), static_cast<int>(data.size()));
  mcrypt_generic_deinit(td);
  mcrypt_module_close(td);
  if (rc != 0) throw std::runtime_error("mcrypt: cipher failed");
  return data;
}

inline std::vector<std::uint8_t> pkcs7Pad(std::vector<std::uint8_t> plain) {
  const std::size_t padding = 32 - plain.size() % 32;
  plain.insert(plain.end(), padding, static_cast<std::uint8_t>(padding));
  return plain;
}

}  // namespace testing_oracle
