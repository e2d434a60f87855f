// The mystery box: won in a run (opened after it) or bought in the shop. Its prize is
// drawn and stored when it opens (with the price, when bought); the tap shows it.

#include "platform/anim/animator.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "shell/managerdata.hpp"
#include "shell/ui_show.hpp"
#include "shell/uimanager.hpp"

using shell::setText;
using shell::show;

void UImanager::openbox() {
  prizeDrawn_ = false;
  setText(yourrandumitembox, randumiteminthebox());
  if (yourrandumitembox) show(&yourrandumitembox->gameObject(), false);
  show(panelbox, true);
  show(showtexbox, true);
  if (auto* animator = gameObject().getComponent<engine::Animator>()) {
    animator->setEnabled(true);
    animator->setBool("box", true);
  }
}

void UImanager::tabtothebox() {
  // One box, one prize: the tap guard comes back after 5 s, the prize does not.
  if (!alowopen || prizeDrawn_) return;
  alowopen = false;
  startRoutine(reopenBox());
  if (auto* animator = gameObject().getComponent<engine::Animator>()) {
    animator->play("mian");
    animator->setBool("open", true);
  }
  prizeDrawn_ = true;
  if (yourrandumitembox) show(&yourrandumitembox->gameObject(), true);
  show(showieffcts, true);
  Closebox = false;
  startRoutine(reallowCloseBox());
}

// The prize goes into the stored data here, before its text is shown, so closing the box has
// nothing left to pay out. Without stored data a text still comes back but nothing is credited.
std::string UImanager::randumiteminthebox() {
  managerdata* data = managerdata::manager;
  switch (random().range(0, 4)) {
    case 0:
      if (data) data->savecoin(500);
      return "Get 500 coin";
    case 1:
      if (data) data->savecoin(1000);
      return "Get 1000 coin";
    case 2:
      if (data) data->savevan(3);
      return "x3 skateboard";
    default:
      if (data) data->savekey(1);
      return "x1 Key revival";
  }
}

void UImanager::tabtoclosebox() {
  if (!Closebox) return;
  show(showieffcts, false);
  auto* animator = gameObject().getComponent<engine::Animator>();
  if (animator) {
    animator->setBool("open", false);
    animator->setBool("box", false);
  }
  if (yourrandumitembox) show(&yourrandumitembox->gameObject(), false);
  show(showtexbox, false);
  if (animator) animator->setEnabled(false);
  show(panelbox, false);
  // Set by ClicBuyMysteryBox before it opens the box; cleared here so that a box won later leads
  // to the results.
  if (buyitemboxintheshop) {
    buyitemboxintheshop = false;
    coinset();  // the prize is in the shop's balance
  } else {
    startRoutine(playopenmenumainsocore());
  }
}

engine::Routine UImanager::reopenBox() {
  co_await engine::seconds(5);
  alowopen = true;
}

engine::Routine UImanager::reallowCloseBox() {
  co_await engine::seconds(2);
  Closebox = true;
}
