/*
 * Builds one canvas at start, with a pool of banner slots and a hidden full-screen card, and keeps
 * it across scene loads. After that nothing is pushed to it: every lateUpdate reads the bound ad
 * networks and makes the canvas match, showing or hiding the card and handing the current banners
 * to the slots in turn. The close button follows the same path, since it only tells the networks,
 * and the card goes once they report no shown ad.
 */
#include "ads/test_ad_view.hpp"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "adconfig/ad_context.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/services/ad_networks.hpp"
#include "platform/ui/builders.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/key_role.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/shape_layout.hpp"

namespace {

using engine::Color;
using engine::ui::Anchor;
using engine::ui::Layout;

constexpr int kSortOrder = 1000;  // over every scene's own canvases
// Slots are made once and reused; banners beyond the eighth are not drawn.
constexpr int kMaxBanners = 8;

Layout bannerLayout(const engine::ShownBanner& b, engine::Vec2 screen) {
  // A width of 0 or less means the full width of the screen. Only Top and Bottom use this
  // fallback; the corner places take the banner's own width as it is.
  const float width = b.width > 0 ? b.width : screen.x;
  switch (b.place) {
    case engine::BannerPlace::Top: return Layout::at(Anchor::Top, {0, 0}, {width, b.height});
    case engine::BannerPlace::TopLeft: return Layout::at(Anchor::TopLeft, {0, 0}, {b.width, b.height});
    case engine::BannerPlace::TopRight: return Layout::at(Anchor::TopRight, {0, 0}, {b.width, b.height});
    case engine::BannerPlace::Bottom: break;
  }
  return Layout::at(Anchor::Bottom, {0, 0}, {width, b.height});
}

// A line of the card across its width, 30 units in from each side, centred at y from
// the card's centre (or, anchored at its top, y down from there).
Layout across(float y, float height, Anchor anchor = Anchor::Centre) {
  const float v = anchor == Anchor::Top ? 1.0f : 0.5f;
  // The line is stretched between the card's sides, so its width is relative: -60 gives 660 units
  // on the 720 card and 520 on the upright 580 one. With the top anchor the pivot is at the top
  // too, so y = -28 leaves 28 units above the line.
  return Layout{{0, v}, {1, v}, {0.5f, v}, {0, y}, {-60, height}};
}

}  // namespace

const char* TestAdView::displayName(const std::string& network) {
  // Anything from the first dash on is dropped, so "admob-x" is looked up as "admob". Without a
  // dash, find gives npos and substr keeps the whole name.
  const std::string base = network.substr(0, network.find('-'));
  if (base == "admob") return "AdMob";
  if (base == "fb") return "Facebook Audience Network";
  if (base == "vireoad") return "Vireo Ads";
  if (base == "chartboost") return "Chartboost";
  if (base == "ironsource") return "ironSource";
  if (base == "applovin") return "AppLovin";
  if (base == "startapp") return "StartApp";
  return "Ad network";
}

float TestAdView::bannerStripPixels(engine::Vec2 screen) {
  // Uses a default banner's height, not that of one on screen, so the answer needs no banner to be
  // showing. The scale turns canvas units into pixels and must come from the same reference size
  // as the canvas.
  return engine::ShownBanner{}.height * engine::Canvas::scaleFor(screen, kCanvasReference, engine::Canvas{}.matchWidthOrHeight);
}

void TestAdView::start() { buildCanvas(); }

void TestAdView::buildCanvas() {
  engine::Canvas& canvas = engine::ui::makeCanvas(world(), "testads", kCanvasReference, kSortOrder);
  // Without this the canvas would go with its scene, and the pointers kept here would be left
  // dangling.
  world().keepAcrossLoads(canvas.gameObject());
  engine::GameObject& root = canvas.gameObject();

  bannerRoot_ = &engine::ui::makeGroup(root, "testbanners", Layout::fill()).gameObject();
  for (int i = 0; i < kMaxBanners; ++i) {
    engine::Panel& banner = engine::ui::makePanel(*bannerRoot_, fmt::format("testbanner{}", i), Layout::fill(),
                                                  Color::hex(0x1f2a44));
    engine::GameObject& b = banner.gameObject();
    // The text first: showBanners finds it as the first child.
    engine::ui::makeText(b, "testbannertext", Layout::fill(4), "", 20, Color::hex(0xfdf6e3));
    engine::Panel& badge = engine::ui::makePanel(b, "testbannerbadge", Layout::at(Anchor::Left, {8, 0}, {44, 26}),
                                                 Color::hex(0xffc233));
    engine::ui::makeText(badge.gameObject(), "testbannerbadgetext", Layout::fill(), "AD", 16, Color::hex(0x1f2a44))
        .bold = true;
    b.setActive(false);
    banners_.push_back(&b);
  }
  // One remembered name per slot, so showBanners can use the same index for both lists. They start
  // empty, like the slots' texts.
  bannerNetworks_.resize(banners_.size());

  // The shade takes every press, so the game below is out of reach while the ad shows.
  engine::Panel& shade = engine::ui::makePanel(root, "testad", Layout::fill(), Color{0.04f, 0.05f, 0.08f, 0.92f});
  fullScreen_ = &shade.gameObject();
  // Upright, a narrower and taller card whose CLOSE takes a fingertip; either way the
  // card shrinks to fit a short window.
  engine::Panel& card = engine::ui::makePanel(*fullScreen_, "testadcard", Layout::at(Anchor::Centre, {0, 0}, {720, 440}),
                                              Color::hex(0xfdf6e3));
  card.gameObject().addComponent<engine::ShapeLayout>(Layout::at(Anchor::Centre, {0, 0}, {580, 640}),
                                                      Layout::at(Anchor::Centre, {0, 0}, {720, 440}));
  card.gameObject().addComponent<engine::FitInParent>(16.0f);
  engine::ui::makeText(card.gameObject(), "testadlabel", across(-28, 40, Anchor::Top), "TEST AD", 24,
                       Color::hex(0xb5651d))
      .bold = true;
  title_ = &engine::ui::makeText(card.gameObject(), "testadnetwork", across(90, 100), "", 40, Color::hex(0x1f2a44));
  title_->bold = true;
  detail_ = &engine::ui::makeText(card.gameObject(), "testaddetail", across(0, 64), "", 24, Color::hex(0x5a5a5a));
  countdown_ = &engine::ui::makeText(card.gameObject(), "testadcountdown", across(-60, 50), "", 32, Color::hex(0x2e7d32));
  engine::ui::ButtonStyle style;
  style.background = Color::hex(0x1f2a44);
  style.fontSize = 34;
  engine::Button& close = engine::ui::makeButton(card.gameObject(), "testadclose",
                                                 Layout::at(Anchor::Bottom, {0, 28}, {300, 96}), "CLOSE", style,
                                                 [] { adNetworks().closeShownAd(); });
  // Enter, Space and Esc all close it, as the phone's own close and back would.
  engine::ui::markKey(close, engine::KeyRole::Main);
  engine::ui::markKey(close, engine::KeyRole::Back);
  close_ = &close.gameObject();
  // Stays hidden until lateUpdate finds an ad to show.
  fullScreen_->setActive(false);
}

void TestAdView::lateUpdate() {
  // fullScreen_ is null until start() has built the canvas, and the networks may not be bound yet;
  // either way there is nothing to draw from.
  if (!fullScreen_ || !adNetworksBound()) return;
  const engine::AdNetworks& networks = adNetworks();
  const auto& shown = networks.shownAd();
  // Set every frame from the networks' state, so an ad that ends by any route takes the shade away
  // with it.
  fullScreen_->setActive(shown.has_value());
  if (shown) {
    const bool rewarded = shown->kind == engine::AdKind::Rewarded;
    title_->text = displayName(shown->network);
    detail_->text = fmt::format("{} · {}", rewarded ? "Rewarded video" : "Interstitial",
                                shown->unit.empty() ? std::string("default unit") : shown->unit);
    const double left = networks.rewardedSecondsLeft();
    countdown_->gameObject().setActive(rewarded);
    // Completion is tested before the countdown, so an earned reward replaces the seconds whatever
    // is left. Rounding up shows 4.2 seconds as 5, and 0 appears only when no time remains.
    countdown_->text = !rewarded ? "" : shown->completed ? "Reward earned!"
                                                          : fmt::format("Reward in {} s", static_cast<int>(std::ceil(left)));
  }
  showBanners();
}

void TestAdView::showBanners() {
  const auto& shown = adNetworks().banners();
  // The root fills the canvas, so this size is in canvas units, as the banner layouts are, not in
  // pixels.
  const engine::Vec2 screen = bannerRoot_->getComponent<engine::RectTransform>()->size();
  auto next = shown.begin();
  for (std::size_t i = 0; i < banners_.size(); ++i) {
    engine::GameObject& slot = *banners_[i];
    const bool used = next != shown.end();
    slot.setActive(used);
    // A hidden slot keeps both its text and its remembered network, so the two still agree when it
    // is used again.
    if (!used) continue;
    const engine::ShownBanner& banner = next->second;
    ++next;
    // Applied before the early exit below, so a banner that changes place or size, or a resized
    // window, is followed even while the text stays the same.
    engine::ui::apply(*slot.getComponent<engine::RectTransform>(), bannerLayout(banner, screen));
    // Steady frames allocate nothing: the text changes only with the network.
    if (bannerNetworks_[i] == banner.network) continue;
    // Slots belong to no particular network: if slot 0 shows "admob" and slot 1 "fb", then once
    // the first banner goes "fb" moves to slot 0, the names differ and the text is rewritten.
    bannerNetworks_[i] = banner.network;
    auto* text = slot.transform().children().front()->gameObject().getComponent<engine::Text>();
    text->text = fmt::format("{} test banner", displayName(banner.network));
  }
}
