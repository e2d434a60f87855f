#include "sim/bot.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "platform/anim/animator.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/collider.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/headless_host.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/slider.hpp"
#include "runner/manageritem.hpp"
#include "runner/playermuving.hpp"
#include "shell/uimanager.hpp"
#include "sim/session.hpp"
#include "sim/track_view.hpp"
#include "track/makesupway.hpp"

namespace sim {

namespace {

// The generator's pattern list that holds the part's root object; 0 when none does.
int patternOf(const engine::GameObject& part) {
  const engine::Transform* root = &part.transform();
  while (root->parent()) root = root->parent();
  const Makesupway* track = Makesupway::makemap;
  if (!track) return 0;
  for (std::size_t i = 0; i < track->mapemty.size(); ++i) {
    const Makesupway::ObjectList& list = track->mapemty[i];
    if (std::find(list.begin(), list.end(), &root->gameObject()) != list.end()) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Notes the solid parts the runner runs into, so that a crash can name its cause.
class ContactProbe : public engine::Behaviour {
 public:
  explicit ContactProbe(std::shared_ptr<std::vector<Crash>> touches) : touches_(std::move(touches)) {}

 protected:
  void onCollisionEnter(const engine::Collision& c) override {
    if (!c.gameObject || !isHazardTag(c.gameObject->tag())) return;
    touches_->push_back({time().frameCount, time().time, transform().position().z, c.gameObject->tag(),
                         ownerName(*c.gameObject) + "/" + c.gameObject->name(), patternOf(*c.gameObject)});
  }

 private:
  std::shared_ptr<std::vector<Crash>> touches_;
};

constexpr std::uint64_t kCauseFrames = 30;    // a contact this recent caused the crash
constexpr std::uint64_t kScreenPause = 30;    // frames between presses on the screens
constexpr std::uint64_t kStartPause = 300;    // a run takes a moment to start after the press
constexpr float kSwipePixels = 220;           // long enough to be read on the swipe's first move
constexpr std::uint64_t kLaneWaitFrames = 20;  // a queued lane change has begun by then
constexpr float kSneakersAirSeconds = 1.4f;   // a jump on the sneakers stays up this long
constexpr float kForever = std::numeric_limits<float>::infinity();

// The first whole number shown by a text object ("x 3" reads 3); -1 when there is none.
int numberIn(const engine::World& world, const char* textObject) {
  const engine::GameObject* o = world.find(textObject);
  const auto* text = o ? o->getComponent<engine::Text>() : nullptr;
  if (!text) return -1;
  const std::string& t = text->text;
  const auto digit = t.find_first_of("0123456789");
  int value = -1;
  // Reading stops at the first character that is not a digit. A number too large for int leaves
  // value at -1, as from_chars writes nothing on failure.
  if (digit != std::string::npos) std::from_chars(t.data() + digit, t.data() + t.size(), value);
  return value;
}

// The HUD's score grows with distance and the game speeds up each time it passes the
// next threshold: how much faster the run may be within the next seconds.
float speedUpAhead(float speed, float scale, float seconds) {
  constexpr float kSpeedStep = 1.5f, kScaleStep = 0.05f, kLastScale = 1.1f;
  if (scale > kLastScale || speed <= 0) return 1;
  const float pace = (scale + 0.3f) * (scale + 0.3f) * (scale + 0.3f) * 3;  // score per unit run
  const float scoreAhead = static_cast<float>(UImanager::coinmuving) + pace * speed * scale * seconds;
  if (scoreAhead <= static_cast<float>(UImanager::coinforuplv)) return 1;
  // At speed 16 and scale 1 this is 17.5 / 16 * 1.05, about 1.15; the planner then treats a part
  // 23 units ahead as starting about 20 ahead.
  return (speed + kSpeedStep) / speed * (scale + kScaleStep) / scale;
}

// Game seconds the sneakers last at least: their HUD timer counts 0.1 s steps to its end.
float sneakersLeft() {
  constexpr float kTimerStep = 0.1f;
  if (!Manageritem::giay) return 0;
  const UImanager* hud = UImanager::uimanager;
  const engine::Slider* timer = hud ? hud->timeriteamgiay : nullptr;
  if (!timer) return kForever;
  return std::max(0.0f, (timer->maxValue() - timer->value() - 1) * kTimerStep);
}

// Searches depth first, the object itself before its children. A button that is disabled or not
// interactable is passed over, but its children are still searched.
engine::Button* buttonUnder(engine::GameObject& o) {
  if (auto* b = o.getComponent<engine::Button>(); b && b->interactable && b->isActiveAndEnabled()) return b;
  for (engine::Transform* child : o.transform().children())
    if (engine::Button* b = buttonUnder(child->gameObject())) return b;
  return nullptr;
}

}  // namespace

// The lambdas hold the session by reference, so it must outlive the bot.
Bot::Bot(Session& session)
    : Bot(BotHands{&session.world(), [&session] { return session.host().frameSeconds(); },
                   [&session](engine::Vec2 from, engine::Vec2 to, int frames) { session.host().swipe(from, to, frames); }}) {}

// The world pointer must not be null: world() dereferences it unchecked.
Bot::Bot(BotHands hands) : hands_(std::move(hands)) {}

namespace {

engine::GameObject* runnerObject() {
  Playermuving* p = Playermuving::player;
  return p ? &p->gameObject() : nullptr;
}

}  // namespace

void Bot::beforeFrame() {
  // Runs first, so that a new runner has its probe before any move is made.
  watchRun();
  engine::GameObject* runner = runnerObject();
  if (Playermuving::isplay && runner) play(*runner);
  else if (playsMenus) useScreens();
}

void Bot::watchRun() {
  engine::GameObject* runner = runnerObject();
  const std::uint64_t frame = world().time().frameCount;
  if (runner && runner != probed_) {
    probed_ = runner;
    runner->addComponent<ContactProbe>(touches_);
  }
  const bool playing = Playermuving::isplay && runner;
  if (playing && !wasPlaying_) unsafeSince_ = 0;
  if (playing && !wasPlaying_ && startPressed_) {
    startPressed_ = false;
    ++report_.runs;
  }
  if (playing) {
    const float z = runner->transform().position().z;
    if (wasPlaying_ && z > lastZ_ && z - lastZ_ < 10) report_.distance += z - lastZ_;
    lastZ_ = z;
  } else if (wasPlaying_) {
    Crash crash;
    crash.frame = frame;
    crash.gameTime = world().time().time;
    crash.z = runner ? runner->transform().position().z : 0;
    if (!touches_->empty() && touches_->back().frame + kCauseFrames >= frame) {
      crash.tag = touches_->back().tag;
      crash.object = touches_->back().object;
      crash.pattern = touches_->back().pattern;
    }
    if (unsafeSince_ != 0 && lastPlanAt_ + kCauseFrames >= frame) {
      crash.noWayPast = true;
      crash.unsafeSeconds = static_cast<double>(frame - unsafeSince_) * hands_.frameSeconds();
    }
    // A hit the board absorbed stops the run for a moment without the fall pose; its
    // handler switches the runner's collider off first, so no touch names it.
    const Playermuving* player = Playermuving::player;
    const bool died = player && player->animationPlayer && player->animationPlayer->getBool("die");
    if (boardWasOn_ && !died) {
      report_.boardHits.push_back(std::move(crash));
    } else {
      report_.crashes.push_back(std::move(crash));
      nextPressAt_ = frame + kScreenPause;
    }
  }
  wasPlaying_ = playing;
  idleFrames_ = playing ? 0 : idleFrames_ + 1;
  report_.longestIdle = std::max(report_.longestIdle, static_cast<double>(idleFrames_) * hands_.frameSeconds());
  boardWasOn_ = playing && Manageritem::van;
  report_.touches = *touches_;
  // Something new within the last plan's reach ends a quiet wait: the plan did not know it.
  if (appearances_.look(world()) < plannedReach_ && waitingQuietly_) busyUntil_ = 0;
  report_.closest = appearances_.closest();
  if (UImanager::coin > runCoins_) report_.coins += UImanager::coin - runCoins_;
  runCoins_ = UImanager::coin;
  runScore_ = UImanager::coinmuving;
  report_.score = std::max(report_.score, runScore_);
}

void Bot::play(engine::GameObject& runner) {
  const std::uint64_t frame = world().time().frameCount;
  const Playermuving* player = Playermuving::player;
  const engine::Vec3 at = runner.transform().position();
  // A quiet wait ends early at a change of pace, or with the runner put somewhere else (a
  // continue, a board's hit).
  const engine::Vec3 step = at - lastAt_;
  lastAt_ = at;
  if (waitingQuietly_ && (Playermuving::speedmuving != plannedSpeed_ || world().time().timeScale != plannedScale_ ||
                          std::abs(step.x) > 1 || step.z < 0 || step.z > 2))
    busyUntil_ = 0;
  if (frame < busyUntil_) return;
  waitingQuietly_ = false;
  const auto* body = runner.getComponent<engine::Rigidbody>();
  const engine::Vec3 v = body ? body->velocity() : engine::Vec3{0.0f};
  // A lane change swiped is waited for until it has begun: the game queues it behind one
  // under way and shows nothing of it until then.
  if (laneSwipedAt_ && player && frame < laneSwipedAt_ + kLaneWaitFrames) {
    const bool begun = player->poinstart != laneSwipedFrom_ || (!laneSwipeQueued_ && std::abs(v.x) > 1);
    if (!begun) return;
  }
  laneSwipedAt_ = 0;
  // Swipes count only past the start line.
  if (at.z <= 1.5f) return;
  const float scale = world().time().timeScale;
  if (scale <= 0) return;
  const double now = world().time().time;
  PlanRequest request;
  RunnerState& state = request.runner;
  state.x = at.x;
  state.bottom = at.y - model_.rootAboveBottom;
  state.vy = v.y;
  state.vx = v.x;
  // A lane change stops a lane's width from where it began, past it as it may be.
  state.toX = (player ? player->poinstart : at.x) + (v.x > 0 ? model_.laneWidth : -model_.laneWidth);
  state.gravity = body && body->useGravity() ? -world().physics().gravity().y : 0;
  state.flying = Manageritem::flying();
  state.sneakersSeconds = sneakersLeft();
  state.board = Manageritem::van;
  state.grounded = !state.flying && std::abs(v.y) < 1 && at.y < 1.3f;
  const auto* capsule = runner.getComponent<engine::CapsuleCollider>();
  const bool low = capsule && capsule->height() < Playermuving::kStanding.height - 0.1f;
  if (now < rollFreeAt_) {
    // The first roll's end stands the body up, unless the sneakers outlast every end.
    const float standsIn = std::max(0.0f, static_cast<float>(rollStandsAt_ - now));
    state.rollSeconds = static_cast<float>(rollFreeAt_ - now);
    state.lowSeconds = state.rollSeconds < state.sneakersSeconds ? kForever : standsIn;
  } else {
    state.lowSeconds = low ? kForever : 0;
  }
  request.runnerZ = at.z;
  request.runSpeed = Playermuving::speedmuving;
  request.stepSeconds = static_cast<float>(hands_.frameSeconds()) * scale;
  // The plan looks past where a jump on the sneakers lands.
  if (state.sneakersSeconds > 0) request.horizonSeconds += kSneakersAirSeconds;
  request.speedUp = speedUpAhead(request.runSpeed, scale, request.horizonSeconds);
  const float reach = request.runSpeed * request.horizonSeconds + 12;
  request.seen = lookAhead(world(), runner, {at, request.runSpeed, reach, Manageritem::hutcoin});
  const Plan p = plan(request, model_);
  plannedSpeed_ = Playermuving::speedmuving;
  plannedScale_ = scale;
  plannedReach_ = request.runSpeed * request.horizonSeconds * request.speedUp;
  lastPlanAt_ = frame;
  if (p.safe) unsafeSince_ = 0;
  else if (unsafeSince_ == 0) unsafeSince_ = frame;
  if (p.first == Move::Wait) {
    // Nothing to do for a while: look again a little before the next move is due, and
    // often enough to meet what comes into the horizon.
    busyUntil_ = frame + static_cast<std::uint64_t>(std::clamp(p.quietFrames - 4, 1, 20));
    waitingQuietly_ = true;
    return;
  }
  swipe(p.first);
  if ((p.first == Move::Left || p.first == Move::Right) && player) {
    laneSwipedAt_ = frame;
    laneSwipedFrom_ = player->poinstart;
    laneSwipeQueued_ = std::abs(v.x) > 1;
  }
  if (p.first == Move::Roll) {
    // The low shape lasts at least until the first roll under way, begun at the soonest,
    // ends; the last one ends rollLateFrames later at the latest.
    const double begins = now + model_.rollLatency * request.stepSeconds;
    if (now >= rollFreeAt_) rollStandsAt_ = begins + model_.rollSeconds;
    rollFreeAt_ = begins + model_.rollLateFrames * request.stepSeconds + model_.rollSeconds;
  }
  busyUntil_ = frame + static_cast<std::uint64_t>(p.busyFrames);
}

void Bot::swipe(Move move) {
  const engine::Screen& screen = world().input().screen();
  // Starting at the centre leaves room in all four directions; positive y is the jump.
  const engine::Vec2 from{screen.width / 2.0f, screen.height / 2.0f};
  engine::Vec2 d{0.0f};
  switch (move) {
    case Move::Left: d = {-kSwipePixels, 0}; ++report_.laneChanges; break;
    case Move::Right: d = {kSwipePixels, 0}; ++report_.laneChanges; break;
    case Move::Jump: d = {0, kSwipePixels}; ++report_.jumps; break;
    case Move::Roll: d = {0, -kSwipePixels}; ++report_.rolls; break;
    case Move::Wait: return;
  }
  hands_.swipe(from, from + d, 2);
}

// False when the object is not found, has no usable button in it, or the click is not accepted.
bool Bot::pressButton(const char* objectName) {
  engine::GameObject* o = world().find(objectName);
  engine::Button* b = o ? buttonUnder(*o) : nullptr;
  return b && engine::click(*b);
}

// Whatever stands between a run's end (or a launch) and the next run: the consent, an ad
// to close, the new best score, the mystery box and its prize, the greetings and rewards.
bool Bot::pressOnward() {
  static constexpr const char* kOnward[] = {"consentok", "testadclose", "tabtabcontinued", "closebox", "box",
                                            "GetReward", "ratelater",   "closedaily",      "closegift"};
  return std::any_of(std::begin(kOnward), std::end(kOnward), [this](const char* name) { return pressButton(name); });
}

void Bot::useScreens() {
  const std::uint64_t frame = world().time().frameCount;
  if (frame < nextPressAt_) return;
  const engine::World& w = world();
  bool pressed = false;
  const int keys = numberIn(w, "yourkey"), need = numberIn(w, "yourkeyneed");
  const bool offer = w.find("panelseleckey") != nullptr;
  if (offer && keys >= 0 && need > 0 && keys >= need && pressButton("panelseleckey")) {
    ++report_.continues;
    pressed = true;
  } else if (pressOnward()) {
    pressed = true;
  } else if (!offer && (pressButton("Playagainshowhide") || pressButton("startbutton"))) {
    startPressed_ = true;
    nextPressAt_ = frame + kStartPause;
    return;
  }
  if (pressed) nextPressAt_ = frame + kScreenPause;
}

namespace {

nlohmann::json closestJson(const Appearance& a) {
  if (a.name.empty()) return nullptr;
  return {{"ahead", a.ahead}, {"object", a.name}, {"time", a.gameTime}, {"speed", a.speed}};
}

}  // namespace

nlohmann::json Bot::reportJson() const {
  const auto list = [](const std::vector<Crash>& events) {
    nlohmann::json out = nlohmann::json::array();
    for (const Crash& c : events)
      out.push_back({{"frame", c.frame}, {"time", c.gameTime}, {"z", c.z}, {"tag", c.tag}, {"object", c.object},
                     {"pattern", c.pattern}, {"no_way_past", c.noWayPast}, {"unsafe_seconds", c.unsafeSeconds}});
    return out;
  };
  return {{"distance", report_.distance}, {"score", report_.score}, {"coins", report_.coins}, {"runs", report_.runs},
          {"continues", report_.continues}, {"jumps", report_.jumps}, {"rolls", report_.rolls},
          {"lane_changes", report_.laneChanges}, {"crashes", list(report_.crashes)},
          {"board_hits", list(report_.boardHits)}, {"touches", list(report_.touches)},
          {"longest_idle_seconds", report_.longestIdle}, {"closest_appearance", closestJson(report_.closest)}};
}

std::string Bot::reportText() const {
  std::string out = fmt::format(
      "bot: {} run(s), distance {:.1f}, best score {}, coins {}, continues {}\n"
      "     moves: {} lane changes, {} jumps, {} rolls; {} crash(es), {} hit(s) the board absorbed, {} touch(es) "
      "of solid parts\n",
      report_.runs, report_.distance, report_.score, report_.coins, report_.continues, report_.laneChanges,
      report_.jumps, report_.rolls, report_.crashes.size(), report_.boardHits.size(), report_.touches.size());
  for (const Crash& c : report_.crashes)
    out += fmt::format("     crash at frame {} (game {:.2f} s, z {:.1f}): {}{}\n", c.frame, c.gameTime, c.z,
                       c.tag.empty() ? std::string("cause not seen") : fmt::format("\"{}\" {}", c.tag, c.object),
                       c.noWayPast ? fmt::format(", no way past for {:.2f} s", c.unsafeSeconds) : "");
  for (const Crash& c : report_.boardHits)
    out += fmt::format("     board absorbed a hit at frame {} (game {:.2f} s, z {:.1f})\n", c.frame, c.gameTime, c.z);
  for (const Crash& c : report_.touches)
    out += fmt::format("     touched at frame {} (z {:.1f}): \"{}\" {}\n", c.frame, c.z, c.tag, c.object);
  return out;
}

}  // namespace sim
