/*
 * Passes two class-wide weights and the right hand's target to the animator each frame;
 * SetIKnamCham chooses the target, while the weights decide whether the hand follows it.
 */
#include "runner/ikanimation.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "runner/manageritem.hpp"

IKanimation::~IKanimation() {
  if (IKMAGNET == this) IKMAGNET = nullptr;
}

void IKanimation::start() { IKMAGNET = this; }

void IKanimation::lateUpdate() {
  if (!animationPlayer) return;
  animationPlayer->setIKPositionWeight(engine::IKGoal::RightHand, iklegth);
  animationPlayer->setIKPositionWeight(engine::IKGoal::LeftHand, iklegth1);
  if (positionRighHand) animationPlayer->setIKPosition(engine::IKGoal::RightHand, positionRighHand->position());
}

void IKanimation::Deleteikbay() {
  // The right hand is shared with the magnet, so its weight drops only when hutcoin is off.
  if (!Manageritem::hutcoin) iklegth = 0.0f;
  iklegth1 = 0.0f;
}
