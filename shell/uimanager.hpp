#pragma once
// The game scene's 2D interface controller: the loading screen and the main menu, the
// start of a run with the headstart offer, the sound setting, the shop panel, the run
// HUD with the difficulty ramp, the power-up timers, the crash and continue offer, the
// results and new-high-score screens, the mystery box and play again. Scene references
// are wired by the scene builder; every one may be missing (that step is then skipped).

#include <array>
#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/class_state.hpp"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

class UImanager : public engine::Behaviour {
 public:
  // The instance fields below, by name, for tools.
  void visitFields(engine::FieldVisitor& v) override;
  static inline engine::ClassWide<int> coinmuving{"UImanager.coinmuving", 0};  // score of the run
  static inline engine::ClassWide<int> coin{"UImanager.coin", 0};              // coins of the run
  static inline engine::ClassWide<UImanager*> uimanager{"UImanager.uimanager", nullptr};
  static inline engine::ClassWide<UImanager*> instance{"UImanager.instance", nullptr};
  static inline engine::ClassWide<bool> selectkey{"UImanager.selectkey", false};
  static inline engine::ClassWide<bool> getvan{"UImanager.getvan", false};
  static inline engine::ClassWide<bool> Playnowintheseleckey{"UImanager.Playnowintheseleckey", false};
  static inline engine::ClassWide<int> coinforuplv{"UImanager.coinforuplv", 2000};

  // Keys the n-th continue of a run costs (n from 1): 1, 2, then 2^n.
  static int continuePrice(int crashes);

  // ---- scene: loading, the main menu, settings ----
  engine::GameObject* paneloading = nullptr;
  engine::Slider* Ontheloading = nullptr;
  engine::GameObject* panelmain = nullptr;
  engine::GameObject* startbutton = nullptr;  // the menu's play button
  engine::GameObject* showsetting = nullptr;  // the settings panel
  engine::GameObject* notshowsound = nullptr; // the sound-off mark
  engine::Text* showsown = nullptr;           // the sound label
  engine::GameObject* UIHowToPlay = nullptr;  // the tutorial overlay
  engine::GameObject* showbuyvaninthemain = nullptr;  // the menu's hoverboard popup
  engine::Text* showvan = nullptr;
  engine::Text* showvan1 = nullptr;
  engine::Text* showcoin = nullptr;
  engine::Text* showkey = nullptr;
  // ---- scene: the shop panel (uimanager_shop.cpp) ----
  engine::GameObject* shoppanel = nullptr;
  engine::GameObject* panel_main_shop = nullptr;
  engine::GameObject* panel_Earm_Coin = nullptr;
  engine::Text* txtkeyinshop = nullptr;
  engine::Text* txtcoininshop = nullptr;
  engine::Text* counHoverboard = nullptr;
  engine::Text* showyouhaveHeadstar = nullptr;
  engine::Text* showtextog_facebook = nullptr;
  // Upgrade rows, each with children "Slider" (the level) and "txtseo" (the next price).
  engine::GameObject* imgjetpack = nullptr;
  engine::GameObject* imgSuperSneakers = nullptr;
  engine::GameObject* imgSuperMagnet = nullptr;
  engine::GameObject* imgX2Coin = nullptr;
  // ---- scene: the HUD ----
  engine::GameObject* panelcoin = nullptr;    // the HUD panel
  engine::GameObject* showslidermaxspeed = nullptr;
  engine::GameObject* BtnPause = nullptr;
  engine::GameObject* panelshowitem = nullptr;  // the in-run item panel
  engine::GameObject* btnitemfly = nullptr;   // headstart button
  engine::Text* CountItemFly = nullptr;
  engine::Text* cointxt = nullptr;            // score
  engine::Text* coinmain = nullptr;           // run coins
  engine::Text* gettex = nullptr;             // points still needed to beat the best
  // ---- scene: power-up timers (slider inside its panel) ----
  engine::Slider* timeriteamhut = nullptr;
  engine::Slider* timeriteamx2 = nullptr;
  engine::Slider* timeriteamgiay = nullptr;
  engine::Slider* timeriteambay = nullptr;
  engine::Slider* timeriteam = nullptr;  // hoverboard
  engine::GameObject* panelsliderhut = nullptr;
  engine::GameObject* panelsliderx2 = nullptr;
  engine::GameObject* panelslidergiay = nullptr;
  engine::GameObject* panelsliderbay = nullptr;
  engine::GameObject* panelslidervan = nullptr;
  // ---- scene: the continue offer ----
  engine::GameObject* panelseleckey = nullptr;
  engine::Text* yourkey = nullptr;
  engine::Text* yourkeyneed = nullptr;
  engine::Text* showdelay = nullptr;
  engine::Image* _imgslidercicle = nullptr;
  engine::Slider* timerforkey = nullptr;
  engine::GameObject* notinapkey = nullptr;
  // ---- scene: results, new high score, mystery box ----
  engine::GameObject* panellost = nullptr;
  engine::Text* yourcoinmuving = nullptr;
  engine::Text* yourcoinmuvingnow = nullptr;
  engine::Text* yourcoin = nullptr;
  engine::Text* yourcoinnow = nullptr;
  engine::Text* yourkeytxt = nullptr;
  engine::Text* showhighscoreinpanellost = nullptr;
  engine::GameObject* Playagainshowhide = nullptr;
  engine::GameObject* newcoinmaxmung = nullptr;
  engine::Text* newsoccoretxt = nullptr;
  engine::GameObject* opennewHideSocore = nullptr;  // the character stage
  engine::GameObject* showPlayeronlost = nullptr;
  engine::GameObject* panelbox = nullptr;
  engine::Text* yourrandumitembox = nullptr;
  engine::GameObject* showtexbox = nullptr;
  engine::GameObject* showieffcts = nullptr;

  // ---- run state ----
  int needkey = 0;
  int checkthedie = 0;  // crashes in this run
  bool alowcall = true;
  bool showthenewsocore = false;
  bool calll = true;
  int delay = 5;
  int showbane = 0;
  bool Closebox = true;
  bool alowopen = true;
  bool buyitemboxintheshop = false;
  int frameRate = 60;
  bool delayforgetitemfly = true;  // a headstart tap is accepted

  UImanager() = default;
  UImanager(const UImanager&) = default;
  ~UImanager() override;

  // Starts a run from the menu: the character gets ready, and 1.3 s later the run
  // goes at speed 5 with the camera's run start. Ignored while a run is in progress.
  void play();
  // The menu's PLAY: a run begun before the start track is placed would meet its
  // patterns appearing on top of the runner.
  void playFromMenu();

  // ---- loading, menu, settings, headstart (uimanager_menu.cpp) ----
  // Everything hidden but the loading screen, which leads to the menu after 5 s.
  void SetingInStart();
  // The menu with its hoverboard, coin and key counts.
  void awakemainmenu();
  // Back to the menu from the results, without loading again.
  void Again();
  // Reloads the game scene fresh.
  void gotohome();
  void cliconthesetting();
  void closeonthesetting();
  // Flips the sound between on (1) and off (0).
  void changesound();
  void LoadDataSound();
  void ExitGame();
  // The headstart button: shown while one is owned, usable past z = 10.
  void showitembuyflylong();
  void ClicOnFly();
  void OnOpenFlyAgain();

  // ---- the shop panel (uimanager_shop.cpp) ----
  void onpenshop();
  void onpenshopEarm();
  void CloseShop();
  // Shows every upgrade row's level and next price.
  void loaditem();
  // Upgrade steps: refused when the coins are short or the level is at its top.
  void BuyitemJetpack();
  void BuyitemSuperSneakers();
  void BuyitemSuperMagnet();
  void BuyitemX2();
  void ClicBuyHoverboardInShop();
  void ClicBuyHesdstart();
  void ClicBuyMysteryBox();
  void openbuyvan();
  void clicthebtnbuyvan();
  void closebuyvan();
  // The shop's key and coin texts.
  void coinset();

  // ---- crash, continue, results (uimanager_continue.cpp) ----
  // A fatal crash: banks the coins gained since the last banking and the best score;
  // the first call after crash handling was armed opens the continue offer.
  void Lost();
  // The use-keys button: the countdown pays at its next step, or shows the notice.
  void ontheseleckey();
  // A paid continue: the runner is lifted back onto the track with one new board.
  void Playnow();
  // The play-again button of the results, while armed.
  void playAgain();
  // Leaves the new-high-score screen for the results.
  void tabtabcontinued();
  void ShowCharacterLost(bool value);
  void showNorinnapkey();
  void Hidenotinnapkey();
  void DeleteAllSlider();
  engine::Routine delayforAgain();
  engine::Routine playopenmenumainsocore();
  engine::Routine delayforcoinmuving(int score, int coins);

  // ---- mystery box (uimanager_box.cpp) ----
  void openbox();
  void tabtothebox();
  void tabtoclosebox();
  // Draws one of the four prizes, grants it and returns its text.
  std::string randumiteminthebox();

  // ---- power-up timers (uimanager_timers.cpp): 0.1 s steps of game time ----
  // Started by the pick-ups; the arguments are not used. A start while the same timer
  // runs restarts its full duration.
  engine::Routine delayslideritemhut(int value);
  engine::Routine delayslideritemx2(int value);
  engine::Routine delayslideritemgiay(int value);
  engine::Routine delayslideritembay(int value);
  // The hoverboard's 30 s of protection; the caller has already taken the board.
  engine::Routine delayslideritem(int value, std::string name);

 protected:
  void awake() override;
  void start() override;
  void update() override;
  // A run in progress pauses when the application goes to the background: at once, or as
  // soon as the pause allows (past the start ramp, after a resume countdown).
  void onApplicationPause(bool paused) override;

 private:
  enum class Powerup { Magnet, Double, Sneakers, Jetpack, Board };
  struct TimerView {
    engine::Slider* slider;
    engine::GameObject* panel;
    engine::ClassWide<bool>* flag;
  };
  TimerView timerView(Powerup p) const;
  int timerSteps(Powerup p) const;
  void endPowerup(Powerup p);
  void showTimer(const TimerView& view, bool on);
  engine::Routine powerupTimer(Powerup p);
  engine::Routine jetpackTimer();

  void updateHud();
  void rampDifficulty();
  void endRun();
  void bankRunCoins();
  void fillResults();
  engine::Routine taptocontinuedinthenewsocore();
  engine::Routine startRun();
  engine::Routine continueOnTrack();
  engine::Routine holdBoardTap();
  engine::Routine runAgain();
  engine::Routine reopenBox();
  engine::Routine reallowCloseBox();
  void resetRunCounters();
  void showMenuTexts();
  void hideRunScreens();
  engine::Routine loading();
  engine::Routine offerHeadstart();
  void setHeadstartUsable(bool on);
  engine::Routine hideHeadstart();
  engine::Routine reallowHeadstart();
  enum class Upgrade { Jetpack, Sneakers, Magnet, Double };
  void buyUpgrade(Upgrade u);
  int upgradeLevel(Upgrade u) const;
  engine::GameObject* upgradeRow(Upgrade u) const;
  void showUpgradeRow(engine::GameObject* row, int level);
  void showOwnedCounts();

  // Shows the play button once the start-up track is in place.
  static bool startTrackReady();
  void offerStart();
  void pauseWhileAway();
  bool away_ = false;  // in the background with the run not yet paused
  bool starting_ = false;
  bool startOffered_ = false;
  bool prizeDrawn_ = false;  // this box has given its prize
  int coinsBanked_ = 0;  // of UImanager::coin, already added to the stored balance
  std::array<int, 5> timerGeneration_{};  // a restart supersedes the running copy
};
