/*
 * Carries a coin or flight marker through its life: enabling it joins a spinner, starting it fixes
 * its kind and begins the stepping, and disabling or destroying it takes it off the list. A step
 * first does the flight check or the magnet, depending on the kind, and then turns the child. An
 * object without the tag "coin" joins a spinner but is not stepped.
 */
#include "track/chekdestroi.hpp"

#include <cmath>

#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "runner/manageritem.hpp"
#include "runner/playermuving.hpp"
#include "track/coin_spinner.hpp"

namespace {
constexpr float kLongFlightPullGrowth = 1.3f;  // per frame while a jetpack flies
}

void Chekdestroi::makeWhole(engine::GameObject& c) {
  if (auto* behaviour = c.getComponent<Chekdestroi>()) behaviour->setEnabled(true);
  if (c.transform().childCount() > 0) c.transform().child(0)->gameObject().setActive(true);
}

Chekdestroi::~Chekdestroi() {
  if (spun_.spinner) spun_.spinner->forget(*this);
}

void Chekdestroi::start() {
  if (!gameObject().compareTag("coin")) return;
  const std::string& name = gameObject().name();
  kind_ = name == "coinendtem2" ? Kind::JetpackEnd : name == "coinend" ? Kind::ShortFlightEnd : Kind::Coin;
  coin = gameObject().findChild("Coincon");
  spinDelay_ = random().range(0.0f, 1.0f);
  // Lets a later onEnable put the coin back on the list; an untagged object has returned above and
  // never gets this far.
  spun_.begun = true;
  if (spun_.spinner) spun_.spinner->add(*this);
}

// The spinner is made here, before the first coin starts, so that it steps from the
// very frame its coins would have had their first update.
void Chekdestroi::onEnable() {
  if (!spun_.spinner) CoinSpinner::join(*this);
  if (spun_.begun) spun_.spinner->add(*this);
}

void Chekdestroi::onDisable() {
  if (spun_.spinner) spun_.spinner->remove(*this);
}

void Chekdestroi::step(Playermuving& player, float dt) {
  if (kind_ == Kind::ShortFlightEnd || kind_ == Kind::JetpackEnd) endFlightWhenPassed(player.transform().position().z);
  else if (kind_ == Kind::Coin && Manageritem::hutcoin) pullToward(player.transform().position(), dt);
  if (!rotaychidcoi) {
    spinDelay_ -= dt;
    rotaychidcoi = spinDelay_ <= 0;
  }
  if (rotaychidcoi && coin) {
    // One turn at most a frame: the subtraction is exact, and cheaper than fmod.
    spinDegrees_ += kSpinDegreesPerSecond * dt;
    if (spinDegrees_ >= 360.0f) spinDegrees_ -= 360.0f;
    coin->transform().setLocalRotation(glm::angleAxis(glm::radians(spinDegrees_), engine::Vec3{0, 1, 0}));
  }
}

void Chekdestroi::endFlightWhenPassed(float runnerZ) {
  // A marker level with the runner still waits, and one that is already hidden does not start the
  // routine again.
  if (transform().position().z >= runnerZ || !gameObject().activeSelf()) return;
  Playermuving* player = Playermuving::player;
  if (kind_ == Kind::JetpackEnd) player->startRoutine(player->exitdelaydestroiitemlong());
  else player->startRoutine(player->exitdelaydestroiitem());
  gameObject().setActive(false);
}

void Chekdestroi::pullToward(engine::Vec3 runner, float dt) {
  const engine::Vec3 at = transform().position();
  if (at.z > runner.z + kMagnetAhead || glm::distance(at, runner) >= kMagnetReach) return;
  // Grows per call, not per second: in a long flight 10 becomes 13, then 16.9. The first pull
  // outside one sets it back to 10.
  speed = Manageritem::baylongcoin ? speed * kLongFlightPullGrowth : 10.0f;
  const float step = speed * dt;
  engine::Vec3 move{0.0f};
  // At speed 10 and 60 frames a second a step is about 0.17, so a coin ahead comes back 0.33 a
  // frame and one behind catches up 0.67.
  if (at.z > runner.z) move.z = -2 * step;
  else if (at.z < runner.z) move.z = 4 * step;
  if (at.x > runner.x) move.x = -step;
  else if (at.x < runner.x) move.x = step;
  if (at.y > runner.y) move.y = -step;
  else if (at.y < runner.y) move.y = step;
  transform().translate(move);
}
