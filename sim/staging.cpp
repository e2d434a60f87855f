/*
 * Puts scenario cases into a running scene by changing its objects directly. Every step starts
 * from the session's runner: without one, clearTrack does nothing and the others return a reason.
 * placeTemplate marks its copies with a component, and clearTrack later finds them by it. The
 * steps run no frames themselves, so what the game makes of a change shows once the session runs
 * on.
 */
#include "sim/staging.hpp"

#include <array>
#include <string_view>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "runner/playermuving.hpp"
#include "sim/session.hpp"
#include "track/makesupway.hpp"

namespace sim {
namespace {

// Marks a copy placed by a scenario, so that `clear track` finds it again.
class Placed : public engine::Component {};

struct Pickup {
  std::string_view powerup, tag;
};
// Each tag here also stands in kCollectibleTags, so clearTrack can hide these pick-ups. A new
// power-up needs its tag in both tables.
constexpr std::array<Pickup, 8> kPickups{{{"magnet", "namcham"},
                                          {"sneakers", "iteamgiay"},
                                          {"x2", "x2coin"},
                                          {"flight", "bay"},
                                          {"jetpack", "baycao"},
                                          {"hoverboard", "van"},
                                          {"box", "hopqua"},
                                          {"key", "key"}}};

// Tags of what the track lays for the runner to collect.
constexpr std::array<std::string_view, 9> kCollectibleTags{"coin", "namcham", "iteamgiay", "x2coin", "bay",
                                                          "baycao", "van", "hopqua", "key"};

constexpr float kGiveSeconds = 0.1f;  // the pick-up trigger lasts this long (game time)

bool isCollectible(const engine::GameObject& o) {
  for (std::string_view tag : kCollectibleTags)
    if (o.compareTag(tag)) return true;
  return false;
}

}  // namespace

// x is a world position but ahead is relative: with the runner at z 120 and ahead 30 the copy's
// root lands at z 150.
std::string placeTemplate(Session& session, const std::string& name, float x, float ahead, std::optional<float> y) {
  engine::GameObject* runner = session.runner();
  if (!runner) return "place needs a running game scene";
  engine::World& world = session.world();
  const engine::GameObject* original = world.findTemplate(name);
  if (!original) return "no template named " + name + " in the scene";
  const Makesupway* track = Makesupway::makemap;
  const std::optional<float> generatorY = track ? track->placedHeight(*original) : std::nullopt;
  // The test asks whether y was given, not whether it is nonzero, so an explicit 0 is kept.
  // Without a track the template's own height and an unrotated copy are used.
  const float height = y ? *y : generatorY ? *generatorY : original->transform().position().y;
  const engine::Quat rotation = track ? track->transform().rotation() : engine::Quat{1, 0, 0, 0};
  engine::GameObject& copy =
      world.instantiate(*original, {x, height, runner->transform().position().z + ahead}, rotation);
  copy.addComponent<Placed>();
  return "";
}

void clearTrack(Session& session) {
  engine::GameObject* runner = session.runner();
  if (!runner) return;
  const float z = runner->transform().position().z;
  // Objects are made inactive, not destroyed, so pointers the pool holds stay valid. One exactly
  // at the runner's z is left alone.
  auto hideAhead = [z](engine::GameObject* o) {
    if (o && !o->isDestroyed() && o->transform().position().z > z) o->setActive(false);
  };
  // The pool's patterns go whole, those behind too: nothing then shadows a placed copy.
  if (Makesupway* track = Makesupway::makemap)
    for (engine::GameObject* o : track->allemty) o->setActive(false);
  for (const auto& o : session.world().objects())
    if (o->activeInHierarchy() && (isCollectible(*o) || o->getComponent<Placed>())) hideAhead(o.get());
}

std::string give(Session& session, const std::string& powerup) {
  engine::GameObject* runner = session.runner();
  if (!runner) return "give needs a running game scene";
  for (const Pickup& p : kPickups) {
    if (p.powerup != powerup) continue;
    engine::World& world = session.world();
    engine::GameObject& pickup = world.createObject("give-" + powerup);
    // Tag and position are set before the collider is added, so the trigger never exists untagged
    // or away from the runner.
    pickup.setTag(std::string(p.tag));
    pickup.transform().setPosition(runner->transform().position());
    pickup.addComponent<engine::SphereCollider>(1.0f).setIsTrigger(true);
    world.destroy(pickup, kGiveSeconds);
    return "";
  }
  return "no power-up named " + powerup;
}

// args must hold at least three numbers, as they are read without a check. The velocity changes
// with exactly six, so four or five just move the runner, which keeps its speed.
std::string putRunner(Session& session, const std::vector<double>& args) {
  engine::GameObject* runner = session.runner();
  if (!runner) return "put needs a running game scene";
  const auto at = [&](std::size_t i) { return static_cast<float>(args[i]); };
  runner->transform().setPosition({at(0), at(1), at(2)});
  if (args.size() == 6)
    if (auto* body = runner->getComponent<engine::Rigidbody>()) body->setVelocity({at(3), at(4), at(5)});
  return "";
}

}  // namespace sim
