#pragma once
// The runner: the one object that carries the character, runs forward, changes lanes,
// jumps and rolls, scores the distance, and holds the run's global switches.
// Forward motion is a transform move every frame; sideways and vertical motion are
// body velocities. Every other class reaches the runner through `player`.

#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/math.hpp"

namespace engine {
class Animator;
class CapsuleCollider;
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

class myani;

class Playermuving : public engine::Behaviour {
 public:
  // The instance fields below, by name, for tools.
  void visitFields(engine::FieldVisitor& v) override;
  static inline engine::ClassWide<float> speedmuving{"Playermuving.speedmuving", 60.0f};
  static inline engine::ClassWide<bool> isplay{"Playermuving.isplay", false};
  static inline engine::ClassWide<Playermuving*> player{"Playermuving.player", nullptr};
  static inline engine::ClassWide<Playermuving*> pl{"Playermuving.pl", nullptr};
  static inline engine::ClassWide<float> gettranformofplayerforitemvantomuving{
      "Playermuving.gettranformofplayerforitemvantomuving", 0.0f};
  static inline engine::ClassWide<bool> isstartnow{"Playermuving.isstartnow", false};
  static inline engine::ClassWide<bool> backnowmuvingship{"Playermuving.backnowmuvingship", false};

  // Lanes and the two capsule shapes of the root.
  static constexpr float kLaneWidth = 2.5f;
  struct CapsuleShape { engine::Vec3 center; float radius; float height; };
  static constexpr CapsuleShape kStanding{{0.0f, -0.08f, 0.0f}, 0.46f, 1.77f};
  static constexpr CapsuleShape kLow{{0.0f, -0.45f, 0.0f}, 0.46f, 1.0f};

  // ---- scene references and run state ----
  engine::Rigidbody* rb = nullptr;
  engine::Animator* animationPlayer = nullptr;
  engine::GameObject* playermodol = nullptr;
  myani* myanimodel = nullptr;  // the companion that drives the jump variants
  engine::GameObject* checkdie = nullptr;
  engine::GameObject* head = nullptr;
  float poinstart = 0;
  bool alowjupm = true;
  float lastvectoryx = 0;
  int stylemuving = 0;
  float distince = 0;
  bool delayleftright = false;
  bool touchtheship = false;
  float savethetranformcheckformuvingvoin = 0;
  float checkpositionjump = 0;
  float tranformlimzcheckjump = 0;
  engine::Vec3 posisonanimation{0.0f};
  engine::Vec3 rotationanimation{0.0f};
  engine::Vec3 menuRotation_{0.0f};  // the figure's turn toward the menu's camera
  float timeagainanimation = 0;
  bool allowcall = true;
  float tranformformuvingwendie = 0;
  float muvingsecon = 0;
  engine::Vec3 gocquay{0.0f};
  bool alowcheckvan = true;  // a crash on the board may be absorbed now

  // ---- visuals (scene) ----
  engine::GameObject* downvan = nullptr;
  engine::GameObject* van = nullptr;
  engine::GameObject* vangau = nullptr;
  engine::GameObject* vangirl = nullptr;
  engine::GameObject* baycao = nullptr;
  engine::GameObject* baycaodai = nullptr;
  engine::GameObject* baycaodai1 = nullptr;
  engine::GameObject* baycaodai2 = nullptr;
  engine::GameObject* giayleft = nullptr;
  engine::GameObject* giayrigh = nullptr;
  engine::GameObject* magnet = nullptr;
  engine::GameObject* magnet1 = nullptr;
  engine::GameObject* magnet2 = nullptr;
  engine::GameObject* itemeffct = nullptr;
  engine::GameObject* Rightcheck = nullptr;
  engine::GameObject* LeftCheck = nullptr;
  engine::Transform* tagettranformgiayleft = nullptr;
  engine::Transform* tagettranformgiayright = nullptr;
  engine::Transform* tagettranformgiayleftgirl = nullptr;
  engine::Transform* tagettranformgiayrightgirl = nullptr;
  engine::Transform* tagettranformgiayleftgau = nullptr;
  engine::Transform* tagettranformgiayrightgau = nullptr;
  engine::Transform* vantranform = nullptr;
  engine::Transform* vantranformgau = nullptr;
  engine::Transform* vantranformgirl = nullptr;
  engine::Transform* vantranformdown = nullptr;
  std::vector<engine::GameObject*> vantranformlist;
  std::vector<engine::GameObject*> vantranformlistgau;
  std::vector<engine::GameObject*> vantranformlistgirl;
  std::vector<engine::GameObject*> vantranformdownlist;
  std::vector<engine::GameObject*> Allplayer;

  Playermuving() = default;
  Playermuving(const Playermuving&) = default;
  ~Playermuving() override;

  // ---- running (playermuving.cpp) ----
  // Writes the distance score for the given time scale into the HUD.
  void Getscore(float value);
  // The update holds the root within the outer lanes' centres (high up, in flight, just after one).
  bool heldWithinOuterLanes() const;
  void PauseGame();
  void ExitPause();
  // Puts the runner on its start spot (the camera's run start calls it).
  void intheplaysceenmain();
  void muvingtomodelonthestart();
  void playagainanimation();
  // The figure as the menu shows it at launch, beside the runner where it stands (MENU
  // after a run).
  void backToMenuPose();
  void OpenMenu3D();
  // Back to the main menu: re-runs the start-up.
  void loadinganimation();
  void runamin();
  void jupamin();
  void fixanimation();
  void Chết_Rồi();

  // ---- moves (playermuving_moves.cpp); routines are started on this runner ----
  void Jump();
  engine::Routine Muvingleft();   // lane change toward +x (swipe to the screen's right)
  engine::Routine Muvingright();  // lane change toward -x
  engine::Routine Muvingdow();    // roll
  engine::Routine backtotruposison();  // snap to the nearest lane
  engine::Routine CheckStop();
  engine::Routine jumptoleftorright(std::string stylemuving);
  engine::Routine FixJump();
  engine::Routine delayforjumpdow();

  // ---- models (playermuving_models.cpp) ----
  void setTranformitem();
  void loaddatavan();
  void SetVan(bool value);
  void SetFLyLong(bool style);
  // The Allplayer entry named as the selected character, or nullptr.
  engine::GameObject* GetojectPlayer() const;

  // ---- contacts, crash and continue (playermuving_contacts.cpp) ----
  void enterthedie();
  void Enterdieinfart();
  void playnowthehere();
  engine::Routine playagain(int vlalue);
  void backtodie();
  void OurtCut();
  void Inthecatch();
  engine::Routine OntheCasth();
  engine::Routine DelaytoFixAnimation();
  void surf();
  void ExitAllItem();
  void clicontheplayagainseleckey();
  // A crash while the board protects: the board is spent instead of the run; the
  // track ahead is cleared and the runner lifted back onto it.
  engine::Routine checkhaveitemvan();
  // The crash of a fatal contact: drops the gear, calls the chaser, ends the run.
  void crash();
  // After a stumble, push back into the lane the runner came from (x back to poinstart).
  engine::Routine backtoleft();
  engine::Routine backtoright();
  engine::Routine touchshipanimation();

  // ---- pick-ups and power-ups (playermuving_items.cpp) ----
  engine::Routine EffectWenHavaeItem();
  void GetGiay();
  void GetIkmagnet();
  engine::Routine delaydestroiitem();
  engine::Routine exitdelaydestroiitem();
  engine::Routine delaydestroiitemlong();
  engine::Routine exitdelaydestroiitemlong();
  engine::Routine delayfordestroiitemmain();
  // Starts the hoverboard timer of the HUD, then waits value seconds.
  engine::Routine delayfordestroiiteam(int value, std::string nameiteam);
  void setalowvan();
  void stopanimationitem(const std::string& nameitemanimation, const std::string& nameitem);
  // A coin touched: counted (twice with double coins), hidden back into the ring, and
  // the boost gauge charged; an end-of-flight marker also ends its flight.
  void collectCoin(engine::GameObject& coin);

  // Animator parameter helpers; a runner without a character model ignores them.
  void setAnimBool(const char* name, bool value);
  // Gives the root's capsule one of its two shapes.
  void setCapsule(const CapsuleShape& shape);
  engine::CapsuleCollider* capsule() const;

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onCollisionEnter(const engine::Collision& other) override;
  void onCollisionStay(const engine::Collision& other) override;
  // Forward motion is by transform, which frictionless contacts cannot carry up a
  // ramp's slope: on one, the body rises as fast as the run climbs it.
  void climbSlope(const engine::Collision& contact);
  // A side face of the railway's edge met during an outward lane change: back to the lane.
  void bounceOffEdge(const engine::Collision& contact);
  // The touch animation, and a push back against the last lane change into the lane it left.
  void bounceBack();
  void onCollisionExit(const engine::Collision& other) override;
  // Coins, items and scenery zones (playermuving_pickups.cpp).
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  void startUp();
  void menuFrame();
  void runFrame();
  engine::Routine repeatMenuPose();
  void playSwipe();
  engine::Routine laneChange(int direction);
  // The climbs' last step, also taken when a climb gives up.
  void endShortClimb();
  void endJetpackClimb();
  // Both flights start by dropping the board and hiding the shoes.
  void dropGroundGear(bool clearShoes);
  void setColliders(bool on);
  // Weightless without gravity in flight; mass 1 under gravity on the ground.
  void setFlightBody(bool flying);
  // The camera dips first when a flight starts high.
  void startFlightDip();

  float mainvectory = 20;
  int revivals_ = 0;  // continues so far; a catch's pose fix stops at the next one
};
