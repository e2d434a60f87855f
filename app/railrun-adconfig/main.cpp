// railrun-adconfig: enciphers, deciphers, checks and serves ad configuration documents.

#include <CLI/CLI.hpp>

#include "app/railrun-adconfig/tool.hpp"

// The options are bound to local variables that parse fills in, so nothing may read them before
// it. The chosen command's return value becomes the exit status.
int main(int argc, char** argv) {
  CLI::App app{"Publisher's tool for Rail Run's ad configuration documents. Exit status: 0 done,\n"
               "1 bad input (one line on stderr says which), 2 a wrong command line.\n"
               "The pass phrase is read from --pass-file FILE, else from the environment variable\n"
               "RAILRUN_CIPHER_PASS, else it is this build's setting; it is never taken as an argument."};
  // Exactly one subcommand must be given, which the chain of tests at the end relies on.
  app.require_subcommand(1);

  adconfig_tool::PassSource pass;
  // The commands that take a pass phrase share one variable; they cannot clash, as only one of
  // them can be parsed in a run.
  const auto addPassFile = [&](CLI::App* command) {
    // A missing file is refused during parsing, so it ends with status 2 and not 1.
    command->add_option("--pass-file", pass.passFile, "File whose first line is the pass phrase")->check(CLI::ExistingFile);
  };

  CLI::App* encrypt = app.add_subcommand("encrypt", "Encipher UTF-8 text from stdin; Base64 to stdout");
  addPassFile(encrypt);
  CLI::App* decrypt = app.add_subcommand("decrypt", "Decipher Base64 text from stdin; the plain text to stdout");
  addPassFile(decrypt);

  std::string type = "local";
  bool plain = false;
  std::string file;
  CLI::App* check = app.add_subcommand(
      "check", "Apply a document onto fresh settings and print them as JSON with the log lines written;\n"
               "exit 1 when applying stopped early (the reason goes to stderr)");
  addPassFile(check);
  // Names outside this set never reach check, which would treat them as local.
  check->add_option("--type", type, "Document type to apply it as")->check(CLI::IsMember({"local", "account", "global"}))
      ->capture_default_str();
  check->add_flag("--plain", plain, "FILE is plain XML, not enciphered");
  check->add_option("FILE", file, "The document")->required();

  std::string folder;
  int port = 8765;
  CLI::App* serve = app.add_subcommand(
      "serve", "Serve the files of DIR over HTTP on 127.0.0.1 only (nothing outside DIR), until interrupted");
  serve->add_option("DIR", folder, "Folder of documents")->required()->check(CLI::ExistingDirectory);
  serve->add_option("--port", port, "TCP port; 0 picks a free one (the first line printed names it)")
      ->check(CLI::Range(0, 65535))->capture_default_str();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help or the error and returns the library's own code. Each nonzero code
    // is turned into 2, which leaves 1 to mean bad input.
    return app.exit(e) == 0 ? 0 : 2;  // --help is not an error; a wrong command line is a usage error
  }
  if (encrypt->parsed()) return adconfig_tool::encrypt(pass);
  if (decrypt->parsed()) return adconfig_tool::decrypt(pass);
  if (check->parsed()) return adconfig_tool::check(pass, type, plain, file);
  // Needs no test: with one subcommand required and the other three ruled out, only serve is left.
  return adconfig_tool::serve(folder, port);
}
