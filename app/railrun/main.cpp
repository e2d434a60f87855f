// railrun: the game in a desktop window.

#include <chrono>
#include <cstdio>

#include <fmt/format.h>

#include "app/railrun/build_list.hpp"
#include "app/railrun/command_line.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/desktop/desktop_host.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/asset_folder.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"

int main(int argc, char** argv) {
  int status = 0;
  const auto command = railrun::parseCommandLine(argc, argv, status);
  if (!command) return status;
  const bool screenshot = !command->screenshot.empty();

  // The start scene is checked before anything opens (audio, files, the window).
  std::string error;
  int start = -1;
  {
    engine::World probeWorld;
    engine::SceneManager probe(probeWorld);
    railrun::addScenes(probe);
    start = railrun::startScene(probe, command->scene, &error);
  }
  if (start < 0) {
    std::fprintf(stderr, "railrun: %s\n", error.c_str());
    return 2;
  }

  engine::EngineOptions options;
  options.seed = command->seed ? command->seed
                               : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  options.dataFolder = engine::dataFolder(command->dataDir);
  options.assetFolder = command->assetDir.empty() ? engine::assetFolderBesideProgram() : command->assetDir;
  options.sound = !command->mute && !screenshot;
  if (command->offline) options.networkReachable = false;
  options.screenWidth = command->width;
  options.screenHeight = command->height;
  engine::Engine game(options);
  if (!game.folderInUse().empty()) {
    std::fprintf(stderr, "railrun: %s; quit it or choose another --data-dir\n", game.folderInUse().c_str());
    return 1;
  }
  game.services().setLaunchUrls(!screenshot);

  railrun::addScenes(game.scenes());

  engine::DesktopOptions desktop;
  desktop.window.width = command->width;
  desktop.window.height = command->height;
  desktop.window.fullscreen = command->fullscreen;
  desktop.samples = command->samples;
  if (!command->font.empty()) desktop.font = desktop.boldFont = command->font;
  desktop.screenshot = command->screenshot;
  desktop.frames = command->frames;
  desktop.presses = command->presses;
  auto host = engine::DesktopHost::open(game, desktop, &error);
  if (!host) {
    std::fprintf(stderr, "railrun: %s\n", error.c_str());
    return 1;
  }
  host->onApplicationPause = [&game](bool paused) { game.world().applicationPaused(paused); };

  game.scenes().loadNow(start);
  const int result = host->run();
  const auto& r = host->report();
  if (screenshot && result == 0 && r.frames > 0)
    engine::log().info(fmt::format("wrote {} after {} frames ({:.2f} ms per frame; the last: {} draw calls, {} objects)",
                                   command->screenshot.string(), r.frames,
                                   r.seconds * 1000 / static_cast<double>(r.frames), r.drawCalls, r.instances));
  return result;
}
