/*
 * Builds a native-ad view as a clear backdrop with child parts, and stores pointers to them in the
 * NativeAdTest component that works the view. Plain layout functions first turn a size into a
 * PartsLayout; makeNativeAdView then creates the parts from the wide one and, given a tall one,
 * adds ShapeLayouts that hold both. Clicks run back to the component: media, icon and install
 * button hand over their own object, while the AdChoices mark opens its link. Offsets from a top
 * anchor are negative because layout y grows upwards.
 */
#include "scenes/native_ad_views.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ads/house_ad_screens.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/shape_layout.hpp"
#include "scenes/ui_kit.hpp"

namespace railrun {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::Anchor;
using engine::ui::Layout;

constexpr Color kMedia = Color::hex(0x2d4f8b);
constexpr Color kIcon = Color::hex(0xffc233);
constexpr Color kInk = Color::hex(0x1f2a44);
constexpr Color kPaper = Color::hex(0xfdf6e3);
constexpr Color kMuted = Color::hex(0xc9d3e6);
constexpr Color kAction = Color::hex(0x2e7d32);

// A text the ad fills in; it wraps in its rect.
engine::Text& label(GameObject& parent, const char* name, const Layout& layout, float size, Color color,
                    engine::TextAlignment alignment = engine::TextAlignment::MiddleLeft) {
  return engine::ui::makeText(parent, name, layout, "", size, color, alignment);
}

// A part that answers clicks by handing itself to the view.
engine::Button& part(GameObject& parent, const char* name, const Layout& layout, Color color, NativeAdTest& view) {
  // The handler keeps the addresses of the view and of the button's object, so both must last as
  // long as the button; here the button is a child of the view's own object.
  engine::ui::ButtonStyle style;
  style.background = color;
  engine::Button& button = engine::ui::makeButton(parent, name, layout, "", style);
  GameObject* object = &button.gameObject();
  button.onClick.push_back([&view, object] { view.clickPart(object); });
  return button;
}

// Shrinks its object about its pivot (never grows it) so that it stays inside the
// window, as a view beside a card does in a window barely wider than the card.
class ShrinkIntoWindow : public engine::Behaviour {
 protected:
  void onEnable() override { apply(); }
  void update() override { apply(); }

 private:
  // Finds the largest scale up to 1 that fits, from scratch on each call, so the view grows back
  // when the window widens. Without a RectTransform or a canvas the scale is left alone.
  void apply() {
    const auto* rect = gameObject().getComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return;
    engine::Transform& t = gameObject().transform();
    const float now = t.localScale().x;
    const engine::Rect on = rect->screenRect();
    // The screen rectangle already includes the current scale; dividing by it gives the size at
    // scale 1, so 150 across at scale 0.5 is 300 in full. Otherwise each result would feed into
    // the next.
    const Vec2 full = on.size() / now, screen = canvas->screenSize();
    if (full.x <= 0 || full.y <= 0) return;
    const Vec2 pivot = on.min + rect->pivot * on.size();
    float scale = 1;
    for (int axis = 0; axis < 2; ++axis) {
      // Screen y grows downwards, the pivot's upwards.
      const float p = axis == 0 ? rect->pivot.x : 1 - rect->pivot.y;
      // The share p of the full size lies before the pivot and must fit between it and the
      // window's near edge. With p 0.5, a full width of 300 and the pivot 120 from the left, the
      // limit is 120 / 150 = 0.8. The test on p avoids dividing by zero.
      if (p > 0) scale = std::min(scale, pivot[axis] / (p * full[axis]));
      if (p < 1) scale = std::min(scale, (screen[axis] - pivot[axis]) / ((1 - p) * full[axis]));
    }
    // A pivot on or beyond the window's edge gives zero or less; the floor keeps the scale
    // positive, since the next call divides by it.
    scale = std::max(scale, 0.01f);
    if (std::abs(scale - now) > 1e-4f) t.setLocalScale({scale, scale, 1});
  }
};

// Laid out by the wide layout, and by the tall one on a tall canvas when there is one.
void place(GameObject& object, const Layout& wide, const std::optional<Layout>& tall) {
  // ShapeLayout takes the tall layout first. Without one nothing is added, and the object keeps
  // the layout it was made with.
  if (tall) object.addComponent<engine::ShapeLayout>(*tall, wide);
}

// The captions sit either side of the media's centre by shares of its height: at 200 high the
// title is 24 above it and the network 36 below.
Layout mediaTitle(Vec2 size) { return Layout::at(Anchor::Centre, {0, size.y * 0.12f}, {size.x - 16, 60}); }
Layout mediaNetwork(Vec2 size) { return Layout::at(Anchor::Centre, {0, -size.y * 0.18f}, {size.x - 16, 40}); }

// Letter sizes are chosen from the wide height, so a change of shape moves and resizes the
// captions' rectangles but not their letters.
void addMedia(GameObject& media, Vec2 size, std::optional<Vec2> tallSize) {
  const auto tall = [&](Layout (*layout)(Vec2)) { return tallSize ? std::optional(layout(*tallSize)) : std::nullopt; };
  engine::Text& title = engine::ui::makeText(media, "mediatitle", mediaTitle(size), "TEST AD", size.y > 120 ? kit::kType.title : kit::kType.caption, kPaper);
  title.bold = true;
  place(title.gameObject(), mediaTitle(size), tall(mediaTitle));
  engine::Text& network = engine::ui::makeText(media, "medianetwork", mediaNetwork(size), "Facebook Audience Network",
                                               size.y > 120 ? 16 : 12, kMuted);
  place(network.gameObject(), mediaNetwork(size), tall(mediaNetwork));
}

// The picture is wired to GifImageView and that to MUni_Gif, whose OnGifaddicon takes the click in
// place of clickPart. The object is switched off once this chain is complete.
void addGif(GameObject& root) {
  // Clear until its first frame shows.
  engine::Image& picture = engine::ui::makeImage(root, "GifSplash", Layout::fill(6), "", Color{1, 1, 1, 0});
  picture.preserveAspect = true;
  GameObject& gif = picture.gameObject();
  auto& view = gif.addComponent<GifImageView>();
  view.picture = &picture;
  auto& house = gif.addComponent<MUni_Gif>();
  house.view = &view;
  engine::Button& click = gif.addComponent<engine::Button>();
  click.onClick.push_back([&house] { house.OnGifaddicon(); });
  gif.setActive(false);
}

// Where each part goes, by the view's shape.
struct PartsLayout {
  // Empty for a strip; makeNativeAdView then builds no media button and sets neither mediaView nor
  // coverimagebt.
  std::optional<Layout> media;
  Vec2 mediaSize{0};
  Layout icon, name, social, body, action, sponsored, adChoices;
  // Read from the wide layout alone: the tall one supplies rectangles and mediaSize, not these.
  float iconSide = 0, nameSize = 0, bodySize = 0, actionSize = 0;
};

constexpr float kPad = 10;
// A part to press on a tall canvas (a phone held upright) takes a fingertip: 44 px
// where the game's canvas is narrowest.
constexpr float kFingertip = 80;

Layout adChoicesMark() { return Layout::at(Anchor::TopRight, {-2, -2}, {84, 20}); }

// Wider than high and at least 180 high: media on the left, the words and button beside it.
PartsLayout landscape(Vec2 size) {
  // At 600 by 200 the media is 288 by 180 and the words start at 308. The body runs from 102 to
  // 142 below the top and the button starts at 144: the 160 taken off the height keeps them 2
  // apart.
  PartsLayout p;
  p.mediaSize = {size.x * 0.48f, size.y - 2 * kPad};
  p.media = Layout::at(Anchor::Left, {kPad, 0}, p.mediaSize);
  const float left = p.mediaSize.x + 2 * kPad, width = size.x - left - kPad;
  p.iconSide = 56;
  const float nameLeft = left + p.iconSide + kPad, nameWidth = size.x - nameLeft - kPad;
  p.icon = Layout::at(Anchor::TopLeft, {left, -kPad - 24}, {p.iconSide, p.iconSide});
  p.name = Layout::at(Anchor::TopLeft, {nameLeft, -kPad - 26}, {nameWidth, 28});
  p.social = Layout::at(Anchor::TopLeft, {nameLeft, -kPad - 54}, {nameWidth, 24});
  p.body = Layout::at(Anchor::TopLeft, {left, -kPad - 92}, {width, size.y - 160});
  p.action = Layout::at(Anchor::BottomRight, {-kPad, kPad}, {width, 46});
  p.sponsored = Layout::at(Anchor::TopLeft, {left, -2}, {120, 22});
  p.adChoices = adChoicesMark();
  p.nameSize = 22, p.bodySize = 16, p.actionSize = 22;
  return p;
}

// The same for a fingertip: the sponsored label and AdChoices over the media, the icon
// and the button a fingertip high, the social line under the icon.
PartsLayout landscapeToTouch(Vec2 size) {
  // Keeps landscape's letter sizes and replaces its rectangles. At 600 by 300 the media runs from
  // 100 to 290 below the top, the body from 128 to 200, and the button starts at 210. The heights
  // taken off the body add up to 228, so the view must be higher than that to leave it room.
  PartsLayout p = landscape(size);
  const float mediaWidth = size.x * 0.48f, adChoicesWidth = 110;
  p.mediaSize = {mediaWidth, size.y - 3 * kPad - kFingertip};
  p.media = Layout::at(Anchor::TopLeft, {kPad, -2 * kPad - kFingertip}, p.mediaSize);
  p.adChoices = Layout::at(Anchor::TopLeft, {kPad + mediaWidth - adChoicesWidth, -kPad}, {adChoicesWidth, kFingertip});
  p.sponsored = Layout::at(Anchor::TopLeft, {kPad, -kPad}, {mediaWidth - adChoicesWidth - kPad, kFingertip});
  const float left = mediaWidth + 2 * kPad, width = size.x - left - kPad;
  p.iconSide = kFingertip;
  const float nameLeft = left + p.iconSide + kPad, nameWidth = size.x - nameLeft - kPad;
  p.icon = Layout::at(Anchor::TopLeft, {left, -kPad}, {p.iconSide, p.iconSide});
  p.name = Layout::at(Anchor::TopLeft, {nameLeft, -kPad - (kFingertip - 28) / 2}, {nameWidth, 28});
  p.social = Layout::at(Anchor::TopLeft, {left, -2 * kPad - kFingertip}, {width, 24});
  p.body = Layout::at(Anchor::TopLeft, {left, -2 * kPad - kFingertip - 28},
                      {width, size.y - 4 * kPad - 2 * kFingertip - 28});
  p.action = Layout::at(Anchor::BottomRight, {-kPad, kPad}, {width, kFingertip});
  return p;
}

// Higher than wide: media on top, the words under it, the button at the foot.
PartsLayout portrait(Vec2 size) {
  PartsLayout p;
  const float width = size.x - 2 * kPad;
  p.mediaSize = {width, size.y * 0.42f};
  p.media = Layout::at(Anchor::Top, {0, -kPad - 22}, p.mediaSize);
  // Where the words begin: at 300 by 400 the media is 168 high and this is 10 + 22 + 168 + 10 =
  // 210. The name and social line, 28 + 24, match the icon's 52; the body then runs from 272 to
  // 330, and the button starts at 344.
  const float below = kPad + 22 + p.mediaSize.y + kPad;
  p.iconSide = 52;
  const float nameLeft = kPad + p.iconSide + kPad, nameWidth = size.x - nameLeft - kPad;
  p.icon = Layout::at(Anchor::TopLeft, {kPad, -below}, {p.iconSide, p.iconSide});
  p.name = Layout::at(Anchor::TopLeft, {nameLeft, -below}, {nameWidth, 28});
  p.social = Layout::at(Anchor::TopLeft, {nameLeft, -below - 28}, {nameWidth, 24});
  p.body = Layout::at(Anchor::TopLeft, {kPad, -below - p.iconSide - kPad}, {width, size.y - below - p.iconSide - 80});
  p.action = Layout::at(Anchor::Bottom, {0, kPad}, {width, 46});
  p.sponsored = Layout::at(Anchor::TopLeft, {kPad, -2}, {120, 22});
  p.adChoices = adChoicesMark();
  p.nameSize = 20, p.bodySize = 16, p.actionSize = 22;
  return p;
}

// Under 180 high: icon, words and button in a row, no media.
PartsLayout strip(Vec2 size) {
  PartsLayout p;
  p.iconSide = size.y - 2 * kPad;
  // The icon and its two margins add up to the height, so the words start at size.y. The 150 is
  // the button's 140 plus a margin: at 600 by 90 the words span 90 to 440 and the button starts at
  // 450.
  const float left = size.y, width = size.x - left - kPad - 150;
  p.icon = Layout::at(Anchor::Left, {kPad, 0}, {p.iconSide, p.iconSide});
  p.name = Layout::at(Anchor::TopLeft, {left, -kPad}, {width, 28});
  p.social = Layout::at(Anchor::TopLeft, {left, -kPad - 26}, {width, 24});
  p.body = Layout::at(Anchor::TopLeft, {left, -kPad - 48}, {width, size.y - 2 * kPad - 48});
  // Under the AdChoices mark, with the sponsored label beside that.
  p.action = Layout::at(Anchor::BottomRight, {-kPad, kPad}, {140, size.y - 2 * kPad - 22});
  p.sponsored = Layout::at(Anchor::TopRight, {-92, -2}, {80, 20});
  p.adChoices = adChoicesMark();
  p.nameSize = 18, p.bodySize = 13, p.actionSize = 18;
  return p;
}

// The same for a fingertip: AdChoices and the button side by side, a fingertip high,
// the sponsored label over them.
PartsLayout stripToTouch(Vec2 size) {
  PartsLayout p = strip(size);
  const float actionWidth = 150, adChoicesWidth = 110;
  p.action = Layout::at(Anchor::BottomRight, {-kPad, kPad}, {actionWidth, kFingertip});
  p.adChoices = Layout::at(Anchor::BottomRight, {-2 * kPad - actionWidth, kPad}, {adChoicesWidth, kFingertip});
  p.sponsored = Layout::at(Anchor::TopRight, {-kPad, -4}, {actionWidth, 20});
  // The three gaps lie right of the button, between it and AdChoices, and before the words' end:
  // at 600 by 110 the words get 200.
  const float left = size.y, width = size.x - left - 3 * kPad - actionWidth - adChoicesWidth;
  p.name = Layout::at(Anchor::TopLeft, {left, -kPad}, {width, 28});
  p.social = Layout::at(Anchor::TopLeft, {left, -kPad - 26}, {width, 24});
  p.body = Layout::at(Anchor::TopLeft, {left, -kPad - 48}, {width, size.y - 2 * kPad - 48});
  return p;
}

PartsLayout partsFor(Vec2 size, bool touch) {
  // Height is tested first, so a view 100 wide and 170 high is still a strip. Exactly 180 makes a
  // card, and a square card counts as landscape.
  if (size.y < 180) return touch ? stripToTouch(size) : strip(size);
  if (size.y > size.x) return portrait(size);
  return touch ? landscapeToTouch(size) : landscape(size);
}

}  // namespace

// Parts are computed from layout.size, not measured on screen, so the setup must give real sizes.
// They are created once, from the wide layout, which is why both layouts must be of one kind:
// beside a wide strip, a tall card would have no media to show.
NativeAdTest& makeNativeAdView(GameObject& parent, const NativeAdViewSetup& setup) {
  engine::Image& backdrop = engine::ui::makeImage(parent, setup.name, setup.layout, "", Color{0, 0, 0, 0});
  GameObject& root = backdrop.gameObject();
  place(root, setup.layout, setup.tall);
  if (setup.shrinkIntoWindow) root.addComponent<ShrinkIntoWindow>();
  root.setTag(setup.tag);
  auto& view = root.addComponent<NativeAdTest>();
  view.nativetype = setup.kind;
  view.Adplace = setup.place;
  const PartsLayout parts = partsFor(setup.layout.size, false);
  const std::optional<PartsLayout> tall =
      setup.tall ? std::optional(partsFor(setup.tall->size, true)) : std::nullopt;
  // Each part where its shape puts it.
  const auto shaped = [&](GameObject& object, Layout PartsLayout::*part) {
    // The member pointer picks the same field from both layouts, so a part can't be paired with
    // another part's rectangle.
    place(object, parts.*part, tall ? std::optional(tall.value().*part) : std::nullopt);
    return &object;
  };

  if (parts.media) {
    engine::Button& media = part(root, "mediaView", *parts.media, kMedia, view);
    // Media is optional in a PartsLayout, so shaped can't take it; both shapes must have one
    // before it follows the canvas.
    if (tall && tall->media) media.gameObject().addComponent<engine::ShapeLayout>(*tall->media, *parts.media);
    addMedia(media.gameObject(), parts.mediaSize, tall ? std::optional(tall->mediaSize) : std::nullopt);
    view.mediaView = &media.gameObject();
    view.coverimagebt = &media;
  }
  engine::Button& icon = part(root, "iconImage", parts.icon, kIcon, view);
  engine::ui::makeText(icon.gameObject(), "iconletters", Layout::fill(), "RR", parts.iconSide * 0.4f, kInk).bold = true;
  view.iconImage = shaped(icon.gameObject(), &PartsLayout::icon);
  view.iconimagebt = &icon;

  view.advertiserName = &label(root, "advertiserName", parts.name, parts.nameSize, kPaper);
  view.advertiserName->bold = true;
  shaped(view.advertiserName->gameObject(), &PartsLayout::name);
  view.socialContext = &label(root, "socialContext", parts.social, parts.nameSize * 0.72f, kMuted);
  shaped(view.socialContext->gameObject(), &PartsLayout::social);
  view.body = &label(root, "body", parts.body, parts.bodySize, kPaper, engine::TextAlignment::UpperLeft);
  shaped(view.body->gameObject(), &PartsLayout::body);
  view.sponsored = &label(root, "sponsored", parts.sponsored, 13, kMuted);
  shaped(view.sponsored->gameObject(), &PartsLayout::sponsored);

  engine::ui::ButtonStyle action;
  action.background = kAction;
  action.fontSize = parts.actionSize;
  engine::Button& call = engine::ui::makeButton(root, "callToActionButton", parts.action, "INSTALL", action);
  GameObject* callObject = shaped(call.gameObject(), &PartsLayout::action);
  call.onClick.push_back([&view, callObject] { view.clickPart(callObject); });
  view.callToActionButton = &call;

  engine::ui::ButtonStyle choices;
  choices.background = Color{0, 0, 0, 0.35f};
  choices.fontSize = 12;
  engine::Button& adChoices = engine::ui::makeButton(root, "adChoices", parts.adChoices, "AdChoices", choices,
                                                     [&view] { view.openAdchoicelink(); });
  view.adChoices = shaped(adChoices.gameObject(), &PartsLayout::adChoices);
  view.animadchoice = &adChoices.gameObject().addComponent<engine::Animator>();

  addGif(root);
  return view;
}

}  // namespace railrun
