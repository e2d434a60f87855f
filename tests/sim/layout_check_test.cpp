// The layout check on small hand-made screens: what it calls held, what a fault, and
// how it names them. The canvas is 1280 x 720 units at scale 1, so units are pixels
// (origin bottom left).

#include "sim/layout_check.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/scene/engine.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/canvas.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::Anchor;
using engine::ui::Layout;

// Builds small screens, runs sim::checkLayout over them and compares the described faults with
// exact texts. The first test is a table: a Case adds elements to an empty canvas, and one loop at
// the end checks them all, so another situation needs just another row. The other two tests need a
// second canvas, so they set up their own engine, and they also try bannerStrip and seenOnTop. Box
// overlaps follow from the positions given here, while text sizes come from measuring the laid-out
// text.
const engine::Color kGrey = engine::Color::hex(0x808080);

// Layout takes the bottom left corner, so half the size comes off the centre: {640, 360} with
// {300, 100} gives the corner {490, 310}.
Layout at(Vec2 centre, Vec2 size) { return Layout::at(Anchor::BottomLeft, centre - size * 0.5f, size); }

struct Case {
  const char* what;
  std::function<void(GameObject& root)> build;
  // The exact texts of describe(), in the order checkLayout returns the faults; empty means the
  // screen must pass.
  std::vector<std::string> faults;
  sim::LayoutRules rules = {};
};

TEST(LayoutCheckTest, NamesEachFaultAndNothingHeld) {
  const Case cases[] = {
      {"a label on its button and an icon on its card are held",
       [](GameObject& root) {
         // The button ends at y 410 and the card starts at y 500, so the two never meet. What does
         // overlap here is a parent with its own parts.
         engine::ui::makeButton(root, "play", at({640, 360}, {300, 100}), "PLAY");
         GameObject& card = engine::ui::makeGroup(root, "card", at({640, 600}, {400, 200})).gameObject();
         engine::ui::makePanel(card, "shape", Layout::fill(10), kGrey);
         engine::ui::makePanel(card, "icon", Layout::at(Anchor::Left, {20, 0}, {60, 60}), kGrey);
       },
       {}},
      {"two buttons that overlap, by their names",
       [](GameObject& root) {
         engine::ui::makeButton(root, "play", at({640, 360}, {300, 100}), "PLAY");
         // play spans x 490 to 790 and shop 740 to 940, so they share 50 px. shop is 80 high and
         // lies within play's height, which gives 50x80.
         engine::ui::makeButton(root, "shop", at({840, 360}, {200, 80}), "");
       },
       {"overlap: play vs shop (50x80 px)"}},
      {"a text of a card under a button of the same card",
       [](GameObject& root) {
         GameObject& card = engine::ui::makeGroup(root, "mission", at({640, 360}, {600, 150})).gameObject();
         engine::ui::makePanel(card, "shape", Layout::fill(), kGrey);
         engine::ui::makeText(card, "about", Layout::at(Anchor::Left, {20, 0}, {560, 40}), "A mission text that runs long",
                              30, kGrey, engine::TextAlignment::MiddleLeft);
         // The card spans x 340 to 940, so the button covers 730 to 930. The text starts at 360,
         // and an overlap of 64 px puts its end at 794, well before its box ends at 920: the
         // measured text counts, not the box.
         engine::ui::makeButton(card, "buy", Layout::at(Anchor::Right, {-10, 0}, {200, 60}), "");
       },
       {"overlap: about vs buy (64x35 px)"}},
      {"a face stretched over its card after the card's text covers it",
       [](GameObject& root) {
         GameObject& cell = engine::ui::makeGroup(root, "day1", at({640, 360}, {120, 120})).gameObject();
         engine::ui::makeText(cell, "label", Layout::at(Anchor::Top, {0, -8}, {110, 28}), "DAY 1", 20, kGrey);
         // Added after the label, so it is drawn over it. The 58x23 px reported is the size of the
         // text, smaller than its 110x28 box.
         engine::ui::makePanel(cell, "taken", Layout::fill(), kGrey);
       },
       {"overlap: label vs taken (58x23 px)"}},
      {"a card over a dimmed screen belongs to the screen on top",
       [](GameObject& root) {
         engine::ui::makeButton(root, "play", at({640, 360}, {300, 100}), "PLAY");
         engine::Panel& backdrop = engine::ui::makePanel(root, "dim", Layout::fill(), kGrey);
         // ok lies right over play, but as a child of the backdrop it belongs to the upper screen,
         // so the pair is no fault.
         engine::ui::makeButton(backdrop.gameObject(), "ok", at({640, 360}, {200, 100}), "OK");
       },
       {}},
      {"invisible elements do not count",
       [](GameObject& root) {
         engine::ui::makeButton(root, "play", at({640, 360}, {300, 100}), "PLAY");
         // This panel and the next cover the button exactly, so either would be reported if full
         // transparency or being inactive did not rule it out.
         engine::ui::makePanel(root, "clear", at({640, 360}, {300, 100}), kGrey.withAlpha(0));
         engine::ui::makePanel(root, "hidden", at({640, 360}, {300, 100}), kGrey).gameObject().setActive(false);
       },
       {}},
      {"outside the window, reported once for a card and its parts",
       [](GameObject& root) {
         // 1400 wide around x 640 spans -60 to 1340 on a canvas of 1280, so 60 px stick out on
         // each side. The part fills the card and sticks out just as far, but adds no second
         // fault.
         GameObject& card = engine::ui::makePanel(root, "wide", at({640, 360}, {1400, 100}), kGrey).gameObject();
         engine::ui::makePanel(card, "part", Layout::fill(), kGrey);
       },
       {"outside the window: wide (past the left 60, right 60 px)"}},
      {"a text larger than its box, measured as laid out: wrapped onto two lines",
       [](GameObject& root) {
         // The wrapped text is 175 wide and fits the 200 of the box; its height of 186 against 60
         // is what fails.
         engine::ui::makeText(root, "title", at({640, 360}, {200, 60}), "RAIL RUN", 80, kGrey);
       },
       {"text does not fit: title (\"RAIL RUN\" takes 175x186 px in a box of 200x60)"}},
      {"a small button, where buttons must take a finger",
       [](GameObject& root) { engine::ui::makeButton(root, "plus", at({640, 360}, {40, 40}), ""); },
       {"button too small: plus (40x40 px, under 44)"},
       {{}, 44}},
      {"an allowed pair",
       [](GameObject& root) {
         // The rays lie behind the whole button and are its sibling, not its parent. The rule at
         // the end of this case allows them under any element, with * standing for the other name.
         engine::ui::makePanel(root, "rays", at({640, 360}, {400, 400}), kGrey);
         engine::ui::makeButton(root, "box", at({640, 360}, {200, 200}), "");
       },
       {},
       {{{"rays", "*"}}, 0}},
  };
  for (const Case& c : cases) {
    // A new engine for each case keeps the elements of one screen out of the next.
    engine::Engine game;
    GameObject& root = engine::ui::makeCanvas(game.world(), "Canvas").gameObject();
    c.build(root);
    std::vector<std::string> found;
    for (const sim::LayoutFault& f : sim::checkLayout(game.world(), c.rules)) found.push_back(sim::describe(f));
    // Whole lists are compared, so an extra fault or another order fails as well as a missing one.
    EXPECT_EQ(found, c.faults) << c.what;
  }
}

TEST(LayoutCheckTest, TheBannerStripIsKeptFreeOfCardsAndButtons) {
  engine::Engine game;
  engine::ui::makeCanvas(game.world(), "testads", {1280, 720}, 1000);
  GameObject& root = engine::ui::makeCanvas(game.world(), "Canvas").gameObject();
  engine::ui::makeButton(root, "close", Layout::at(Anchor::Bottom, {0, 20}, {300, 80}), "");
  // Starts 200 px up, clear of a strip 50 px high, so only close may appear in the result.
  engine::ui::makeButton(root, "play", Layout::at(Anchor::Bottom, {0, 200}, {300, 80}), "");
  std::vector<std::string> found;
  for (const sim::LayoutFault& f : sim::checkLayout(game.world(), {})) found.push_back(sim::describe(f));
  EXPECT_EQ(sim::bannerStrip(game.world()).size(), (Vec2{1280, 50}));
  EXPECT_EQ(found, std::vector<std::string>{"under the banner strip: close (50 px into the 50 px strip)"});
}

TEST(LayoutCheckTest, AScreenUnderAnotherIsNotOnTop) {
  engine::Engine game;
  GameObject& root = engine::ui::makeCanvas(game.world(), "Canvas").gameObject();
  engine::ui::makeButton(root, "quitno", at({640, 360}, {240, 100}), "STAY");
  // Checked before the overlay exists, so that the false below can only come from being covered
  // and not from a name that is never found.
  EXPECT_TRUE(sim::seenOnTop(game.world(), "quitno"));
  GameObject& overlay = engine::ui::makeCanvas(game.world(), "AdLoading", {1280, 720}, 800).gameObject();
  // The shade lets 30 percent through, yet what lies under it no longer counts as on top.
  engine::ui::makePanel(overlay, "adloadingshade", Layout::fill(), kGrey.withAlpha(0.7f));
  EXPECT_FALSE(sim::seenOnTop(game.world(), "quitno"));
  EXPECT_TRUE(sim::seenOnTop(game.world(), "adloadingshade"));
}

}  // namespace
