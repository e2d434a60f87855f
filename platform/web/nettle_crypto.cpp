// SHA-256, PBKDF2-HMAC-SHA1 and random bytes for the browser build, over nettle (the
// desktop's are over OpenSSL, whose libcrypto would add about 1.35 MB to the page).

#include <nettle/pbkdf2.h>
#include <nettle/sha2.h>

#include <string.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/crypto/key_derivation.hpp"
#include "platform/crypto/sha256.hpp"

namespace engine {

struct Sha256::Context {
  Context() { sha256_init(&state); }
  sha256_ctx state;
};

Sha256::Sha256() : context_(std::make_unique<Context>()) {}
Sha256::~Sha256() = default;

void Sha256::update(std::string_view bytes) {
  sha256_update(&context_->state, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
}

std::string Sha256::hex() const {
  // Finishing resets nettle's state, so finish a copy.
  sha256_ctx copy = context_->state;
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&copy, sizeof digest, digest);
  std::string out;
  for (std::uint8_t byte : digest) out += fmt::format("{:02x}", byte);
  return out;
}

std::string sha256Hex(std::string_view bytes) {
  Sha256 sha;
  sha.update(bytes);
  return sha.hex();
}

std::vector<std::uint8_t> pbkdf2HmacSha1(std::string_view passPhrase, std::span<const std::uint8_t> salt,
                                         int iterations, std::size_t keyBytes) {
  std::vector<std::uint8_t> key(keyBytes);
  pbkdf2_hmac_sha1(passPhrase.size(), reinterpret_cast<const std::uint8_t*>(passPhrase.data()),
                   static_cast<unsigned>(iterations), salt.size(), salt.data(), keyBytes, key.data());
  return key;
}

// The browser's crypto.getRandomValues, 256 bytes at most a call.
bool secureRandomBytes(std::span<std::uint8_t> out) {
  for (std::size_t done = 0; done < out.size();) {
    const std::size_t n = std::min<std::size_t>(256, out.size() - done);
    if (getentropy(out.data() + done, n) != 0) return false;
    done += n;
  }
  return true;
}

void wipeSecret(std::span<std::uint8_t> secret) { explicit_bzero(secret.data(), secret.size()); }

}  // namespace engine
