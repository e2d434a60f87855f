#pragma once
// What a player sees come up ahead: the nearest obstacle or oncoming train body of the
// generator's pool that appeared (was shown, or moved in one jump) ahead of a running
// runner. docs/track.md gives the distance the track keeps.

#include <string>
#include <unordered_map>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace sim {

struct Appearance {
  float ahead = 1e9f;  // units of z ahead of the runner; 1e9 when nothing appeared
  std::string name;    // "tauchetdi(Clone)/tauchetdi"
  double gameTime = 0;
  float speed = 0;     // the runner's forward speed then
};

class AppearanceWatch {
 public:
  // Compares the pool with the last look; call once a frame.
  void look(const engine::World& world);
  const Appearance& closest() const { return closest_; }

 private:
  struct Seen {
    bool active;
    float z;
  };
  void see(const engine::GameObject& o, float runnerZ, double gameTime);
  std::unordered_map<const engine::GameObject*, Seen> seen_;
  Appearance closest_;
};

}  // namespace sim
