/*
 * Turns bytes into Base64 text and back, through nettle in the browser build and OpenSSL
 * elsewhere. Decoding strips blanks and checks length, padding and alphabet itself before the
 * library runs, so both builds apply the same shape rules. Each function sizes its buffer first,
 * since the libraries write through raw pointers.
 */
#include "platform/crypto/base64.hpp"

#ifdef __EMSCRIPTEN__
#include <nettle/base64.h>  // the browser build's crypto library
#else
#include <openssl/evp.h>
#endif

namespace engine {
namespace {

bool isBase64Symbol(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string base64Encode(std::span<const std::uint8_t> bytes) {
  // Four symbols for each started group of three bytes: 4 bytes make (4 + 2) / 3 = 2 groups, so 8
  // symbols.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  if (bytes.empty()) return out;
#ifdef __EMSCRIPTEN__
  base64_encode_raw(out.data(), bytes.size(), bytes.data());
#else
  // EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                      static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
#endif
  return out;
}

std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text) {
  std::string packed;
  packed.reserve(text.size());
  for (char c : text)
    if (!isBlank(c)) packed.push_back(c);
  if (packed.size() % 4 != 0) return std::nullopt;

  // OpenSSL's decoder is lenient about '=' inside the text; check the shape first.
  std::size_t padding = 0;
  while (padding < packed.size() && packed[packed.size() - 1 - padding] == '=') ++padding;
  // Three '=' would leave one symbol, 6 bits, too few for a byte.
  if (padding > 2) return std::nullopt;
  for (std::size_t i = 0; i + padding < packed.size(); ++i)
    if (!isBase64Symbol(packed[i])) return std::nullopt;

  std::vector<std::uint8_t> out(packed.size() / 4 * 3);
  // Empty or all-blank text is valid and gives no bytes.
  if (packed.empty()) return out;
#ifdef __EMSCRIPTEN__
  // OpenSSL ignores the unused bits before the padding; nettle refuses them unless zero.
  if (padding > 0) {
    constexpr std::string_view kSymbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    char& last = packed[packed.size() - padding - 1];
    // One '=' leaves 4 data bits in the last symbol, two leave 2: in "QR==", R is 17, and 17 &
    // 0x30 = 16 makes it Q.
    last = kSymbols[kSymbols.find(last) & (padding == 1 ? 0x3C : 0x30)];
  }
  base64_decode_ctx decoder;
  base64_decode_init(&decoder);
  std::size_t written = out.size();
  if (!base64_decode_update(&decoder, &written, out.data(), packed.size(), packed.data()) ||
      !base64_decode_final(&decoder))
    return std::nullopt;
  out.resize(written);
#else
  const int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(packed.data()),
                                      static_cast<int>(packed.size()));
  if (written < 0) return std::nullopt;
  out.resize(static_cast<std::size_t>(written) - padding);  // the block decoder counts padding as zero bytes
#endif
  return out;
}

}  // namespace engine
