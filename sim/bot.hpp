#pragma once
// The autoplay bot: plays the game as a person would. It starts runs with the menu's
// play button, reads the track ahead from the scene (track_view.hpp), picks its moves
// (bot_planner.hpp) and makes them as swipes of the pointer; on the continue screen it
// pays with keys when it has enough, and after the results it plays again. It reports
// distance, score, coins and every crash with the tag and name of what was hit. To
// see what it hits it puts a listener on the runner, which changes nothing in the game.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/appearances.hpp"
#include "sim/bot_planner.hpp"

#include "platform/core/math.hpp"

namespace engine {
class GameObject;
class World;
}

namespace sim {

class Session;

// A crash, or any touch of a solid part.
struct Crash {
  std::uint64_t frame = 0;
  double gameTime = 0;
  float z = 0;
  std::string tag;     // of the part hit, "" when nothing was seen
  std::string object;  // "tauchet1(Clone)/front"
  int pattern = 0;     // the generator's pattern list (1 to 20) the part belongs to; 0: none
  bool noWayPast = false;    // the planner had found no plan that touches nothing
  double unsafeSeconds = 0;  // since when, before the crash
};

struct BotReport {
  float distance = 0;   // units run forward during runs
  int score = 0;        // best score of a run
  int coins = 0;        // coins of all runs
  int runs = 0;
  int continues = 0;    // paid with keys
  int jumps = 0, rolls = 0, laneChanges = 0;
  std::vector<Crash> crashes;
  std::vector<Crash> boardHits;  // hits the hoverboard absorbed: the run went on
  std::vector<Crash> touches;  // every solid part the runner ran into, crash or not
  double longestIdle = 0;      // seconds at once outside a run (a stall when long)
  Appearance closest;          // the nearest anything came up ahead of the running runner
};

// What the bot plays through: the world it looks at, the frame time it plans with, and
// a finger for its swipes. A session gives all three; a window gives its own.
struct BotHands {
  engine::World* world = nullptr;
  std::function<double()> frameSeconds;
  std::function<void(engine::Vec2 from, engine::Vec2 to, int frames)> swipe;
};

class Bot {
 public:
  explicit Bot(Session& session);
  explicit Bot(BotHands hands);

  // Looks, decides and acts; call before every frame.
  void beforeFrame();
  // When false the bot plays runs but leaves the menu, continue and results screens alone.
  bool playsMenus = true;

  const BotReport& report() const { return report_; }
  nlohmann::json reportJson() const;
  std::string reportText() const;

 private:
  void watchRun();
  void play(engine::GameObject& runner);
  void useScreens();
  bool pressOnward();
  void swipe(Move move);
  bool pressButton(const char* objectName);

  engine::World& world() const { return *hands_.world; }

  BotHands hands_;
  RunnerModel model_;
  BotReport report_;
  // Shared with the listener on the runner, which may outlive the bot or go first.
  std::shared_ptr<std::vector<Crash>> touches_ = std::make_shared<std::vector<Crash>>();
  engine::GameObject* probed_ = nullptr;
  bool wasPlaying_ = false;
  bool boardWasOn_ = false;  // the hoverboard protected the run last frame
  bool startPressed_ = false;       // a play button was pressed and its run has not begun
  float lastZ_ = 0;
  int runScore_ = 0, runCoins_ = 0;
  std::uint64_t busyUntil_ = 0;     // frame from which the bot may move again
  bool waitingQuietly_ = false;     // until then only because the last plan had nothing to do
  float plannedSpeed_ = 0, plannedScale_ = 0;  // the pace the last plan was made at
  float plannedReach_ = 0;                      // how far ahead its horizon reached
  engine::Vec3 lastAt_{0.0f};                   // the runner's position last frame
  std::uint64_t laneSwipedAt_ = 0;  // frame of a lane change swiped and not yet begun; 0: none
  float laneSwipedFrom_ = 0;        // where the lane change under way then had begun
  bool laneSwipeQueued_ = false;    // it was swiped during another one
  double rollStandsAt_ = 0;         // game time when the first roll under way stands the body up, at the soonest
  double rollFreeAt_ = 0;           // game time when every roll swiped has ended, at the latest
  std::uint64_t lastPlanAt_ = 0;    // frame of the last plan
  std::uint64_t unsafeSince_ = 0;   // first frame of the plans that found no safe way; 0: the last was safe
  std::uint64_t nextPressAt_ = 0;   // frame from which a screen button may be pressed again
  std::uint64_t idleFrames_ = 0;    // frames since the last one with a run in play
  AppearanceWatch appearances_;
};

}  // namespace sim
