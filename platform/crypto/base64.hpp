#pragma once
// Base64 with the standard alphabet and '=' padding (RFC 4648), over OpenSSL.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line, no breaks.
std::string base64Encode(std::span<const std::uint8_t> bytes);
// The decoded bytes, or nothing when text is not Base64: a character outside the
// alphabet, a length that is not a multiple of 4, or misplaced padding. Blanks and
// line breaks anywhere are skipped.
std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text);

}  // namespace engine
