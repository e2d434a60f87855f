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

// Round tables: entry x of kEncrypt[r] is the column that the byte S(x) in row r adds
// after MixColumns, packed row 0 in the low byte; kDecrypt likewise for S⁻¹ and the
// inverse mix. kEncrypt[r] is kEncrypt[0] rotated by r rows.
using WordTable = std::array<std::uint32_t, 256>;
using WordTables = std::array<WordTable, 4>;

constexpr std::uint32_t pack(std::uint8_t r0, std::uint8_t r1, std::uint8_t r2, std::uint8_t r3) {
  return static_cast<std::uint32_t>(r0) | static_cast<std::uint32_t>(r1) << 8 | static_cast<std::uint32_t>(r2) << 16 |
         static_cast<std::uint32_t>(r3) << 24;
}

constexpr std::uint32_t rotateRows(std::uint32_t w, int rows) {
  return rows == 0 ? w : (w << (8 * rows)) | (w >> (32 - 8 * rows));
}

// m: the column's coefficients of row 0's byte for output rows 0..3.
constexpr WordTables makeTables(const Table& box, const std::array<std::uint8_t, 4>& m) {
  WordTables t{};
  for (int x = 0; x < 256; ++x) {
    const std::uint8_t s = box[x];
    const std::uint32_t w = pack(multiply(s, m[0]), multiply(s, m[1]), multiply(s, m[2]), multiply(s, m[3]));
    for (int r = 0; r < 4; ++r) t[r][x] = rotateRows(w, r);
  }
  return t;
}

// MixColumns multiplies by {03}x^3 + {01}x^2 + {01}x + {02}, its inverse by
// {0b}x^3 + {0d}x^2 + {09}x + {0e}.
constexpr WordTables kEncrypt = makeTables(kSubstitution, {0x02, 0x01, 0x01, 0x03});
constexpr WordTables kDecrypt = makeTables(kInverseSubstitution, {0x0e, 0x09, 0x0d, 0x0b});
// The inverse mix alone, for the decryption keys.
constexpr Table makeIdentity() {
  Table t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<std::uint8_t>(i);
  return t;
}
constexpr WordTables kInverseMix = makeTables(makeIdentity(), {0x0e, 0x09, 0x0d, 0x0b});

constexpr std::uint8_t byteOf(std::uint32_t w, int row) { return static_cast<std::uint8_t>(w >> (8 * row)); }

using Block = Rijndael256::Block;
using Columns = std::array<std::uint32_t, kColumns>;

Columns load(const Block& b) {
  Columns c{};
  for (int i = 0; i < kColumns; ++i) c[i] = pack(b[4 * i], b[4 * i + 1], b[4 * i + 2], b[4 * i + 3]);
  return c;
}

Block store(const Columns& c) {
  Block b{};
  for (int i = 0; i < kColumns; ++i)
    for (int r = 0; r < 4; ++r) b[4 * i + r] = byteOf(c[i], r);
  return b;
}

// Row r of column c comes from column c + kShift[r] encrypting (ShiftRows), c - kShift[r]
// decrypting.
template <bool kInverse>
constexpr int source(int c, int r) {
  return kInverse ? (c - kShift[r] + kColumns) % kColumns : (c + kShift[r]) % kColumns;
}

template <bool kInverse, class Key>
Columns round(const Columns& s, const WordTables& t, const Key& key) {
  Columns out{};
#pragma GCC unroll 8  // the column sources become constants
  for (int c = 0; c < kColumns; ++c)
    out[c] = t[0][byteOf(s[source<kInverse>(c, 0)], 0)] ^ t[1][byteOf(s[source<kInverse>(c, 1)], 1)] ^
             t[2][byteOf(s[source<kInverse>(c, 2)], 2)] ^ t[3][byteOf(s[source<kInverse>(c, 3)], 3)] ^ key[c];
  return out;
}

// The last round: substitution and row shift without the column mix.
template <bool kInverse, class Key>
Columns lastRound(const Columns& s, const Table& box, const Key& key) {
  Columns out{};
#pragma GCC unroll 8
  for (int c = 0; c < kColumns; ++c)
    out[c] = pack(box[byteOf(s[source<kInverse>(c, 0)], 0)], box[byteOf(s[source<kInverse>(c, 1)], 1)],
                  box[byteOf(s[source<kInverse>(c, 2)], 2)], box[byteOf(s[source<kInverse>(c, 3)], 3)]) ^
             key[c];
  return out;
}

template <class Key>
Columns xorKey(Columns s, const Key& key) {
  for (int c = 0; c < kColumns; ++c) s[c] ^= key[c];
  return s;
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
  for (int r = 0; r <= kRounds; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const std::size_t at = static_cast<std::size_t>(r * kBlockBytes + 4 * c);
      encryptKeys_[r][c] = pack(w[at], w[at + 1], w[at + 2], w[at + 3]);
    }
  wipeSecret(w);
  // The inverse mix is linear, so it moves from the state onto the middle rounds' keys.
  for (int r = 0; r <= kRounds; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const std::uint32_t k = encryptKeys_[r][c];
      decryptKeys_[r][c] = r == 0 || r == kRounds ? k
                                                  : kInverseMix[0][byteOf(k, 0)] ^ kInverseMix[1][byteOf(k, 1)] ^
                                                        kInverseMix[2][byteOf(k, 2)] ^ kInverseMix[3][byteOf(k, 3)];
    }
}

Rijndael256::~Rijndael256() {
  for (auto* keys : {&encryptKeys_, &decryptKeys_})
    wipeSecret({reinterpret_cast<std::uint8_t*>(keys->data()), sizeof(*keys)});
}

Rijndael256::Block Rijndael256::encryptBlock(const Block& plain) const {
  Columns state = xorKey(load(plain), encryptKeys_[0]);
  for (int r = 1; r < kRounds; ++r) state = round<false>(state, kEncrypt, encryptKeys_[r]);
  return store(lastRound<false>(state, kSubstitution, encryptKeys_[kRounds]));
}

Rijndael256::Block Rijndael256::decryptBlock(const Block& cipher) const {
  Columns state = xorKey(load(cipher), decryptKeys_[kRounds]);
  for (int r = kRounds - 1; r > 0; --r) state = round<true>(state, kDecrypt, decryptKeys_[r]);
  return store(lastRound<true>(state, kInverseSubstitution, decryptKeys_[0]));
}

}  // namespace engine
