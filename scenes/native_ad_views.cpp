#include "scenes/native_ad_views.hpp"

#include "ads/house_ad_screens.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/graphic.hpp"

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

engine::Text& label(GameObject& parent, const char* name, const Layout& layout, float size, Color color,
                    engine::TextAlignment alignment = engine::TextAlignment::MiddleLeft) {
  engine::Text& text = engine::ui::makeText(parent, name, layout, "", size, color, alignment);
  text.wrap = true;
  return text;
}

// A part that answers clicks by handing itself to the view.
engine::Button& part(GameObject& parent, const char* name, const Layout& layout, Color color, NativeAdTest& view) {
  engine::ui::ButtonStyle style;
  style.background = color;
  engine::Button& button = engine::ui::makeButton(parent, name, layout, "", style);
  GameObject* object = &button.gameObject();
  button.onClick.push_back([&view, object] { view.clickPart(object); });
  return button;
}

void addMedia(GameObject& media, Vec2 size) {
  engine::ui::makeText(media, "mediatitle", Layout::at(Anchor::Centre, {0, size.y * 0.12f}, {size.x - 16, 60}),
                       "TEST AD", size.y > 120 ? 44 : 22, kPaper)
      .bold = true;
  engine::ui::makeText(media, "medianetwork", Layout::at(Anchor::Centre, {0, -size.y * 0.18f}, {size.x - 16, 40}),
                       "Facebook Audience Network", size.y > 120 ? 16 : 12, kMuted);
}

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

}  // namespace

NativeAdTest& makeNativeAdView(GameObject& parent, const NativeAdViewSpec& spec) {
  engine::Image& backdrop = engine::ui::makeImage(parent, spec.name, spec.layout, "", Color{0, 0, 0, 0});
  GameObject& root = backdrop.gameObject();
  root.setTag(spec.tag);
  auto& view = root.addComponent<NativeAdTest>();
  view.nativetype = spec.kind;
  view.Adplace = spec.place;

  const Vec2 size = spec.layout.size;
  const bool card = size.y >= 180;
  const float pad = 10;
  // The card: media on the left, words and the button on the right. The strip: icon,
  // words, button in a row, no media.
  const float mediaWidth = card ? size.x * 0.48f : 0;
  const float textLeft = card ? mediaWidth + 2 * pad : size.y;
  const float textWidth = size.x - textLeft - pad - (card ? 0 : 150);

  if (card) {
    engine::Button& media = part(root, "mediaView", Layout::at(Anchor::Left, {pad, 0}, {mediaWidth, size.y - 2 * pad}),
                                 kMedia, view);
    addMedia(media.gameObject(), {mediaWidth, size.y - 2 * pad});
    view.mediaView = &media.gameObject();
    view.coverimagebt = &media;
  }
  const float iconSide = card ? 56 : size.y - 2 * pad;
  engine::Button& icon = part(root, "iconImage",
                              card ? Layout::at(Anchor::TopLeft, {textLeft, -pad - 24}, {iconSide, iconSide})
                                   : Layout::at(Anchor::Left, {pad, 0}, {iconSide, iconSide}),
                              kIcon, view);
  engine::ui::makeText(icon.gameObject(), "iconletters", Layout::fill(), "RR", iconSide * 0.4f, kInk).bold = true;
  view.iconImage = &icon.gameObject();
  view.iconimagebt = &icon;

  const float nameLeft = card ? textLeft + iconSide + pad : textLeft;
  const float nameWidth = size.x - nameLeft - pad - (card ? 0 : 150);
  view.advertiserName = &label(root, "advertiserName",
                               Layout::at(Anchor::TopLeft, {nameLeft, card ? -pad - 26 : -pad}, {nameWidth, 28}),
                               card ? 22 : 18, kPaper);
  view.advertiserName->bold = true;
  view.socialContext = &label(root, "socialContext",
                              Layout::at(Anchor::TopLeft, {nameLeft, card ? -pad - 54 : -pad - 26}, {nameWidth, 24}),
                              card ? 16 : 14, kMuted);
  view.body = &label(root, "body",
                     card ? Layout::at(Anchor::TopLeft, {textLeft, -pad - 92}, {textWidth, size.y - 160})
                          : Layout::at(Anchor::TopLeft, {textLeft, -pad - 48}, {textWidth, size.y - 2 * pad - 48}),
                     card ? 16 : 13, kPaper, engine::TextAlignment::UpperLeft);
  view.sponsored = &label(root, "sponsored", Layout::at(Anchor::TopLeft, {textLeft, -2}, {120, 22}), 13, kMuted);

  engine::ui::ButtonStyle action;
  action.background = kAction;
  action.fontSize = card ? 22 : 18;
  engine::Button& call = engine::ui::makeButton(
      root, "callToActionButton",
      card ? Layout::at(Anchor::BottomRight, {-pad, pad}, {size.x - textLeft - pad, 46})
           : Layout::at(Anchor::Right, {-pad, 0}, {140, size.y - 2 * pad}),
      "INSTALL", action);
  GameObject* callObject = &call.gameObject();
  call.onClick.push_back([&view, callObject] { view.clickPart(callObject); });
  view.callToActionButton = &call;

  engine::ui::ButtonStyle choices;
  choices.background = Color{0, 0, 0, 0.35f};
  choices.fontSize = 12;
  engine::Button& adChoices =
      engine::ui::makeButton(root, "adChoices", Layout::at(Anchor::TopRight, {-2, -2}, {84, 20}), "AdChoices", choices,
                             [&view] { view.openAdchoicelink(); });
  view.adChoices = &adChoices.gameObject();
  view.animadchoice = &adChoices.gameObject().addComponent<engine::Animator>();

  addGif(root);
  return view;
}

}  // namespace railrun
