#pragma once
// The coin-charged speed boost gauge. Every collected coin charges it by half a percent
// and sends a coin icon to its needle; full (on the 201st coin), a tap starts the boost:
// about 10 s at double speed (at least 30), a wider view, a ball around the runner and
// a smash volume that turns obstacles into debris. The same object owns the pool of
// coin sound emitters that plays each pick-up at the climbing coin pitch.

#include <array>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/math.hpp"

namespace engine {
class Camera;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class Slideraxspeed : public engine::Behaviour {
 public:
  static inline engine::ClassWide<Slideraxspeed*> instance{"Slideraxspeed.instance", nullptr};
  static inline engine::ClassWide<bool> IntheuseingItem{"Slideraxspeed.IntheuseingItem", false};

  static constexpr int kIcons = 15;
  static constexpr int kEmitters = 20;
  static constexpr float kChargePerCoin = 0.005f;
  static constexpr int kBoostSteps = 100;  // of 0.1 s

  // ---- scene ----
  engine::GameObject* _showmaxspeed = nullptr;  // the smash volume (box collider, Itemmaxspeed)
  engine::Image* _imgshowmaxspeed = nullptr;    // the ring: its fill is the charge
  engine::Text* _Showloaddelay = nullptr;       // the charge in percent
  engine::GameObject* _kim = nullptr;           // the needle
  engine::GameObject* makeintance = nullptr;    // template and home of the flying icons
  engine::GameObject* maxspeedojectanimator = nullptr;
  engine::GameObject* effctpaler = nullptr;     // the ball around the runner
  const engine::GameObject* coin = nullptr;     // template of a coin sound emitter
  engine::Image* imgposition = nullptr;         // kept over the runner's screen position
  engine::RectTransform* rectranform = nullptr; // the canvas
  // ---- state ----
  std::vector<engine::GameObject*> Hidecoin;        // idle icons
  std::vector<engine::GameObject*> HidecoininGame;  // coin sound emitters on the runner
  int value = 0;                                    // next emitter
  engine::GameObject* player = nullptr;             // the model that plays the boost

  Slideraxspeed() = default;
  Slideraxspeed(const Slideraxspeed&) = default;
  ~Slideraxspeed() override;

  // One collected coin: charges the gauge (not during a boost), sends an icon, plays
  // the coin sound.
  void Getvalue();
  // The gauge's button: starts the boost when the gauge is exactly full and no jetpack flies.
  void ClicToMaxSpeed();
  // A crash: the gauge empties and a running boost ends at its next step.
  void Getfalse();
  // An icon that reached the needle goes back to the idle pool.
  void Muvingojecttotranform(engine::GameObject& oject);
  // A world point as a canvas position measured from the canvas's pivot, in pixels.
  static engine::Vec2 WorldToCanvasPosition(const engine::RectTransform& canvas, const engine::Camera& camera,
                                            engine::Vec3 position);
  float fill() const;

  engine::Routine DelayMaxSpeed();
  // Plays emitter vl; it stops and hides again 0.5 s later (see update).
  void delaycoin(int vl);
  engine::Routine camerafile();

 protected:
  void start() override;
  void update() override;

 private:
  void setFill(float f, bool truncate);
  void turnNeedle(float degrees);
  void setGaugeState(int state);
  engine::Camera* mainCamera() const;

  std::array<double, kEmitters> emitterUntil_{};  // game time at which each emitter stops
  engine::Camera* camera_ = nullptr;              // the main camera, found at the first use
};
