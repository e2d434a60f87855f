/*
 * Moves coin icons to the gauge, resizes and spins the ball, and smashes obstacles. An icon closes
 * in on its target each update and is handed to the gauge on arrival. The ball's Open and Close
 * set a signed speed that update applies until delayhide stops it. The smash trigger picks a
 * debris template by the obstacle's root name, launches a copy through delayBum, and hides the
 * obstacle's whole group.
 */
#include "runner/boost_effects.hpp"

#include <array>
#include <cmath>
#include <string_view>

#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/ui/rect_transform.hpp"
#include "runner/slideraxspeed.hpp"
#include "shell/managerdata.hpp"

namespace {

constexpr float kBallGrowth = 3;
constexpr double kBallSeconds = 3;
constexpr engine::Vec3 kBallTurn{6, 5, 4};  // degrees per frame
constexpr std::array<std::string_view, 6> kSmashed{"die", "ship", "shipnotdie", "thanhchan", "cau", "taucat"};

// Colliders may sit deep in a group, so this climbs to the topmost parent; an object without a
// parent is its own root.
engine::GameObject& rootOf(engine::GameObject& o) {
  engine::Transform* t = &o.transform();
  while (t->parent()) t = t->parent();
  return t->gameObject();
}

}  // namespace

void MuvingcointinItemax::update() {
  if (!dic) return;
  auto* rect = gameObject().getComponent<engine::RectTransform>();
  auto* target = dic->gameObject().getComponent<engine::RectTransform>();
  if (!rect || !target) return;
  const engine::Vec2 to = target->screenPosition();
  // Each frame covers a share of the distance left, so the icon slows as it nears: at 60 frames
  // per second, 15 / 60 = a quarter.
  rect->setScreenPosition(glm::mix(rect->screenPosition(), to, kCatchUp * time().deltaTime));
  const engine::Vec2 at = rect->screenPosition();
  // Such an approach may never land exactly, so sharing the nearest whole pixel counts as arrival:
  // 99.6 and 100.4 both round to 100.
  if (std::nearbyint(at.x) == std::nearbyint(to.x) && std::nearbyint(at.y) == std::nearbyint(to.y))
    if (Slideraxspeed* gauge = Slideraxspeed::instance) gauge->Muvingojecttotranform(gameObject());
}

BollEffcts::~BollEffcts() {
  // Another ball may have taken over the instance since, and its entry must survive.
  if (instance == this) instance = nullptr;
}

void BollEffcts::start() {
  instance = this;
  // The scale is saved before Open starts to change it.
  lave = transform().localScale();
  Open();
}

// The sound setting is read again at each enabling; without a manager the source is switched off.
void BollEffcts::onEnable() {
  const bool on = managerdata::manager && managerdata::manager->getsetting() == 1;
  if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->setEnabled(on);
}

void BollEffcts::Open() {
  issow = true;
  speed = kBallGrowth;
  startRoutine(delayhide(true));
}

void BollEffcts::Close() {
  issow = true;
  speed = -kBallGrowth;
  startRoutine(delayhide(false));
}

// Ends the resizing after kBallSeconds. With true the ball stays visible, with false its object is
// deactivated.
engine::Routine BollEffcts::delayhide(bool value) {
  co_await engine::seconds(kBallSeconds);
  issow = false;
  if (!value) gameObject().setActive(false);
}

void BollEffcts::update() {
  if (issow) transform().setLocalScale(transform().localScale() + engine::Vec3{speed * time().deltaTime});
  transform().rotate(kBallTurn);
}

// Names must match in full, including the "(Clone)" suffix; all others fall back to createship.
// The chosen template may be null, in which case the obstacle vanishes without debris.
const engine::GameObject* Itemmaxspeed::debrisFor(std::string_view rootName) const {
  if (rootName == "tauchet1(Clone)") return createship1;
  if (rootName == "toa(Clone)") return taucat;
  if (rootName == "tauchetdi(Clone)") return taudi;
  if (rootName == "thanhchancao(Clone)") return thanhcahnthap;
  if (rootName == "thanhchancaolon(Clone)") return thanhchancao;
  if (rootName == "thanhchanthap(Clone)") return thanhchanvua;
  if (rootName == "pCylinder14(Clone)") return cotdien;
  return createship;
}

void Itemmaxspeed::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& o = other.gameObject();
  if (o.compareTag("baycao") || o.compareTag("bay")) {
    world().destroy(rootOf(o));
    return;
  }
  bool smashed = false;
  for (std::string_view tag : kSmashed) smashed = smashed || o.compareTag(tag);
  // Colliders with these two names do not smash anything, even when their tag is in the list.
  if (!smashed || o.name() == "checkleft" || o.name() == "checkrigh") return;
  engine::GameObject& root = rootOf(o);
  if (const engine::GameObject* debris = debrisFor(root.name())) {
    engine::GameObject& copy = world().instantiate(*debris, o.transform().position(), o.transform().rotation());
    // A copy without a Debris component has nothing to run its flight and later removal, so it is
    // destroyed at once.
    if (Debris* host = copy.getComponent<Debris>()) host->startRoutine(delayBum(copy));
    else world().destroy(copy);
  }
  root.setActive(false);
}

// Throws the debris up and forward with a random tilt, and destroys it after 0.5 + 1.5 + 1 = 3
// seconds. The box goes on the first child and is enabled for the middle stage alone; a copy
// without children flies without one.
engine::Routine Itemmaxspeed::delayBum(engine::GameObject& _object) {
  engine::Random& r = random();
  auto& body = _object.addComponent<engine::Rigidbody>();
  engine::BoxCollider* box = nullptr;
  if (_object.transform().childCount() > 0) {
    box = &_object.transform().child(0)->gameObject().addComponent<engine::BoxCollider>();
    box->setEnabled(false);
  }
  _object.transform().rotate({static_cast<float>(r.range(-20, 20)), static_cast<float>(r.range(-20, 20)),
                              static_cast<float>(r.range(-20, 20))});
  body.setVelocity({static_cast<float>(r.range(-8, 8)), static_cast<float>(r.range(10, 30)),
                    static_cast<float>(r.range(50, 70))});
  co_await engine::seconds(0.5);
  if (box) box->setEnabled(true);
  co_await engine::seconds(1.5);
  // Running on the debris, this goes on only while the debris is there.
  if (box) box->setEnabled(false);
  // Replaces what is left of the throw with a straight drop for the last second.
  body.setVelocity({0.0f, -5.0f, 0.0f});
  co_await engine::seconds(1);
  world().destroy(_object);
}
