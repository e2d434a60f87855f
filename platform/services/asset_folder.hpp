#pragma once
// Where a program of the build tree finds the build's asset files.

#include <filesystem>

namespace engine {

// "assets" beside the running program's folder (build/<preset>/assets for
// build/<preset>/app/railrun).
std::filesystem::path assetFolderBesideProgram();

}  // namespace engine
