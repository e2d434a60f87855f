#pragma once
// Key derivation and random bytes from OpenSSL.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// PBKDF2 with HMAC-SHA1 (RFC 2898) over the pass phrase's bytes as given: keyBytes
// bytes. iterations must be at least 1; OpenSSL failing otherwise (out of memory)
// stops the program with a log line.
std::vector<std::uint8_t> pbkdf2HmacSha1(std::string_view passPhrase, std::span<const std::uint8_t> salt,
                                         int iterations, std::size_t keyBytes);

// Fills out from the operating system's cryptographic source; false if it failed.
bool secureRandomBytes(std::span<std::uint8_t> out);

// Overwrites memory that held a secret, in a way the optimiser keeps.
void wipeSecret(std::span<std::uint8_t> secret);

}  // namespace engine
