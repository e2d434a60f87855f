/*
 * Builds four cards (welcome, rate, calendar, gift box) and connects them to the scripts that run
 * them. One WelcomeReward on root is shared by the first two builders, which store their panels
 * and the DAILY button in it. The calendar and gift scripts sit on their own panels and receive
 * pointers to the widgets they are to change. Button handlers hold plain pointers and references
 * to panels and scripts, so those must live as long as the buttons. Each builder ends with its
 * cards hidden.
 */
#include "scenes/reward_content.hpp"

#include <string>

#include "ads/rate_me.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/button.hpp"
#include "scenes/icons.hpp"
#include "scenes/ui_kit.hpp"
#include "shell/daily_calendar.hpp"
#include "shell/dailyreward.hpp"
#include "shell/welcomereward.hpp"

namespace railrun {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::Anchor;
using namespace kit;

constexpr Color kPaper = Color::hex(0xf0dcc0);

// The pointer is copied when hide is called, not when the button is clicked, so call it after
// screenCard has filled the pointer in.
std::function<void()> hide(GameObject* panel) {
  return [panel] { panel->setActive(false); };
}

void buildGreetings(GameObject& root, WelcomeReward& greeting) {
  GameObject* welcome = nullptr;
  GameObject& body = keepClearOfBanner(screenCard(root, "Welcome", {600, 460}, "WELCOME!", &welcome));
  text(body, "about", Layout::at(Anchor::Top, {0, -130}, {540, 120}),
       "Run the rails, dodge the trains,\ncollect coins and keys.", kType.body, kInk);
  // The click only calls GetReward; unlike the rate buttons below, this one has no handler here
  // that hides its card.
  engine::Button& go = button(body, "GetReward", Layout::at(Anchor::Bottom, {0, 40}, {440, 100}), "LET'S GO", kGo,
                              [&greeting] { greeting.GetReward(0); }, kType.heading);
  engine::ui::markKey(engine::ui::markKey(go, engine::KeyRole::Main), engine::KeyRole::Back);
  greeting.Welcome = welcome;

  GameObject* rate = nullptr;
  // Tall enough for a clear gap between the words and RATE NOW.
  GameObject& card2 = keepClearOfBanner(screenCard(root, "Rate", {600, 500}, "ENJOYING IT?", &rate));
  text(card2, "about", Layout::at(Anchor::Top, {0, -110}, {540, 90}), "A rating helps us a lot.", kType.body, kInk);
  auto& rater = rate->addComponent<RateMe>();
  engine::Button& now = button(card2, "ratenow", Layout::at(Anchor::Bottom, {0, 150}, {440, 96}), "RATE NOW", kGo,
                               hide(rate), kType.heading);
  // This is added next to the hide handler the button was made with, so one click both closes the
  // card and reports the choice. LATER is put together the same way.
  now.onClick.push_back([&rater] { rater.RateNow(); });
  engine::ui::markKey(now, engine::KeyRole::Main);
  engine::Button& later = button(card2, "ratelater", Layout::at(Anchor::Bottom, {0, 40}, {440, 90}), "LATER",
                                 kCardSolid, hide(rate), kType.heading);
  later.onClick.push_back([&rater] { rater.RateLater(); });
  engine::ui::markKey(later, engine::KeyRole::Back);
  greeting.Rate = rate;
  welcome->setActive(false);
  rate->setActive(false);
}

void buildCalendar(GameObject& root, GameObject& menu, WelcomeReward& greeting) {
  GameObject* panel = nullptr;
  GameObject& body = keepClearOfBanner(screenCard(root, "DailyRewardPanel", {600, 660}, "DAILY REWARD", &panel));
  auto& calendar = panel->addComponent<DailyCalendar>();
  panel->addComponent<IntegrationDailyRewards>();
  for (int day = 1; day <= DailyCalendar::kDays; ++day) {
    const int i = day - 1;
    // Four cells to a row, 130 apart. Days 1 to 4 stand at x -195, -65, 65 and 195; the second row
    // shifts by 65, so days 5 to 7 stand at -130, 0 and 130, centred under the first. An eighth
    // day would stand at 260 and reach 320, past the card's half width of 300.
    const float x = -195 + 130 * static_cast<float>(i % 4) + (i >= 4 ? 65.0f : 0.0f);
    const float y = i < 4 ? -116.0f : -276.0f;
    GameObject& cell = card(body, "day" + std::to_string(day), Layout::at(Anchor::Top, {x, y}, {120, 150}), kPaper, 12);
    text(cell, "label", Layout::at(Anchor::Top, {0, -6}, {110, 28}), "DAY " + std::to_string(day), kType.caption, kSunset);
    coinIcon(cell, Layout::at(Anchor::Top, {0, -38}, {34, 34}));
    calendar.dayTexts[static_cast<std::size_t>(i)] =
        &text(cell, "reward", Layout::at(Anchor::Top, {0, -74}, {110, 32}), "0", kType.body, kInk);
    // The stamp has the foot of the cell to itself, so the day and its reward still read.
    engine::Panel& mark = engine::ui::makePanel(cell, "taken", Layout::at(Anchor::Bottom, {0, 6}, {108, 34}),
                                                kGo.withAlpha(0.85f));
    quiet(mark);
    text(mark.gameObject(), "tick", Layout::fill(), "OK", kType.body, Color::white());
    // The calendar knows the cells by index alone: entry i of dayTexts and of dayMarks must belong
    // to the same day, i + 1.
    calendar.dayMarks[static_cast<std::size_t>(i)] = &mark.gameObject();
  }
  calendar.status = &text(body, "status", Layout::at(Anchor::Top, {0, -440}, {540, 40}), "", kType.body, kInk);
  // CLOSE is the main button once the day is claimed: built first, so CLAIM is over it.
  engine::Button& close = button(body, "closedaily", Layout::at(Anchor::Bottom, {140, 36}, {200, 96}), "CLOSE",
                                 kCardSolid, hide(panel), kType.heading);
  engine::ui::markKey(engine::ui::markKey(close, engine::KeyRole::Main), engine::KeyRole::Back);
  engine::Button& claim = button(body, "claim", Layout::at(Anchor::Bottom, {-115, 36}, {250, 96}), "CLAIM", kGo,
                                 [&calendar] { calendar.Claim(); }, kType.heading);
  calendar.claimButton = &engine::ui::markKey(claim, engine::KeyRole::Main).gameObject();
  greeting.DailyRewardPanel = panel;
  engine::Button& open = button(menu, "DailyRewardButton", Layout::at(Anchor::TopRight, {-20, -180}, {180, 70}), "DAILY",
                                kGold, [panel] { panel->setActive(true); }, kType.body);
  greeting.DailyRewardButton = &open.gameObject();
  // Hidden from the start, unlike the GIFT button. The greeting script holds the pointer through
  // which it can be shown.
  greeting.DailyRewardButton->setActive(false);
  panel->setActive(false);
}

void buildGiftBox(GameObject& root, GameObject& menu) {
  GameObject* dialog = nullptr;
  // Tall enough that OPEN stands below the box, not over it.
  GameObject& body = keepClearOfBanner(screenCard(root, "DailyReward", {600, 660}, "GIFT BOX", &dialog));
  auto& gift = dialog->addComponent<RewardUIController>();
  gift.dialog = dialog;
  GameObject& rays = engine::ui::makeGroup(body, "sunburst", Layout::at(Anchor::Centre, {0, 30}, {340, 340})).gameObject();
  for (int i = 0; i < 6; ++i) {
    engine::Panel& ray = engine::ui::makePanel(rays, "ray", Layout::at(Anchor::Centre, {0, 0}, {340, 30}), kGold.withAlpha(0.4f));
    quiet(ray);
    // Each bar runs through the centre and sticks out on both sides, so six bars turned 0, 30 and
    // so on up to 150 degrees look like twelve rays.
    ray.gameObject().transform().setEulerAngles({0, 0, 30.0f * static_cast<float>(i)});
  }
  gift.sunburst = &rays;
  GameObject& box = engine::ui::makeGroup(body, "animatedGiftBox", Layout::at(Anchor::Centre, {0, 50}, {180, 150})).gameObject();
  icon(box, "picture", Layout::at(Anchor::Centre, {0, 16}, {200, 200}), icons::kBox);
  gift.animatedGiftBox = &box;
  // The prize has the same centre as the box, so it appears where the box stood.
  GameObject& prize = engine::ui::makeGroup(body, "reward", Layout::at(Anchor::Centre, {0, 50}, {300, 120})).gameObject();
  coinIcon(prize, Layout::at(Anchor::Left, {0, 0}, {80, 80}));
  gift.rewardText = &text(prize, "rewardText", Layout::at(Anchor::Right, {0, 0}, {200, 120}), "0", kType.display, kInk);
  gift.reward = &prize;
  gift.congratsText =
      &text(body, "congratsText", Layout::at(Anchor::Top, {0, -110}, {540, 50}), "YOU GOT COINS!", kType.heading, kGo).gameObject();
  // This line reaches from 150 to 190 above the foot of the card, inside the 140 to 236 that OPEN
  // takes up, so the two are not meant to be read together.
  gift.waitText = &text(body, "waitText", Layout::at(Anchor::Bottom, {0, 150}, {540, 40}), "", kType.body, kInk);
  // CLOSE is the main button while no gift is ready: built first, so OPEN is over it.
  engine::Button& close = withIcon(button(body, "closegift", Layout::at(Anchor::Bottom, {0, 36}, {440, 90}), "CLOSE",
                                 kCardSolid, [&gift] { gift.Close(); }, kType.heading), icons::kClose);
  engine::ui::markKey(engine::ui::markKey(close, engine::KeyRole::Main), engine::KeyRole::Back);
  engine::Button& open = button(body, "OpenGift", Layout::at(Anchor::Bottom, {0, 140}, {440, 96}), "OPEN", kGo,
                                [&gift] { gift.OpenGift(); }, kType.heading);
  gift.openButton = &engine::ui::markKey(open, engine::KeyRole::Main).gameObject();
  // The dialog starts in its unopened state: what belongs to the prize is off, while the box and
  // the OPEN button stay as built.
  for (GameObject* o : {gift.sunburst, gift.reward, gift.congratsText}) o->setActive(false);

  // The opener sits on the menu and not on the dialog, which is inactive whenever there is
  // something to open.
  auto& opener = menu.addComponent<DailyRewardScript>();
  opener.DailyReward = dialog;
  button(menu, "giftbutton", Layout::at(Anchor::TopRight, {-20, -100}, {180, 70}), "GIFT", kGold,
         [&opener] { opener.OnDailyRewardButtonClicked(); }, kType.body);
  dialog->setActive(false);
}

}  // namespace

void buildRewards(GameObject& root, GameObject& menu) {
  // Added before the builders run, because the first two write into it and the welcome button
  // keeps a reference to it.
  auto& greeting = root.addComponent<WelcomeReward>();
  buildGreetings(root, greeting);
  buildCalendar(root, menu, greeting);
  buildGiftBox(root, menu);
}

}  // namespace railrun
