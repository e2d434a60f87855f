#pragma once
// The camera rig's root: follows the runner during a run (damped sideways and
// vertically, damped or rigid behind it) and owns the run-start routine that sets
// the time scale, ramps the speed and swings the rig in behind the runner.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/math.hpp"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

class Perencamera : public engine::Behaviour {
 public:
  // The instance fields below, by name, for tools.
  void visitFields(engine::FieldVisitor& v) override;
  static inline engine::ClassWide<Perencamera*> managerscen{"Perencamera.managerscen", nullptr};
  static inline engine::ClassWide<float> heightDamping{"Perencamera.heightDamping", 2.0f};
  static inline engine::ClassWide<float> heightDamping2{"Perencamera.heightDamping2", 3.0f};
  static inline engine::ClassWide<bool> isfolowwenstartnew{"Perencamera.isfolowwenstartnew", false};

  engine::Transform* target = nullptr;  // the runner (scene)
  float distance = 10;                  // behind the runner in rigid mode
  float height = 3;                     // above the runner
  float height1 = 0;                    // sideways offset
  float height2 = -5;                   // along z in damped mode
  float heightDamping1 = 2;
  bool isfolowsoll = true;
  bool alow = true;
  engine::Animator* amin = nullptr;
  engine::GameObject* EffctsFly = nullptr;  // the flight effect (scene)

  Perencamera() = default;
  Perencamera(const Perencamera&) = default;
  ~Perencamera() override;

  // Start of a run; ignored until the previous start has handed over (1.5 s).
  void playallgame();
  void GetItemFly() { heightDamping = 1.0f; }
  // After 2 s the vertical tracking becomes fast (5).
  void DeleteIItemFly();
  void ShowEffcts(bool value);
  void locktheagain();
  void HidemapItro();
  void OpenUIAnimation();
  void StartMuvingBus() {}
  // End of a run: the rig settles back to its standard height above the runner.
  void delayfolowcameradie() { height = 3; }
  // Back to the menu after a run: the rig takes its launch pose again, relative to the
  // runner, which stays where the run ended.
  void backToMenu();

  engine::Routine checkstart();
  engine::Routine delaydisball();
  engine::Routine folowTaget();

 protected:
  void start() override;
  void lateUpdate() override;

 private:
  engine::Routine fastVerticalLater();

  engine::Vec3 menuOffset_{0.0f};  // from the runner, at launch
};
