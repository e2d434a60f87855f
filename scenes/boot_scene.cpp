/*
 * Assembles the boot scene in code: a camera object that carries the controller Briskolocal and
 * the popup view, and a canvas with the splash, its loading bar and the holders for ads.
 * buildBootScene makes the controller first, and buildSplashUi then gives it pointers to the parts
 * it works with. LoadingBarFill links the two while the scene runs: on an update it reads a speed
 * from the animator, moves the slider, and calls back into the controller when the bar passes
 * halfway.
 */
#include "scenes/boot_scene.hpp"

#include "adconfig/ad_context.hpp"
#include "adconfig/briskolocal.hpp"
#include "adconfig/game_id.hpp"
#include "ads/popup_view.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "scenes/ad_screens.hpp"
#include "scenes/link_notice.hpp"
#include "scenes/native_ad_views.hpp"

namespace railrun {
namespace {

using engine::Color;
using engine::ui::Anchor;
using engine::ui::Layout;
using engine::Vec2;

constexpr Color kNight = Color::hex(0x1f2a44);
constexpr Color kCream = Color::hex(0xfff4e0);
constexpr Color kSunset = Color::hex(0xe8843c);
constexpr Color kGold = Color::hex(0xffc233);

// The loading bar's animation: it fills at a rate set by the animator's "Barspeed"
// (0.2 fills it over the 25 s splash; the controller raises it when leaving). Halfway
// its event cues the splash's second native view.
class LoadingBarFill : public engine::Behaviour {
 public:
  // In the slider's own units, which run from 0 to 1 here; a bar with another range would need
  // another mark.
  static constexpr float kSecondSplashAt = 0.5f;
  engine::Animator* animator = nullptr;
  engine::Slider* bar = nullptr;
  Briskolocal* boot = nullptr;

 protected:
  void update() override {
    if (!animator || !bar) return;
    const float before = bar->value();
    // At a Barspeed of 0.2 the bar gains 0.04 a second, so it reaches the halfway cue after 12.5
    // s; at 1 the whole bar takes 5 s. The cap keeps the last step from passing the slider's end.
    bar->setValue(std::min(1.0f, before + animator->getFloat("Barspeed") * 0.2f * time().deltaTime));
    // Comparing the values before and after the step catches the crossing even when a long frame
    // jumps right over the mark. The cue comes once, since on the next frame the earlier value is
    // no longer below it. With no controller set, the bar still fills and just the cue is dropped.
    if (boot && before < kSecondSplashAt && bar->value() >= kSecondSplashAt) boot->on_secondsplash();
  }
};

void buildSplashUi(engine::World& world, Briskolocal& boot) {
  engine::Canvas& canvas = engine::ui::makeCanvas(world, "Canvas");
  engine::GameObject& root = canvas.gameObject();
  engine::ui::makePanel(root, "splashbackground", Layout::fill(), kNight);
  // Edge to edge at any width, just under the title.
  engine::ui::makePanel(root, "splashband", {Vec2{0, 0.5f}, Vec2{1, 0.5f}, Vec2{0.5f}, Vec2{0, 80}, Vec2{0, 8}}, kSunset);
  auto& title = engine::ui::makeText(root, "splashtitle", Layout::at(Anchor::Centre, {0, 150}, {900, 120}), "RAIL RUN",
                                     100, kCream);
  title.bold = true;
  engine::ui::makeText(root, "splashtagline", Layout::at(Anchor::Centre, {0, 40}, {900, 50}),
                       "run the rails, dodge the trains", 30, kGold);

  // The range 0 to 1 and the start at 0 are what LoadingBarFill counts on for its cap and its
  // halfway mark.
  engine::Slider& bar = engine::ui::makeSlider(root, "LoadingBar", Layout::at(Anchor::Bottom, {0, 150}, {640, 22}),
                                               Color::hex(0x0f1626), kSunset, 0, 1, 0);
  auto& animator = bar.gameObject().addComponent<engine::Animator>();
  auto& fill = bar.gameObject().addComponent<LoadingBarFill>();
  fill.animator = &animator;
  fill.bar = &bar;
  fill.boot = &boot;
  // The controller gets the animator, not the slider: it changes the bar's speed through
  // "Barspeed" and leaves the value to LoadingBarFill.
  boot.LoadingBar = &animator;
  boot.load_Text = &engine::ui::makeText(root, "load_Text", Layout::at(Anchor::Bottom, {0, 100}, {900, 40}),
                                         "Loading...", 28, kCream);

  boot.disclamerText = &engine::ui::makeText(root, "disclamerText", Layout::at(Anchor::Bottom, {0, 40}, {1100, 40}),
                                             "Ads help keep Rail Run free.", 22, Color::hex(0x9fb0cc))
                            .gameObject();
  boot.disclamerText->setActive(false);

  // The promoted-game popup and the home-ad panel are shown by the ad start-up.
  engine::Panel& popup = engine::ui::makePanel(root, "NativePopup", Layout::fill(), Color{0, 0, 0, 0.35f});
  boot.NativePopup = &popup.gameObject();
  boot.NativePopup->setActive(false);
  boot.panelhomead = &engine::ui::makeGroup(root, "panelhomead", Layout::fill()).gameObject();
  // The splash's native ads: the card under the title, the strip (shown on its cue) at the top.
  boot.fbnativemedium = &makeNativeAdView(root, {"fbnativemedium", Layout::at(Anchor::Centre, {0, -80}, {600, 190}),
                                                 NativeAdtype::StartSplash, Adplacementtype::SplashLeft, "Splash"})
                             .gameObject();
  boot.fbnativesmall = &makeNativeAdView(root, {"fbnativesmall", Layout::at(Anchor::TopRight, {-20, -20}, {440, 96}),
                                                NativeAdtype::Splashloading, Adplacementtype::SplashRight, "Splash"})
                            .gameObject();
  // Both views are built in advance and start hidden, so showing one later is just a matter of
  // switching it on.
  boot.fbnativemedium->setActive(false);
  boot.fbnativesmall->setActive(false);
  boot.GifHandlerObj = &engine::ui::makeGroup(root, "GifHandlerObj", Layout::fill()).gameObject();
  boot.GifHandlerObj->setActive(false);
  buildLinkNotice(root);  // the promoted game's Ok opens its store page
}

}  // namespace

void buildBootScene(engine::World& world) {
  bindAdLayerTo(world);
  world.createObject("GameId").addComponent<GameId>().gameid = "RailRun";

  engine::GameObject& cameraObject = world.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.addComponent<engine::Camera>().backgroundColor = kNight;
  // The controller has to exist before buildSplashUi runs, which fills in its pointers and passes
  // its address on to the loading bar.
  auto& boot = cameraObject.addComponent<Briskolocal>();
  boot.admanagerprefab = &makeAdManagerTemplate(world);
  cameraObject.addComponent<PopupView>();
  buildSplashUi(world, boot);
}

}  // namespace railrun
