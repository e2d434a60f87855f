#include "shell/inthepanelpause.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "runner/playermuving.hpp"
#include "shell/ad_requests.hpp"
#include "shell/autoscale.hpp"
#include "shell/delaystart.hpp"
#include "shell/soundmanager.hpp"
#include "shell/ui_show.hpp"
#include "shell/uimanager.hpp"

using shell::show;

namespace {

constexpr float kSlowestPausable = 10;  // below this the run is starting or has crashed

}  // namespace

inthepanelpause::~inthepanelpause() {
  if (pauses == this) pauses = nullptr;
}

void inthepanelpause::start() {
  pauses = this;
  isclic = true;
}

void inthepanelpause::pause() {
  // A countdown that still shows its first 3 counts as running too: pausing then would
  // save the countdown's pace in place of the run's.
  const bool counting = Delaystart::delaysecons != 3 || (countdown && countdown->activeInHierarchy());
  if (Playermuving::speedmuving <= kSlowestPausable || counting) return;
  if (autoscale::atsc) autoscale::atsc->toscale();
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->Pause();
  show(panelpause, true);
  show(panelshowitem, false);
  float& scale = time().timeScale;
  if (scale != 0) datatime = scale;
  scale = 0;
  shell::ads::pausePlacement(world());
}

void inthepanelpause::Resume() {
  if (!panelpause || !panelpause->activeInHierarchy()) return;
  if (Soundmanager::soundmanager) Soundmanager::soundmanager->Continued();
  show(panelpause, false);
  show(panelshowitem, true);
  if (amindelay) amindelay->setBool("delay", false);
  playagain = true;
  isclic = true;
  time().timeScale = kCountdownPace;
  show(countdown, true);
  shell::ads::requestSmartBanner();
}

void inthepanelpause::OnenMenuSetting() {
  // The settings card stands on its own here: the menu under it would show its other
  // buttons (missions, exit, gift) over the paused run.
  showMenuButtons(false);
  show(panelseting, true);
  if (UImanager* ui = UImanager::uimanager) ui->LoadDataSound();  // icon and label as stored
  ispause = true;
}

void inthepanelpause::closemenuseting() {
  show(panelmain, false);
  showMenuButtons(true);
  ispause = false;
}

void inthepanelpause::showMenuButtons(bool on) {
  for (engine::GameObject* o : {btnMe, btnbuyvan, btnsetinginthemain, btnopenshopinthemain, tabplaymain}) show(o, on);
}
