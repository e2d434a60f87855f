#pragma once
// The publisher's tool for the ad configuration documents: each subcommand returns the
// process exit code (0 done, 1 bad input, with one line on stderr saying why).

#include <cstddef>
#include <optional>
#include <string>

namespace adconfig_tool {

// Where the pass phrase comes from: the file when given, else the environment
// variable RAILRUN_CIPHER_PASS, else the build's setting.
struct PassSource {
  std::string passFile;
};

int encrypt(const PassSource& pass);
int decrypt(const PassSource& pass);
// type is "local", "account" or "global".
int check(const PassSource& pass, const std::string& type, bool plain, const std::string& file);
int serve(const std::string& folder, int port);

// Prints "railrun-adconfig: " + message on stderr; returns 1.
int fail(const std::string& message);
// The pass phrase, or an empty text after reporting why there is none.
std::string passPhrase(const PassSource& pass);
// Documents, plain or enciphered, are never larger than this.
constexpr std::size_t kInputLimit = 4u << 20;

// Everything on standard input; nothing, after reporting why, when it cannot be read or
// is larger than kInputLimit.
std::optional<std::string> readStandardInput();
// Writes text to standard output; false, after reporting it, when the output fails (a full device).
bool writeStandardOutput(const std::string& text);

}  // namespace adconfig_tool
