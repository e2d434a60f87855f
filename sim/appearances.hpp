#pragma once
// What a player sees come up ahead: the nearest obstacle or oncoming train body of the
// generator's pool that appeared (was shown, or moved in one jump) ahead of a running
// runner. docs/track.md gives the distance the track keeps.

#include <string>
#include <vector>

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
  // Compares the pool with the last look; call once a frame. Returns how far ahead of a
  // running runner the nearest thing that appeared now is (1e9 when none did).
  float look(const engine::World& world);
  const Appearance& closest() const { return closest_; }

 private:
  struct Seen {
    bool active = false;
    float z = 0;
  };
  // One of the pool's objects, and the moving body of an oncoming train it holds; the body
  // is looked up afresh each time, through its live holder.
  struct Watched {
    const engine::GameObject* object = nullptr;
    bool holdsTrain = false;
    Seen self, body;
  };
  float see(const engine::GameObject& o, Seen& last, float runnerZ, double gameTime);
  std::vector<Watched> watched_;  // by place in the pool
  Appearance closest_;
};

}  // namespace sim
