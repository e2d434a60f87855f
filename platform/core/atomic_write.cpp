/*
 * Fills a temporary named after the target, closes it, then renames it over the target.
 */
#include "platform/core/atomic_write.hpp"

#include <fstream>
#include <system_error>

namespace engine {

bool writeFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string* error) {
  std::filesystem::path temporary = file;
  // save.json becomes save.json.tmp in the same directory, normally on the same file system, as
  // rename needs.
  temporary += ".tmp";
  std::error_code ec;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Pushes buffered bytes out so that a full disk shows in the test below, before the rename.
    out.flush();
    if (!out) {
      if (error) *error = "cannot write " + file.string();
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    if (error) *error = "cannot write " + file.string() + ": " + ec.message();
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace engine
