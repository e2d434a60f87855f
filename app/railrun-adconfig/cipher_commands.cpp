/*
 * Pipes standard input through StringCipher to standard output in either direction, and holds the
 * error, input, output and pass-phrase helpers that the commands share. The whole input is read
 * and converted before anything is written, so bad input leaves standard output empty.
 */
#include <iostream>
#include <sstream>

#include "adconfig/agame_utils.hpp"
#include "adconfig/string_cipher.hpp"
#include "platform/core/bounded_read.hpp"
#include "app/railrun-adconfig/tool.hpp"

namespace adconfig_tool {
namespace {

constexpr std::size_t kPassFileLimit = 64 * 1024;

}  // namespace

int fail(const std::string& message) {
  std::cerr << "railrun-adconfig: " << message << '\n';
  return 1;
}

std::optional<std::string> readStandardInput() {
  std::string error;
  auto text = engine::readBounded(0, kInputLimit, error);
  if (!text) fail("standard input " + error);
  return text;
}

bool writeStandardOutput(const std::string& text) {
  std::cout << text;
  // Buffered text may reach the device only here, so the stream is tested after the flush; before
  // it, a full device could go unnoticed.
  std::cout.flush();
  if (std::cout) return true;
  fail("cannot write the output (is the device full?)");
  return false;
}

std::string passPhrase(const PassSource& pass) {
  if (pass.passFile.empty()) return AGameUtils::Cipher_Passwords();
  std::string error;
  const auto text = engine::readFileBounded(pass.passFile, kPassFileLimit, error);
  // A failed read becomes an empty stream, so the test below handles an unreadable file and an
  // empty one together.
  std::istringstream in(text.value_or(""));
  std::string line;
  if (!text || !std::getline(in, line)) {
    fail("cannot read a pass phrase from " + pass.passFile + (text ? "" : ": it " + error));
    return "";
  }
  // getline leaves the carriage return of a CRLF file in place, and it would become part of the
  // phrase.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Only reports; the empty line is still returned, and callers take an empty phrase as failure.
  if (line.empty()) fail("the pass-phrase file " + pass.passFile + " starts with an empty line");
  return line;
}

int encrypt(const PassSource& pass) {
  const auto input = readStandardInput();
  if (!input) return 1;
  const std::string& text = *input;
  if (!isWellFormedUtf8(text)) return fail("input is not UTF-8 text");
  const std::string phrase = passPhrase(pass);
  if (phrase.empty()) return 1;
  const auto enciphered = StringCipher::Encrypt(text, phrase);
  if (!enciphered) return fail("the system's random source failed");
  // The Base64 text gets a closing newline, whereas decrypt adds none, so its output is exactly
  // the deciphered text.
  return writeStandardOutput(*enciphered + '\n') ? 0 : 1;
}

int decrypt(const PassSource& pass) {
  const auto input = readStandardInput();
  if (!input) return 1;
  const std::string& text = *input;
  const std::string phrase = passPhrase(pass);
  if (phrase.empty()) return 1;
  const StringCipher::Deciphered plain = StringCipher::Decrypt(text, phrase);
  if (!plain.ok()) return fail(std::string("input ") + describeDecipherFault(plain.fault));
  return writeStandardOutput(plain.text) ? 0 : 1;
}

}  // namespace adconfig_tool
