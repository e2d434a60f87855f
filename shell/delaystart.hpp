#pragma once
// The resume countdown: shows 3, 2, 1, one count a second, then gives the run back
// the pace saved at the pause and hides itself. It runs while its object is shown.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class Text;
}

class Delaystart : public engine::Behaviour {
 public:
  static inline engine::ClassWide<int> delaysecons{"Delaystart.delaysecons", 3};
  static inline engine::ClassWide<Delaystart*> instance{"Delaystart.instance", nullptr};

  engine::Text* delaysecon = nullptr;

  Delaystart() = default;
  Delaystart(const Delaystart&) = default;
  ~Delaystart() override;

  // One count down; at 0 the run goes on at the saved pace.
  void showdelaytext();
  // Shows the current count.
  void Getvalue();
  // Whether a countdown is showing.
  bool running() const;

 protected:
  void awake() override;
  void onEnable() override;

 private:
  engine::Routine count();
};
