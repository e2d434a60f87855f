// What a configuration document costs: its key derivation alone, the block cipher's
// speed, and deciphering, parsing and applying a whole document (the sample Local one).
// Run by hand: build/release/tests/bench_config

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "adconfig/ad_context.hpp"
#include "adconfig/agame_utils.hpp"
#include "adconfig/brisko_ads.hpp"
#include "adconfig/briskolocal.hpp"
#include "adconfig/string_cipher.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/crypto/key_derivation.hpp"
#include "platform/crypto/rijndael256.hpp"
#include "platform/net/http.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"

namespace {

// The source folder is compiled in, so the benchmark can be started from any working directory. A
// file that cannot be opened gives an empty string, not an error.
std::string sampleDocument() {
  std::ifstream in(std::string(RAILRUN_SOURCE_DIR) + "/assets/adconfig/local.xml", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void keyDerivation(benchmark::State& state) {
  // A fixed salt gives every iteration the same work, so runs can be compared.
  const std::array<std::uint8_t, 32> salt{7};
  const std::string pass = AGameUtils::Cipher_Passwords();
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::pbkdf2HmacSha1(pass, salt, StringCipher::DerivationIterations, 32));
}
BENCHMARK(keyDerivation)->Unit(benchmark::kMicrosecond);

void blockDecryption(benchmark::State& state) {
  const std::array<std::uint8_t, 32> key{1, 2, 3};
  const engine::Rijndael256 cipher(key);
  engine::Rijndael256::Block block{};
  for (auto _ : state) {
    // Each result is the input of the next call, so the decryptions form a chain and none can be
    // skipped or run ahead. The cipher object is built before the loop and its set-up is not
    // timed.
    block = cipher.decryptBlock(block);
    benchmark::DoNotOptimize(block);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * block.size()));
}
BENCHMARK(blockDecryption);

void decipherParseAndApply(benchmark::State& state) {
  engine::log().setEcho(false);
  engine::Services services;
  services.overrideReachability(false);
  const auto settings = engine::Settings::inMemory();
  engine::Random random{1};
  engine::HttpClient http{64 * 1024};
  // The ad layer is handed pointers to these locals, so they have to live until the loop is over.
  // The class state is reset at the end, while they still exist.
  bindAdLayer({&services, settings.get(), &random, &http, {}});
  const std::string pass = AGameUtils::Cipher_Passwords();
  // Enciphering happens once, outside the loop, so the time measured is that of reading a
  // document, not of making one.
  const std::string enciphered = StringCipher::Encrypt(sampleDocument(), pass).value_or("");
  for (auto _ : state) {
    // Set again on every pass, so that each one parses the text as the Local document whatever the
    // pass before left here.
    Briskolocal::xmltype = XML::Local;
    StringCipher::Deciphered plain = StringCipher::Decrypt(enciphered, pass);
    if (!plain.ok()) state.SkipWithError("the sample did not decipher");
    BriskoAds::temp_parsingxml(std::move(plain.text));
  }
  state.SetLabel(std::to_string(enciphered.size()) + " bytes enciphered");
  engine::resetClassState();
}
BENCHMARK(decipherParseAndApply)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
