#include "platform/crypto/rijndael256.hpp"

#include <algorithm>

#include "platform/crypto/key_derivation.hpp"

namespace engine {
namespace {

// The state is 4 rows by 8 columns; byte (row r, column c) sits at r + 4c, the order in
// which bytes enter and leave the cipher (FIPS-197 section 3.4, with Nb = 8).
constexpr int kColumns = 8;
constexpr int kShift[4] = {0, 1, 3, 4};  // row offsets of ShiftRows for Nb = 8

using Table = std::array<std::uint8_t, 256>;

constexpr std::uint8_t xtime(std::uint8_t x) {
  return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00));
}

constexpr std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
  std::uint8_t product = 0;
  for (; b != 0; b >>= 1, a = xtime(a))
    if (b & 1) product ^= a;
  return product;
}

constexpr std::uint8_t rotateLeft(std::uint8_t x, int n) {
  return static_cast<std::uint8_t>((x << n) | (x >> (8 - n)));
}

// Walks the field by the generator 3 and its inverse together, so each step pairs p with
// 1/p, then applies the affine map.
constexpr Table makeSubstitution() {
  Table box{};
  std::uint8_t p = 1, q = 1;
  do {
    p = static_cast<std::uint8_t>(p ^ xtime(p));
    q ^= static_cast<std::uint8_t>(q << 1);
    q ^= static_cast<std::uint8_t>(q << 2);
    q ^= static_cast<std::uint8_t>(q << 4);
    if (q & 0x80) q ^= 0x09;
    box[p] = static_cast<std::uint8_t>(q ^ rotateLeft(q, 1) ^ rotateLeft(q, 2) ^ rotateLeft(q, 3) ^
                                       rotateLeft(q, 4) ^ 0x63);
  } while (p != 1);
  box[0] = 0x63;
  return box;
}

constexpr Table makeInverse(const Table& box) {
  Table inverse{};
  for (int i = 0; i < 256; ++i) inverse[box[i]] = static_cast<std::uint8_t>(i);
  return inverse;
}

constexpr Table kSubstitution = makeSubstitution();
constexpr Table kInverseSubstitution = makeInverse(kSubstitution);
static_assert(kSubstitution[0x01] == 0x7c && kSubstitution[0x53] == 0xed && kSubstitution[0xff] == 0x16);

using Block = Rijndael256::Block;

void addRoundKey(Block& state, const Block& key) {
  for (std::size_t i = 0; i < state.size(); ++i) state[i] ^= key[i];
}

void substitute(Block& state, const Table& table) {
  for (auto& b : state) b = table[b];
}

void shiftRows(Block& state, bool inverse) {
  const Block old = state;
  for (int r = 1; r < 4; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const int from = (c + kShift[r]) % kColumns;
      if (inverse)
        state[r + 4 * from] = old[r + 4 * c];
      else
        state[r + 4 * c] = old[r + 4 * from];
    }
}

// Each column times the fixed polynomial {03}x^3 + {01}x^2 + {01}x + {02}, or its inverse
// {0b}x^3 + {0d}x^2 + {09}x + {0e}.
void mixColumns(Block& state, bool inverse) {
  const std::uint8_t m[4] = {static_cast<std::uint8_t>(inverse ? 0x0e : 0x02),
                             static_cast<std::uint8_t>(inverse ? 0x0b : 0x03),
                             static_cast<std::uint8_t>(inverse ? 0x0d : 0x01),
                             static_cast<std::uint8_t>(inverse ? 0x09 : 0x01)};
  for (int c = 0; c < kColumns; ++c) {
    std::uint8_t* col = &state[4 * c];
    const std::uint8_t a[4] = {col[0], col[1], col[2], col[3]};
    for (int r = 0; r < 4; ++r)
      col[r] = multiply(a[r], m[0]) ^ multiply(a[(r + 1) % 4], m[1]) ^ multiply(a[(r + 2) % 4], m[2]) ^
               multiply(a[(r + 3) % 4], m[3]);
  }
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, kKeyBytes> key) {
  // Key expansion of FIPS-197 section 5.2 with Nk = 8: 8 * (14 + 1) words of 4 bytes.
  constexpr int kKeyWords = 8;
  constexpr int kWords = kColumns * (kRounds + 1);
  std::array<std::uint8_t, 4 * kWords> w{};
  std::copy(key.begin(), key.end(), w.begin());
  std::uint8_t roundConstant = 1;
  for (int i = kKeyWords; i < kWords; ++i) {
    std::uint8_t t[4] = {w[4 * (i - 1)], w[4 * (i - 1) + 1], w[4 * (i - 1) + 2], w[4 * (i - 1) + 3]};
    if (i % kKeyWords == 0) {
      const std::uint8_t first = t[0];
      t[0] = kSubstitution[t[1]] ^ roundConstant;
      t[1] = kSubstitution[t[2]];
      t[2] = kSubstitution[t[3]];
      t[3] = kSubstitution[first];
      roundConstant = xtime(roundConstant);
    } else if (i % kKeyWords == 4) {
      for (auto& b : t) b = kSubstitution[b];
    }
    for (int j = 0; j < 4; ++j) w[4 * i + j] = w[4 * (i - kKeyWords) + j] ^ t[j];
  }
  for (int round = 0; round <= kRounds; ++round)
    std::copy_n(w.begin() + round * kBlockBytes, kBlockBytes, roundKeys_[round].begin());
  wipeSecret(w);
}

Rijndael256::~Rijndael256() {
  for (auto& k : roundKeys_) wipeSecret(k);
}

Rijndael256::Block Rijndael256::encryptBlock(const Block& plain) const {
  Block state = plain;
  addRoundKey(state, roundKeys_[0]);
  for (int round = 1; round <= kRounds; ++round) {
    substitute(state, kSubstitution);
    shiftRows(state, false);
    if (round != kRounds) mixColumns(state, false);
    addRoundKey(state, roundKeys_[round]);
  }
  return state;
}

Rijndael256::Block Rijndael256::decryptBlock(const Block& cipher) const {
  Block state = cipher;
  addRoundKey(state, roundKeys_[kRounds]);
  for (int round = kRounds - 1; round >= 0; --round) {
    shiftRows(state, true);
    substitute(state, kInverseSubstitution);
    addRoundKey(state, roundKeys_[round]);
    if (round != 0) mixColumns(state, true);
  }
  return state;
}

}  // namespace engine
