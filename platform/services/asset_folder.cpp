/*
 * Resolves the Linux link /proc/self/exe and climbs two levels; an unreadable link gives an empty
 * path.
 */
#include "platform/services/asset_folder.hpp"

#include <system_error>

namespace engine {

std::filesystem::path assetFolderBesideProgram() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return program.parent_path().parent_path() / "assets";
}

}  // namespace engine
