/*
 * Runs a timed gift: a controller keeps the stored time of the next one, and a dialog opens it,
 * banks the coins and plays the show. update polls the controller to swap the open button with the
 * waiting text. OpenGift moves the timer on, draws a value and hands it to Reward, which banks it
 * before starting the play routine. isRewarding is the shared flag that blocks a second gift, the
 * polling and closing while the show runs.
 */
#include "shell/dailyreward.hpp"

#include <fmt/format.h>

#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "shell/managerdata.hpp"
#include "shell/ui_show.hpp"
#include "shell/uimanager.hpp"

using shell::setText;
using shell::show;

namespace {

constexpr double kShakeSeconds = 2, kShakeStep = 0.07, kBurstSeconds = 0.15, kBurstPace = 0.2;
constexpr float kBurstScale = 20;
constexpr double kBankPause = 0.2, kCelebrateSeconds = 3;

}  // namespace

DailyRewardController::~DailyRewardController() {
  // A duplicate destroyed by awake also comes through here, and must not clear the pointer to the
  // surviving controller.
  if (Instance == this) Instance = nullptr;
}

void DailyRewardController::awake() {
  if (Instance && Instance != this) {
    world().destroy(gameObject());
    return;
  }
  Instance = this;
  // Only an object without a parent is kept across loads; a parented one is left to the life of
  // its parent.
  if (!gameObject().transform().parent()) world().keepAcrossLoads(gameObject());
}

shell::Clock::time_point DailyRewardController::NextRewardTime() const { return nextRewardTime(now()); }

shell::Clock::time_point DailyRewardController::nextRewardTime(shell::Clock::time_point current) const {
  const std::string stored = world().settings().getString(kNextKey);
  if (stored.empty()) return current;
  return shell::decodeRewardTime(stored).value_or(current);
}

// One reading of the clock: with two, "nothing stored" could come out a few
// nanoseconds ahead and the gift would never be ready.
shell::Clock::duration DailyRewardController::TimeUntilReward() const {
  const shell::Clock::time_point current = now();
  return nextRewardTime(current) - current;
}

// A time already past gives a negative wait, which also counts as ready. A gift left for days
// stays a single gift.
bool DailyRewardController::CanRewardNow() const { return TimeUntilReward() <= shell::Clock::duration::zero(); }

// The upper bound of range is exclusive for integers, hence the + 1: the defaults 20 and 50 ask
// for range(20, 51).
int DailyRewardController::GetRandomReward() { return random().range(minRewardValue, maxRewardValue + 1); }

void DailyRewardController::ResetNextRewardTime() {
  const auto interval = std::chrono::hours(rewardIntervalHours) + std::chrono::minutes(rewardIntervalMinutes) +
                        std::chrono::seconds(rewardIntervalSeconds);
  // Counted from the moment of opening, not from when the gift fell due: with six hours, one due
  // at 9:00 but opened at 15:00 puts the next at 21:00.
  StoreNextRewardTime(now() + std::chrono::duration_cast<shell::Clock::duration>(interval));
}

void DailyRewardController::StoreNextRewardTime(shell::Clock::time_point t) {
  engine::Settings& store = world().settings();
  store.setString(kNextKey, shell::encodeRewardTime(t));
  store.save();
}

void RewardUIController::update() {
  const DailyRewardController* timer = DailyRewardController::Instance;
  // During the show play controls the open button, so polling must not bring it back.
  if (!timer || isRewarding) return;
  const bool ready = timer->CanRewardNow() && !timer->disable;
  show(openButton, ready);
  if (waitText) show(&waitText->gameObject(), !ready);
  if (ready || !waitText) return;
  // Rounded up: the wait never reads 00:00:00 while the gift is still closed.
  const auto left = std::chrono::ceil<std::chrono::seconds>(timer->TimeUntilReward()).count();
  // For example, 3725 seconds left reads 01:02:05.
  setText(waitText, fmt::format("NEXT GIFT IN {:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

void RewardUIController::OpenGift() {
  DailyRewardController* timer = DailyRewardController::Instance;
  // isRewarding is tested here although Reward tests it too: Reward would return without banking
  // after the timer had already been moved on.
  if (!timer || isRewarding || timer->disable || !timer->CanRewardNow()) return;
  // The gift and the next gift's time are one commit, made before the show: a quit or a
  // kill during it loses neither.
  engine::Settings::Batch gift(world().settings());
  timer->ResetNextRewardTime();
  Reward(timer->GetRandomReward());
}

void RewardUIController::Reward(int rewardValue) {
  if (isRewarding) return;
  bank(rewardValue);
  startRoutine(play(rewardValue));
}

void RewardUIController::bank(int rewardValue) {
  engine::Settings& store = world().settings();
  engine::Settings::Batch banking(store);
  store.setInt(kBankKey, store.getInt(kBankKey) + rewardValue);
  // The gift reaches the balance the player spends, not only the box's own tally.
  if (managerdata::manager) managerdata::manager->savecoin(rewardValue);
  else store.save();
}

// Display only: the coins are banked before this starts, so nothing here may add to the balance.
engine::Routine RewardUIController::play(int rewardValue) {
  isRewarding = true;
  show(congratsText, false);
  show(reward, false);
  show(sunburst, false);
  show(openButton, false);
  show(animatedGiftBox, true);
  engine::Transform* box = animatedGiftBox ? &animatedGiftBox->transform() : nullptr;
  const double shakeEnd = time().time + kShakeSeconds;
  while (time().time < shakeEnd) {
    if (box) {
      box->setLocalEulerAngles({0, 0, random().range(-10.0f, 10.0f)});
      // Each axis gets its own random factor, so the box squashes and stretches instead of just
      // changing size.
      box->setLocalScale({random().range(0.9f, 1.3f), random().range(0.9f, 1.3f), random().range(0.9f, 1.3f)});
    }
    co_await engine::seconds(kShakeStep);
  }
  const double burstStart = time().time;
  // Growth starts from the last shaken scale, so the box does not jump when the burst begins.
  const engine::Vec3 from = box ? box->localScale() : engine::Vec3{1.0f};
  while (time().time - burstStart < kBurstSeconds) {
    // The pace is longer than the burst, so t ends near 0.15 / 0.2 = 0.75: from scale 1 the box
    // reaches about 15, not 20, before it is hidden.
    const float t = static_cast<float>((time().time - burstStart) / kBurstPace);
    if (box) box->setLocalScale(from + (engine::Vec3{kBurstScale} - from) * t);
    co_await engine::nextFrame();
  }
  show(animatedGiftBox, false);
  show(reward, true);
  // Halving and doubling drops an odd unit: 35 counts 2, 4 up to 34 in 17 frames, and the line
  // after the loop sets 35.
  for (int shown = 2; shown <= rewardValue / 2 * 2; shown += 2) {
    setText(rewardText, shown);
    co_await engine::nextFrame();
  }
  // The count goes in twos; the card ends on what was banked, odd or even.
  setText(rewardText, rewardValue);
  if (UImanager::uimanager) UImanager::uimanager->coinset();
  setText(cointext, managerdata::manager ? managerdata::manager->Getcoin() : 0);
  co_await engine::seconds(kBankPause);
  show(congratsText, true);
  show(sunburst, true);
  if (reward)
    if (auto* animator = reward->getComponent<engine::Animator>()) animator->setTrigger("Reward");
  co_await engine::seconds(kCelebrateSeconds);
  // Cleared only after the celebration, so Close is ignored and the open button stays hidden until
  // then.
  isRewarding = false;
}

void RewardUIController::Close() {
  if (!isRewarding) show(dialog, false);
}

DailyRewardScript::~DailyRewardScript() {
  if (DailyReward_ins == this) DailyReward_ins = nullptr;
}

// The latest object to wake takes over the pointer; unlike the controller, an earlier one is not
// destroyed.
void DailyRewardScript::awake() { DailyReward_ins = this; }

void DailyRewardScript::OnDailyRewardButtonClicked() { show(DailyReward, true); }
