#pragma once
// Moments of feedback that the renderer draws and the game never reads: bursts of sparks
// thrown out of a point (a coin or an item taken) and a flash of the 3D frame (the
// boost). They have no objects of their own: the renderer works each spark out from its
// burst's place and age, so they cost the game no transforms and change nothing it
// plays. One per scene, like SceneLook; bursts live in a fixed ring where a new one
// takes the oldest's place, so nothing allocates.

#include <array>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/graphics/color.hpp"
#include "platform/graphics/live_list.hpp"

namespace engine {

class World;

class Sparks : public Component {
 public:
  static constexpr int kBursts = 12;
  static constexpr int kSparksPerBurst = 8;
  static constexpr float kBurstSeconds = 0.4f;  // game time
  static constexpr float kFlashSeconds = 0.35f;
  static constexpr float kFlashStrength = 0.55f;

  struct Burst {
    Vec3 at{0.0f};
    Color color;
    double start = -1e9;  // game time
  };

  Sparks() = default;
  Sparks(const Sparks& other) : Component(other) {}
  ~Sparks() override { live_.remove(this); }

  void burst(Vec3 at, Color color);
  void flash(Color color);
  const std::array<Burst, kBursts>& bursts() const { return bursts_; }
  // What the 3D frame is mixed toward at game time now, by its alpha (0: no flash).
  Color flashAt(double now) const;

  // Where spark i of a burst is from the burst's point at that age, and how big it is
  // (0 once the burst is over).
  static Vec3 sparkOffset(int i, float age);
  static float sparkSize(float age);

  // The first live one of the world, or nullptr.
  static Sparks* of(const World& world);
  static const std::vector<Sparks*>& live() { return live_.items(); }

 protected:
  void onEnable() override { live_.add(this); }
  void onDisable() override { live_.remove(this); }

 private:
  std::array<Burst, kBursts> bursts_{};
  int next_ = 0;
  Color flashColor_ = Color::white();
  double flashStart_ = -1e9;
  static inline LiveList<Sparks> live_;
};

// Through the world's Sparks, when it has one: game code says what happened and needs
// no renderer.
void burstIn(World& world, Vec3 at, Color color);
void flashIn(World& world, Color color);

}  // namespace engine
