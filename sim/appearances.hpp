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
  struct Watched {
    const engine::GameObject* object;
    bool active;
    float z;
  };
  float see(Watched& w, float runnerZ, double gameTime);
  // The pool's objects and oncoming train bodies, found once for the pool they belong to.
  std::vector<Watched> watched_;
  const void* pool_ = nullptr;
  std::size_t poolSize_ = 0;
  Appearance closest_;
};

}  // namespace sim
