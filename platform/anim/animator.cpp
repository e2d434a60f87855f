/*
 * Keeps an animator's parameters by name, its current state and that state's clock. Game code
 * writes through the setters and play, update moves the clock on, and pose code reads the results.
 * AnimatorBool reads the bool table directly and keeps a pointer to its entry, so entries must
 * stay where they are.
 */
#include "platform/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/time.hpp"
#include "platform/core/world.hpp"

namespace engine {
namespace {

template <class Map, class T>
T lookup(const Map& map, std::string_view name, T fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}

template <class Map, class T>
void store(Map& map, std::string_view name, T value) {
  // Searches first, so that only a new name builds a std::string and a map node. A later set
  // overwrites the value in place, which the pointer held by an AnimatorBool relies on.
  if (auto it = map.find(name); it != map.end())
    it->second = value;
  else
    map.emplace(std::string(name), value);
}

}  // namespace

Animator::Animator(const Animator& other)
    : Behaviour(other),
      bools_(other.bools_),
      integers_(other.integers_),
      floats_(other.floats_),
      triggers_(other.triggers_),
      applyRootMotion_(other.applyRootMotion_),
      speed_(other.speed_),
      state_(other.state_) {
  std::copy(std::begin(other.ikPositions_), std::end(other.ikPositions_), ikPositions_);
  std::copy(std::begin(other.ikWeights_), std::end(other.ikWeights_), ikWeights_);
}

bool Animator::getBool(std::string_view name) const { return lookup(bools_, name, false); }
void Animator::setBool(std::string_view name, bool value) { store(bools_, name, value); }
int Animator::getInteger(std::string_view name) const { return lookup(integers_, name, 0); }
void Animator::setInteger(std::string_view name, int value) { store(integers_, name, value); }
float Animator::getFloat(std::string_view name) const { return lookup(floats_, name, 0.0f); }
void Animator::setFloat(std::string_view name, float value) { store(floats_, name, value); }

bool AnimatorBool::get() const {
  if (!value_) {
    const auto it = animator_->bools_.find(name_);
    if (it == animator_->bools_.end()) return false;
    // A std::map entry does not move when others are added, so the pointer stays good. A miss is
    // not remembered: the next call searches again.
    value_ = &it->second;
  }
  return *value_;
}

void Animator::setTrigger(std::string_view name) {
  if (!triggers_.contains(name)) triggers_.emplace(name);
}

void Animator::resetTrigger(std::string_view name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::isTriggerSet(std::string_view name) const { return triggers_.contains(name); }

bool Animator::consumeTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end()) return false;
  triggers_.erase(it);
  return true;
}

void Animator::play(std::string_view state) {
  state_ = state;
  stateStartTime_ = world().time().time;
  stateTime_ = 0;
}

float Animator::normalizedTime(float stateSeconds) const {
  // For example, 2.5 s into a state of 2 s gives 1.25: one full pass and a quarter of the next.
  return stateSeconds > 0.0f ? stateTime_ / stateSeconds : 0.0f;
}

void Animator::setIKPositionWeight(IKGoal goal, float weight) {
  // Infinity and NaN both become 0; clamp alone would let NaN through.
  ikWeights_[index(goal)] = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
}

void Animator::update() { stateTime_ += time().deltaTime * speed_; }

}  // namespace engine
