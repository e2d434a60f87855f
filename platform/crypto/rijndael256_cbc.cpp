/*
 * Encrypts and decrypts byte runs in CBC mode with PKCS#7 padding over the block cipher.
 * Encryption pads a copy of the plain text and overwrites it block by block, each cipher block
 * feeding into the next. Decryption writes to a separate buffer, then checks the padding and cuts
 * it off. The iv plays the previous block for the first one, so both directions need the same key
 * and iv.
 */
#include <algorithm>

#include "platform/crypto/key_derivation.hpp"
#include "platform/crypto/rijndael256.hpp"

namespace engine {
namespace {

constexpr std::size_t kBlock = Rijndael256::kBlockBytes;

void xorInto(Rijndael256::Block& block, const std::uint8_t* other) {
  for (std::size_t i = 0; i < kBlock; ++i) block[i] ^= other[i];
}

}  // namespace

std::vector<std::uint8_t> encryptRijndael256Cbc(std::span<const std::uint8_t, Rijndael256::kKeyBytes> key,
                                                std::span<const std::uint8_t, Rijndael256::kBlockBytes> iv,
                                                std::span<const std::uint8_t> plain) {
  const Rijndael256 cipher(key);
  // Between 1 and 32: 33 bytes get 31 more, while 32 bytes, or none, get a full 32.
  const std::size_t padding = kBlock - plain.size() % kBlock;
  std::vector<std::uint8_t> out(plain.begin(), plain.end());
  out.insert(out.end(), padding, static_cast<std::uint8_t>(padding));

  Rijndael256::Block chain;
  std::copy(iv.begin(), iv.end(), chain.begin());
  for (std::size_t at = 0; at < out.size(); at += kBlock) {
    xorInto(chain, &out[at]);
    chain = cipher.encryptBlock(chain);
    std::copy(chain.begin(), chain.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return out;
}

CbcResult decryptRijndael256Cbc(std::span<const std::uint8_t, Rijndael256::kKeyBytes> key,
                                std::span<const std::uint8_t, Rijndael256::kBlockBytes> iv,
                                std::span<const std::uint8_t> cipherText) {
  if (cipherText.empty() || cipherText.size() % kBlock != 0) return {{}, CbcError::NotWholeBlocks};
  const Rijndael256 cipher(key);
  std::vector<std::uint8_t> out(cipherText.size());
  // Points into the caller's iv, then into cipherText, which stays unchanged because the output
  // has its own buffer.
  const std::uint8_t* previous = iv.data();
  for (std::size_t at = 0; at < cipherText.size(); at += kBlock) {
    Rijndael256::Block block;
    std::copy_n(cipherText.begin() + static_cast<std::ptrdiff_t>(at), kBlock, block.begin());
    block = cipher.decryptBlock(block);
    xorInto(block, previous);
    std::copy(block.begin(), block.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
    previous = &cipherText[at];
  }

  const std::size_t padding = out.back();
  // The range test comes first: out holds at least 32 bytes, so the iterator below cannot start
  // before its beginning.
  const bool padded = padding >= 1 && padding <= kBlock &&
                      std::all_of(out.end() - static_cast<std::ptrdiff_t>(padding), out.end(),
                                  [&](std::uint8_t b) { return b == padding; });
  if (!padded) {
    wipeSecret(out);
    return {{}, CbcError::BadPadding};
  }
  out.resize(out.size() - padding);
  return {std::move(out), CbcError::None};
}

}  // namespace engine
