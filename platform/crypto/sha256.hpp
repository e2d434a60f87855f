#pragma once
// SHA-256 over OpenSSL, fed piece by piece: checksums of files written as they grow.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void update(std::string_view bytes);
  // The digest of everything fed so far, as 64 lower-case hex digits; feeding may go on.
  std::string hex() const;

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};

// The digest of bytes, as 64 lower-case hex digits.
std::string sha256Hex(std::string_view bytes);

}  // namespace engine
