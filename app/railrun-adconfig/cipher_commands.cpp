#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "adconfig/agame_utils.hpp"
#include "adconfig/string_cipher.hpp"
#include "app/railrun-adconfig/tool.hpp"

namespace adconfig_tool {

int fail(const std::string& message) {
  std::cerr << "railrun-adconfig: " << message << '\n';
  return 1;
}

std::string readStandardInput() {
  std::ostringstream all;
  all << std::cin.rdbuf();
  return all.str();
}

std::string passPhrase(const PassSource& pass) {
  if (pass.passFile.empty()) return AGameUtils::Cipher_Passwords();
  std::ifstream in(pass.passFile);
  std::string line;
  if (!in || !std::getline(in, line)) {
    fail("cannot read a pass phrase from " + pass.passFile);
    return "";
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) fail("the pass-phrase file " + pass.passFile + " starts with an empty line");
  return line;
}

int encrypt(const PassSource& pass) {
  const std::string text = readStandardInput();
  if (!isWellFormedUtf8(text)) return fail("input is not UTF-8 text");
  const std::string phrase = passPhrase(pass);
  if (phrase.empty()) return 1;
  const auto enciphered = StringCipher::Encrypt(text, phrase);
  if (!enciphered) return fail("the system's random source failed");
  std::cout << *enciphered << '\n';
  return 0;
}

int decrypt(const PassSource& pass) {
  const std::string text = readStandardInput();
  const std::string phrase = passPhrase(pass);
  if (phrase.empty()) return 1;
  const StringCipher::Deciphered plain = StringCipher::Decrypt(text, phrase);
  if (!plain.ok()) return fail(std::string("input ") + describeDecipherFault(plain.fault));
  std::cout << plain.text;
  return 0;
}

}  // namespace adconfig_tool
