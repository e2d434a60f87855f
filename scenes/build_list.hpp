#pragma once
// The build list: 0 "consent", 1 "boot", 2 "housead_gif", 3 "housead_image",
// 4 "mainlv". Both hosts register it before loading scene 0.

namespace engine {
class SceneManager;
}

namespace railrun {

void registerBuildList(engine::SceneManager& scenes);

}  // namespace railrun
