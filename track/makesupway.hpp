#pragma once
// The track generator: keeps an endless three-lane railway ahead of the runner with a
// fixed budget of objects. Scenery pieces and obstacle patterns are made once at start
// and recycled forward 80 units at a time; nothing is created while a run goes on.
// Lanes are at x = -2.5, 0, +2.5; a pattern step is 8 units of z.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/math.hpp"

namespace engine {
class GameObject;
}

class Makesupway : public engine::Behaviour {
 public:
  // The instance fields below, by name, for tools.
  void visitFields(engine::FieldVisitor& v) override;
  using ObjectList = std::vector<engine::GameObject*>;

  enum class stylecreate { left = 0, betten = 1, righ = 2 };
  enum class stylecreatecoin { line = 0, backtolef = 1, backtoright = 2, up = 3 };
  enum class stylecreatecoinposisition { left = 0, bettwen = 1, right = 2, leftup = 3, betwenup = 4, rightup = 5, foritemfle = 6 };
  enum class createitemposition {
    lef = 0, righ = 1, betten = 2, lefup = 3, righup = 4, bettenup = 5,
    jumpleft = 6, jupmrifht = 7, jumpbetten = 8, jumpupleft = 9, jumpupright = 10, jumpupbetten = 11,
  };

  static inline engine::ClassWide<Makesupway*> makemap{"Makesupway.makemap", nullptr};
  static inline engine::ClassWide<bool> isnewgame{"Makesupway.isnewgame", false};
  static inline engine::ClassWide<float> backtobehigh{"Makesupway.backtobehigh", 1.0f};
  static inline engine::ClassWide<float> checkshowx{"Makesupway.checkshowx", 100.0f};

  // Scene references and templates, wired by the scene builder.
  engine::GameObject* makesupway = nullptr;
  engine::GameObject* makesupwaymap1 = nullptr;
  engine::GameObject* makesupwaymap2 = nullptr;
  engine::GameObject* makesupwaymap3 = nullptr;
  engine::GameObject* bettwen = nullptr;
  engine::GameObject* Map1 = nullptr;
  engine::GameObject* Map2 = nullptr;
  engine::GameObject* Map4 = nullptr;
  engine::GameObject* Map5 = nullptr;
  engine::GameObject* Map6hamcho = nullptr;
  engine::GameObject* MapHowToPlay = nullptr;
  engine::GameObject* makeemtyshipdie1 = nullptr;
  engine::GameObject* makeemtyshipdie2 = nullptr;
  engine::GameObject* makeemtyship = nullptr;
  engine::GameObject* makeemtyshipdiemuving = nullptr;
  engine::GameObject* makeembars_smore = nullptr;
  engine::GameObject* makeembars_big = nullptr;
  engine::GameObject* makeembars_biger = nullptr;
  engine::GameObject* makeembridge = nullptr;
  engine::GameObject* makeembridgeleft = nullptr;
  engine::GameObject* makeembridgerigh = nullptr;
  engine::GameObject* powerpoles = nullptr;
  engine::GameObject* makeemtyshipdie = nullptr;  // the current shipdie variant

  ObjectList map2, map21, map22;
  // The pattern pool "mapemty1" ... "mapemty20": mapemty[n - 1] is list n.
  std::array<ObjectList, 20> mapemty;
  ObjectList allemty;

  int cchangeship = 0;
  engine::Vec3 locationemty{0.0f};
  engine::Vec3 location{0.0f};
  float addlocation = 0;
  int valueofmap = 0;
  float checkshow = 0;
  bool call = true;
  int lasrandum = 0;
  float DistanceTranslate = 0;
  float distinctplayer = 30;
  float distinct = 0;
  float dx = 1000;
  float delayy = 0;
  float timedelay = 0.2f;
  float muving = -300;
  bool alowback = true;
  bool callback = true;

  // ---- coins (makesupway_coins.cpp) ----
  // The ring hands out kRingCoins coins; the two end-of-flight markers follow it in the
  // pool. It holds the longest jetpack trail whole (the shop's top level is 6), with room
  // for the lines laid while that trail is still ahead (a pattern's layout, the tunnel's).
  static constexpr int kTopFlyLevel = 6;
  static constexpr int kTrailCoins = 150, kTrailCoinsPerLevel = 45;
  static constexpr int longTrailCoins(int level) { return kTrailCoins + kTrailCoinsPerLevel * level; }
  static constexpr int kRingCoins = kTrailCoins + kTrailCoinsPerLevel * kTopFlyLevel + 80;
  static constexpr int kPoolCoins = kRingCoins + 2;
  const engine::GameObject* makeitemcoin = nullptr;  // one coin (scene)
  ObjectList ManagerAllcoin;                         // ring coins, then "coinend", "coinendtem2"
  engine::Vec3 vectorcoin{0.0f};
  int valuecoinintance = 0;
  engine::Vec3 tranformcoin{0.0f};
  engine::Vec3 tranformiteflybt{0.0f}, tranformiteflyl{0.0f}, tranformiteflyr{0.0f};
  ObjectList mb;                          // the long trail being laid
  engine::GameObject* coinend = nullptr;  // end-of-flight marker of the last long flight
  ObjectList hidecoin;                    // hidden with every clearing (scene)
  bool ismakecoin = true;
  bool AlowlcreatecoinforFly = true;

  // ---- items (makesupway_items.cpp) ----
  const engine::GameObject* makeitemx2coin = nullptr;
  const engine::GameObject* makeitemnhay = nullptr;
  const engine::GameObject* makeitemhutcoin = nullptr;
  const engine::GameObject* makeitembay = nullptr;
  const engine::GameObject* makeitembaylong = nullptr;
  const engine::GameObject* makeitemkey = nullptr;
  const engine::GameObject* makeitembox = nullptr;
  const engine::GameObject* makeitemvan = nullptr;
  engine::Vec3 tranformitem{0.0f};
  ObjectList ManagerAllitem;  // items placed by the draw and not yet destroyed

  Makesupway() = default;
  Makesupway(const Makesupway& other) = default;
  ~Makesupway() override;

  // Builds the start-up track and the obstacle pool, then places the first patterns.
  engine::Routine CheckshowGameOject();
  // The start-up track and its first patterns are in place: a run may start.
  bool startTrackPlaced() const { return startTrackPlaced_; }
  // One stride of the scenery ring, then a new pattern.
  engine::Routine randumallmap();
  // May start a new pattern ahead of the runner (at most one per 0.5 s).
  void randumtheemty();
  // Moves one pool pattern forward, one object per frame, and starts its coin layout.
  engine::Routine Randummap(ObjectList& list, int mapformake);
  // Places one of the two start patterns.
  void RandumMapInThestartGame(ObjectList& map, int value);
  // Makes one obstacle of kind `name` in lane `style` at locationemty.z, appended to
  // the pool list `namemap` ("mapemty1" ... "mapemty20"; any other name: no list).
  void createemty(std::string_view name, stylecreate style, std::string_view namemap);
  // The height at which the pool places copies of original (one of the obstacle
  // templates above), for a copy on the middle lane; nothing for other objects.
  std::optional<float> placedHeight(const engine::GameObject& original) const;
  // Builds pool pattern n (1..17) from base z t, one step per frame, then the next.
  engine::Routine emtypattern(int n, float t);
  // Hides every pooled obstacle.
  void Enable();
  void Addallitem(ObjectList& map);
  // Track resets: after a run is over, and after a paid continue or a speed boost.
  engine::Routine MuvingbackAllemtyWendie();
  engine::Routine MuvingbackAllemtyWenhaveitemVan(bool checkvan);

  // ---- coin and item placement ----
  // Makes the coin pool and the two markers (the generator's start, last).
  void Createcoin();
  // Hands out the next ring coin at tranformcoin, whole and shown.
  void GetPositioncoin();
  // One line of coins: `value` coins of shape `style` from spot `styleposison` at z.
  engine::Routine Createitem(int value, float tranformz, stylecreatecoin style, stylecreatecoinposisition styleposison);
  // The coin layout (1..15) of a pattern whose first obstacle is at z tranormzz.
  engine::Routine Createcoinformap(int map, float tranormzz);
  engine::Routine CreateCoinWenDie(float ztranform);
  engine::Routine CreaTeCoinInmap5();
  engine::Routine creacoinforitemfly(float tranformzst);
  engine::Routine createcoinforitemflylong(float tranformzst);
  // Hides every coin and destroys the drawn items (track resets).
  void Deletecoin();
  engine::Routine Delaydestroi();
  // At most one drawn item (or none) at z on spot stylecreate.
  engine::Routine createallitem(float transformz, createitemposition stylecreate);
  // The template of an item kind ("x2coin", "giay", ..., "van"), or nullptr.
  const engine::GameObject* itemTemplate(std::string_view kind) const;
  // A drawn item is going away: it leaves ManagerAllitem.
  void forgetItem(const engine::GameObject& item);

 protected:
  void start() override;
  void update() override;

 private:
  ObjectList* poolList(std::string_view namemap);
  ObjectList* patternList(int pattern);
  void placeStartPattern(int r);
  void recyclePiece(engine::GameObject* piece, const char* name);
  engine::Routine reopenCall();
  engine::Routine reopenCallback();
  // Puts the runner back in the middle lane, behindFront short of the track front,
  // with the coins of the fresh start ahead of it.
  void bringRunnerBack(float behindFront);
  engine::Routine reopenAlowback();

  // The ring coin at valuecoinintance, made whole again; the index moves on.
  engine::GameObject* nextRingCoin();
  // Makes one item of `kind` at `at` (not recorded); nullptr without a template.
  engine::GameObject* placeItem(std::string_view kind, engine::Vec3 at);
  void placeTrailItems(int r, bool longTrail);

  ObjectList privateList_;  // obstacles whose list name matched no pool list
  bool poolBuilt_ = false;
  bool startTrackPlaced_ = false;
};
