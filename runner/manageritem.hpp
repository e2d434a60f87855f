#pragma once
// The power-up switches of a run. Other classes read the flags; the pick-up handling
// of the runner raises them and the HUD timers end them.

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

class Manageritem : public engine::Behaviour {
 public:
  using Flag = engine::ClassWide<bool>;
  static inline engine::ClassWide<Manageritem*> mngitem{"Manageritem.mngitem", nullptr};
  static inline Flag giay{"Manageritem.giay", false};                // super sneakers
  static inline Flag x2coin{"Manageritem.x2coin", false};            // double coins
  static inline Flag hutcoin{"Manageritem.hutcoin", false};          // coin magnet
  static inline Flag baycoin{"Manageritem.baycoin", false};          // short flight
  static inline Flag baylongcoin{"Manageritem.baylongcoin", false};  // jetpack
  static inline Flag van{"Manageritem.van", false};                  // hoverboard protects
  static inline Flag box{"Manageritem.box", false};                  // mystery box taken this run
  static inline Flag usingbayitembuy{"Manageritem.usingbayitembuy", false};  // bought headstart

  Manageritem() = default;
  Manageritem(const Manageritem&) = default;
  ~Manageritem() override;

  // Ends every running power-up (not the mystery box); the continue offer calls it.
  void DeleteAllItemWendie();

  // Either flight is on.
  static bool flying() { return baycoin || baylongcoin; }

 protected:
  void awake() override;
};
