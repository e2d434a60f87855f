#pragma once
// The game scene's menus: the loading screen with the title, the main menu with its
// counts and the hoverboard popup, settings, the pause screen with the resume
// countdown, the first run's hints, the missions board and banner, and the greeting
// panels with the daily calendar and the gift box. Built over the run interface.

namespace engine {
class Canvas;
}
class UImanager;

namespace railrun {

// Builds the menus under canvas and wires them into controller; call after buildHud.
void buildMenus(engine::Canvas& canvas, UImanager& controller);

}  // namespace railrun
