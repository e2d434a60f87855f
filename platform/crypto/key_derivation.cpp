/*
 * Wraps OpenSSL's key derivation, random source and memory wiping behind spans and vectors.
 */
#include "platform/crypto/key_derivation.hpp"

#include <cstdlib>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/core/log.hpp"

namespace engine {

std::vector<std::uint8_t> pbkdf2HmacSha1(std::string_view passPhrase, std::span<const std::uint8_t> salt,
                                         int iterations, std::size_t keyBytes) {
  std::vector<std::uint8_t> key(keyBytes);
  const int ok = PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                                        static_cast<int>(salt.size()), iterations, static_cast<int>(keyBytes),
                                        key.data());
  // Going on would hand the caller a key that was not derived, so failure ends the program.
  if (ok != 1) {
    log().error("PBKDF2 failed in OpenSSL");
    std::abort();
  }
  return key;
}

// On false the contents of out must not be used; an empty span succeeds without asking OpenSSL.
bool secureRandomBytes(std::span<std::uint8_t> out) {
  if (out.empty()) return true;
  return RAND_bytes(out.data(), static_cast<int>(out.size())) == 1;
}

void wipeSecret(std::span<std::uint8_t> secret) { OPENSSL_cleanse(secret.data(), secret.size()); }

}  // namespace engine
