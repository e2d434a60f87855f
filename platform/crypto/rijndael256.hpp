#pragma once
// Rijndael with a 256-bit block and a 256-bit key (Nb = Nk = 8, 14 rounds), and CBC
// mode with PKCS#7 padding over it. This is not AES: AES fixes the block at 128 bits,
// and no maintained library offers the wider block that our documents use.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Rijndael256 {
 public:
  static constexpr std::size_t kBlockBytes = 32;
  static constexpr std::size_t kKeyBytes = 32;
  using Block = std::array<std::uint8_t, kBlockBytes>;

  explicit Rijndael256(std::span<const std::uint8_t, kKeyBytes> key);
  ~Rijndael256();  // wipes the round keys
  Rijndael256(const Rijndael256&) = delete;
  Rijndael256& operator=(const Rijndael256&) = delete;

  Block encryptBlock(const Block& plain) const;
  Block decryptBlock(const Block& cipher) const;

 private:
  static constexpr int kRounds = 14;
  // One 32-bit word per column, row 0 in the low byte. The decryption keys of the
  // middle rounds carry the inverse column mix, so both directions run on tables.
  using RoundKey = std::array<std::uint32_t, kBlockBytes / 4>;
  std::array<RoundKey, kRounds + 1> encryptKeys_;
  std::array<RoundKey, kRounds + 1> decryptKeys_;
};

enum class CbcError { None, NotWholeBlocks, BadPadding };

struct CbcResult {
  std::vector<std::uint8_t> bytes;
  CbcError error = CbcError::None;
  bool ok() const { return error == CbcError::None; }
};

// PKCS#7-pads plain to whole blocks (a full block of padding when already whole) and
// chains from iv.
std::vector<std::uint8_t> encryptRijndael256Cbc(std::span<const std::uint8_t, Rijndael256::kKeyBytes> key,
                                                std::span<const std::uint8_t, Rijndael256::kBlockBytes> iv,
                                                std::span<const std::uint8_t> plain);
// The inverse. Cipher text that is empty or not whole blocks, or whose last block does
// not end in valid PKCS#7 padding, is an error (the bytes are then empty).
CbcResult decryptRijndael256Cbc(std::span<const std::uint8_t, Rijndael256::kKeyBytes> key,
                                std::span<const std::uint8_t, Rijndael256::kBlockBytes> iv,
                                std::span<const std::uint8_t> cipher);

}  // namespace engine
