#include "scenes/game_scene.hpp"

#include "adconfig/ad_context.hpp"
#include "ads/scene_placements.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/light.hpp"
#include "platform/graphics/scene_look.hpp"
#include "platform/graphics/sparks.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/canvas.hpp"
#include "scenes/ad_screens.hpp"
#include "scenes/boost_content.hpp"
#include "scenes/hud_content.hpp"
#include "scenes/intro_content.hpp"
#include "scenes/menu_content.hpp"
#include "scenes/pickup_content.hpp"
#include "scenes/runner_content.hpp"
#include "scenes/sounds.hpp"
#include "scenes/track_content.hpp"
#include "shell/dailyreward.hpp"
#include "shell/managerdata.hpp"
#include "shell/soundmanager.hpp"
#include "shell/uimanager.hpp"

namespace railrun {
namespace {

using engine::Color;

// A golden afternoon: warm haze for fog and the horizon, a clear blue overhead, a low
// warm sun, soft warm fill.
constexpr std::uint32_t kSky = 0xf7d9ab;
constexpr std::uint32_t kZenith = 0x6fa8dc;

void buildLook(engine::World& world) {
  engine::GameObject& sun = world.createObject("sun");
  sun.transform().setEulerAngles({48, -32, 0});
  auto& light = sun.addComponent<engine::Light>();
  light.color = Color::hex(0xfff0d4);
  light.intensity = 1.15f;

  engine::RenderSettings look;
  look.ambientSky = Color::hex(0xffe6c2);
  look.ambientGround = Color::hex(0x9a7a58);
  look.ambientIntensity = 0.6f;
  look.fog = true;
  look.fogColor = Color::hex(kSky);
  look.fogStart = 60;
  look.fogEnd = 240;
  engine::GameObject& scenelook = world.createObject("scenelook");
  scenelook.addComponent<engine::SceneLook>(look);
  scenelook.addComponent<engine::Sparks>();
}

// Every camera of the scene has the sky overhead (the renderer fades it to the fog at
// the horizon) and sees as far as the fog.
void tintCameras(engine::World& world) {
  for (const auto& object : world.objects())
    if (auto* camera = object->getComponent<engine::Camera>()) {
      camera->backgroundColor = Color::hex(kZenith);
      camera->farClip = 260;
    }
}

GameSounds buildSounds(engine::World& world) {
  engine::GameObject& root = world.createObject("Soundmanager");
  root.addComponent<Soundmanager>().coinPitches = GameSounds::coinPitches();
  const GameSounds sounds = makeGameSounds();
  for (const char* name : {"backgroud", "police", "slide", "jump", "roll", "coin", "rung", "Getitem", "Uiclick",
                           "PlayAgian", "newhighscore", "maxspeed", "xe"}) {
    engine::GameObject& child = world.createObject(name, &root.transform());
    auto& source = child.addComponent<engine::AudioSource>();
    source.setClip(sounds.find(name));
    source.setLoop(std::string_view(name) == "backgroud");
    source.setVolume(GameSounds::volume(name));
  }
  return sounds;
}

// The run's interface under the menus, on one canvas with its controller.
UImanager& buildInterface(engine::World& world, const GameSounds& sounds) {
  engine::Canvas& canvas = engine::ui::makeCanvas(world, "Canvas");
  // The screens' cards (600 x 680) fit a window of any shape, a short wide one too.
  canvas.minimumSize = {640, 720};
  auto& controller = canvas.gameObject().addComponent<UImanager>();
  buildHud(canvas, controller);
  buildBoost(world, canvas, sounds);
  // On the results card, between the wallet and the play-again button.
  if (engine::GameObject* again = controller.Playagainshowhide)
    addWatchVideoButton(again->transform().parent()->gameObject());
  buildMenus(canvas, controller);
  return controller;
}

}  // namespace

void buildGameScene(engine::World& world) {
  bindAdLayerTo(world);
  // The scene opens on its menu, whose placement starts first: the first menu of a
  // process goes without an interstitial, and the game's full-width banner follows.
  auto& menuAds = world.createObject("MainMenuPrefab").addComponent<MainMenuPrefab>();
  world.createObject("GameplayPrefab").addComponent<GameplayPrefab>();
  world.createObject("managerdata").addComponent<managerdata>();
  const GameSounds sounds = buildSounds(world);
  buildLook(world);
  buildRunner(world);
  buildCameraRig(world);
  tintCameras(world);
  buildPickups(world, buildTrack(world));
  buildIntro(world);
  menuAds.menu = buildInterface(world, sounds).panelmain;
  world.createObject("DailyRewardController").addComponent<DailyRewardController>();
}

}  // namespace railrun
