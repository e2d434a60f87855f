#pragma once
// An animator: named parameters that game code sets and the figure's pose code reads,
// the current state and its clock, and hand-reach (IK) goals. The engine plays no
// clips: the scene's pose components turn these values into a pose each frame.
//
// Parameters come in four kinds, each its own namespace: bool, int, float and trigger.
// A parameter never set reads as false / 0. A trigger stays set until a reader
// consumes it (or it is reset). The state clock runs on game time x speed while the
// animator is enabled on an active object, so a time scale of 0 freezes it.

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/behaviour.hpp"
#include "platform/core/block_pool.hpp"
#include "platform/core/math.hpp"

namespace engine {

enum class IKGoal { LeftHand, RightHand };

class Animator : public Behaviour {
 public:
  // Game code sets parameters for the first time all through a run: their entries come
  // from the pool.
  template <class T>
  using Table = std::map<std::string, T, std::less<>, PoolAllocator<std::pair<const std::string, T>>>;

  Animator() = default;
  // Copies settings, parameters and the state name; the copy's state clock starts at 0.
  Animator(const Animator& other);

  bool getBool(std::string_view name) const;
  void setBool(std::string_view name, bool value);
  int getInteger(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  float getFloat(std::string_view name) const;
  void setFloat(std::string_view name, float value);

  // Every parameter set so far, by name (for tools that show the animator's state).
  // Entries are never removed: readers (AnimatorBool) keep them.
  const Table<bool>& bools() const { return bools_; }
  const Table<int>& integers() const { return integers_; }
  const Table<float>& floats() const { return floats_; }

  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const;
  // For the reader that acts on the trigger: true once per set, and clears it.
  bool consumeTrigger(std::string_view name);

  // The figure's own animation moves it (root motion) rather than its transform alone.
  bool applyRootMotion() const { return applyRootMotion_; }
  void setApplyRootMotion(bool on) { applyRootMotion_ = on; }
  // Rate of the state clock; 1 is normal, 0 holds the pose.
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }

  // Enters state now: its clock restarts at 0. Also allowed on templates (the start state).
  void play(std::string_view state);
  const std::string& currentState() const { return state_; }
  // Game time (Time::time) at which the current state was entered.
  double stateStartTime() const { return stateStartTime_; }
  // Seconds the current state has run (game time x speed while enabled and active).
  float stateTime() const { return stateTime_; }
  // stateTime over the length of one pass of the state: 0..1 in the first pass, its
  // whole part counts completed passes. A length <= 0 gives 0.
  float normalizedTime(float stateSeconds) const;

  // Hand-reach goals: where a hand reaches (world position) and how much (0..1, clamped).
  void setIKPosition(IKGoal goal, Vec3 position) { ikPositions_[index(goal)] = position; }
  Vec3 ikPosition(IKGoal goal) const { return ikPositions_[index(goal)]; }
  void setIKPositionWeight(IKGoal goal, float weight);
  float ikPositionWeight(IKGoal goal) const { return ikWeights_[index(goal)]; }

  void update() override;

 private:
  friend class AnimatorBool;
  static constexpr int kGoals = 2;
  static int index(IKGoal goal) { return static_cast<int>(goal); }
  Table<bool> bools_;
  Table<int> integers_;
  Table<float> floats_;
  std::set<std::string, std::less<>, PoolAllocator<std::string>> triggers_;
  bool applyRootMotion_ = false;
  float speed_ = 1.0f;
  std::string state_;
  double stateStartTime_ = 0;
  float stateTime_ = 0;
  Vec3 ikPositions_[kGoals]{};
  float ikWeights_[kGoals]{};
};

// One bool parameter of one animator, for code that reads it every frame (a figure's
// pose): the name is looked up only until the parameter is first set, then the read is
// one load. The name must outlive the reader (a literal), and the reader its animator.
class AnimatorBool {
 public:
  AnimatorBool(const Animator& animator, std::string_view name) : animator_(&animator), name_(name) {}
  bool get() const;

 private:
  const Animator* animator_;
  std::string_view name_;
  mutable const bool* value_ = nullptr;  // the animator's entry, once there is one
};

}  // namespace engine
