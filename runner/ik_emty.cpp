/*
 * Feeds the animator its hand goals once a frame from class-wide weights, so other classes can
 * raise or drop the reach without holding an instance. sEttaget must run again after the selected
 * character changes, since lateUpdate only reads the stored grab point.
 */
#include "runner/ik_emty.hpp"

#include <string>

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "shell/managerdata.hpp"

IkEmty::~IkEmty() {
  if (IKMAGNET == this) IKMAGNET = nullptr;
}

void IkEmty::start() {
  if (!animationPlayer) animationPlayer = gameObject().getComponent<engine::Animator>();
  sEttaget();
}

void IkEmty::lateUpdate() {
  if (!animationPlayer) return;
  animationPlayer->setIKPositionWeight(engine::IKGoal::LeftHand, iklegth);
  animationPlayer->setIKPositionWeight(engine::IKGoal::RightHand, iklegth1);
  if (maintaget) animationPlayer->setIKPosition(engine::IKGoal::LeftHand, maintaget->position());
}

void IkEmty::sEttaget() {
  IKMAGNET = this;
  if (!managerdata::manager) return;
  const std::string selected = managerdata::manager->Getnowcharacter();
  // A name that matches none of the three leaves maintaget on its previous grab point.
  if (selected == "nvchinh") maintaget = positionmangnetl;
  else if (selected == "nvgirl") maintaget = positionmangnetlgirl;
  else if (selected == "nvgau") maintaget = positionmangnetlgau;
}
