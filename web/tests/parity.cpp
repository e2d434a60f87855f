// The browser build's stand-ins must answer as the desktop's libraries do: this prints
// base64, SHA-256, PBKDF2 and float parsing results; scripts/web smoke builds it natively
// (OpenSSL, libstdc++) and for the web (nettle, platform/web/include), and compares.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "platform/crypto/base64.hpp"
#include "platform/crypto/key_derivation.hpp"
#include "platform/crypto/sha256.hpp"

namespace {

void base64Cases() {
  // Canonical, non-canonical padding bits, misplaced padding, blanks, foreign symbols.
  for (const char* text : {"", "=", "==", "A===", "QQ==", "QQ=", "QUI=", "QUJD", "Q Q = =", "QQ==QQ==", "QU=I",
                           "QUJ\n D", "Q!==", "////", "QR==", "QUJ=", "QUL=", "Q/==", "//9=", "ABC=", "+/+="}) {
    const auto bytes = engine::base64Decode(text);
    std::printf("decode [%s]:", text);
    if (!bytes) std::printf(" refused");
    else for (std::uint8_t b : *bytes) std::printf(" %02x", b);
    std::printf("\n");
  }
  // The fixed seed and the standard's exact definition of mt19937 give both builds the same bytes.
  // Lengths 0 to 63 cover each remainder of a division by 3, and so endings with no, one and two
  // padding signs.
  std::mt19937 random(7);
  for (int n = 0; n < 64; ++n) {
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    const std::string text = engine::base64Encode(bytes);
    std::printf("encode %d: %s %s\n", n, text.c_str(), engine::base64Decode(text) == bytes ? "round trip" : "differs");
  }
}

void hashCases() {
  for (const std::string& text : {std::string(), std::string("abc"), std::string(1000, 'x')})
    std::printf("sha256 of %zu bytes: %s\n", text.size(), engine::sha256Hex(text).c_str());
  // Reads the digest after "ab" and goes on feeding the same object, which shows whether hex()
  // leaves the running state intact. If it does, the second value equals the one printed for "abc"
  // above.
  engine::Sha256 sha;
  sha.update("ab");
  const std::string early = sha.hex();
  sha.update("c");
  std::printf("sha256 fed on: %s %s\n", early.c_str(), sha.hex().c_str());
  const std::string salt = "salt";  // RFC 6070
  for (int iterations : {1, 2, 4096}) {
    const auto key = engine::pbkdf2HmacSha1(
        "password", {reinterpret_cast<const std::uint8_t*>(salt.data()), salt.size()}, iterations, 20);
    std::printf("pbkdf2 %d:", iterations);
    for (std::uint8_t b : key) std::printf("%02x", b);
    std::printf("\n");
  }
}

// from_chars reports just two kinds of error, so what is neither success nor invalid_argument is
// result_out_of_range.
const char* outcome(std::errc ec) {
  return ec == std::errc() ? "ok" : ec == std::errc::invalid_argument ? "invalid" : "out of range";
}

void floatCases() {
  for (const char* text : {"1.5", "-2", "+1", " 1", "1e5", "1e400", "-1e400", "1e-400", "inf", "-inf", "nan", "0x10",
                           "-0x1p3", "1.5abc", ".5", "5.", "", "-", "e5", "1,5", "3.4e38", "3.5e38", "infinity", "00.25"}) {
    // from_chars leaves its target untouched when no number is found, so a printed 42 shows that
    // nothing was written.
    double d = 42;
    float f = 42;
    // The offset taken from ptr tells how much was consumed: "1.5abc" stops after 3 characters and
    // "0x10" after 1, since the default format takes no hex prefix. 3.5e38 fits a double but is
    // beyond the float range, so the two results differ there.
    const auto rd = std::from_chars(text, text + std::strlen(text), d);
    const auto rf = std::from_chars(text, text + std::strlen(text), f);
    std::printf("from_chars [%s]: double %s %td %g, float %s %td %g\n", text, outcome(rd.ec), rd.ptr - text, d,
                outcome(rf.ec), rf.ptr - text, static_cast<double>(f));
  }
}

}  // namespace

int main() {
  base64Cases();
  hashCases();
  floatCases();
}
