#include "shell/daily_calendar.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/storage/settings.hpp"
#include "shell/managerdata.hpp"
#include "shell/ui_show.hpp"
#include "shell/uimanager.hpp"

using shell::setText;
using shell::show;

namespace {

// Both spans count from the moment of the last claim, not from midnight.
constexpr auto kDay = std::chrono::hours(24);
constexpr auto kStreakGap = std::chrono::hours(48);

}  // namespace

DailyCalendar::~DailyCalendar() {
  if (instance == this) instance = nullptr;
}

void DailyCalendar::awake() { instance = this; }

void DailyCalendar::onEnable() { refresh(); }

int DailyCalendar::addClaimListener(Listener listener) {
  listeners_.emplace_back(++nextListener_, std::move(listener));
  return nextListener_;
}

// An id that is no longer registered is ignored.
void DailyCalendar::removeClaimListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

DailyCalendar::RewardRecord DailyCalendar::GetReward(int day) const {
  // Days count from 1 and the table from 0; a day outside the range is worth nothing.
  if (day < 1 || day > kDays) return {"coins", 0};
  return {"coins", kRewards[static_cast<std::size_t>(day - 1)]};
}

int DailyCalendar::claimableDay() const {
  const engine::Settings& store = world().settings();
  const auto last = shell::decodeRewardTime(store.getString("LastRewardTime"));
  const int lastDay = store.getInt("LastReward");
  if (!last || lastDay < 1 || lastDay > kDays) return 1;
  const auto since = now() - *last;
  // A last claim ahead of now is a clock moved back: no claim until a day after it.
  if (since < kDay) return 0;
  if (since >= kStreakGap) return 1;
  return lastDay % kDays + 1;
}

void DailyCalendar::Claim() {
  const int day = claimableDay();
  if (day == 0) return;
  engine::Settings& store = world().settings();
  {
    // The claimed day and what its listeners bank for it are one commit.
    engine::Settings::Batch claim(store);
    store.setString("LastRewardTime", shell::encodeRewardTime(now()));
    store.setInt("LastReward", day);
    store.setInt("Currency", store.getInt("Currency") + GetReward(day).reward);
    store.save();
    // Listeners may remove themselves while told.
    const auto told = listeners_;
    for (const auto& [id, listener] : told) listener(day);
  }
  refresh();
}

// With day 4 open, days 1 to 3 are marked; once it is claimed, 1 to 4 are. A broken streak opens
// day 1 and clears all marks.
void DailyCalendar::refresh() {
  const int next = claimableDay();
  const int last = world().settings().getInt("LastReward");
  for (int day = 1; day <= kDays; ++day) {
    const auto i = static_cast<std::size_t>(day - 1);
    setText(dayTexts[i], GetReward(day).reward);
    // Days before the one to claim are taken; when today's is taken, up to the last.
    const int takenUpTo = next == 0 ? last : next - 1;
    show(dayMarks[i], day <= takenUpTo);
  }
  show(claimButton, next != 0);
  setText(status, next == 0 ? std::string("COME BACK TOMORROW") : "DAY " + std::to_string(next) + " IS READY");
}

// Registers only if the calendar is already awake; otherwise listener_ is left alone.
void IntegrationDailyRewards::onEnable() {
  if (DailyCalendar* calendar = DailyCalendar::instance)
    listener_ = calendar->addClaimListener([this](int day) { OnClaimPrizeDailyRewards(day); });
}

void IntegrationDailyRewards::onDisable() {
  if (DailyCalendar* calendar = DailyCalendar::instance; calendar && listener_ >= 0)
    calendar->removeClaimListener(listener_);
  // Forgetting the id keeps a second disable from removing it again.
  listener_ = -1;
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
  const DailyCalendar* calendar = DailyCalendar::instance;
  if (!calendar) return;
  const int amount = calendar->GetReward(day).reward;
  engine::Settings& store = world().settings();
  // Updated before the save below, so the total and the balance are stored together.
  store.setInt(kTotalKey, store.getInt(kTotalKey) + amount);
  // The claim reaches the balance the player spends, not only the calendar's tally.
  if (managerdata::manager) managerdata::manager->savecoin(amount);
  else store.save();
  // Comes last so that the screen reads the balance with the reward in it.
  if (UImanager::uimanager) UImanager::uimanager->coinset();
}
