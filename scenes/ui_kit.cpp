#include "scenes/ui_kit.hpp"

#include "scenes/icons.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "ads/test_ad_view.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/shape_layout.hpp"
#include "platform/media/sprite_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "shell/soundmanager.hpp"
#include "shell/uimanager.hpp"

namespace railrun::kit {

using engine::GameObject;
using engine::Vec2;
using engine::ui::Anchor;


namespace {
// A white disc with soft edges, tinted by the images that use it; hole: the empty middle's
// diameter as a share of the disc's, 0 for none.
engine::Bitmap paintDisc(float hole) {
  constexpr int size = 128;
  engine::Bitmap disc{size, size, std::vector<std::uint8_t>(size * size * 4, 255)};
  const float inner = hole * size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
      float alpha = std::clamp(size / 2.0f - d, 0.0f, 1.0f);
      if (inner > 0) alpha *= std::clamp(d - inner, 0.0f, 1.0f);
      disc.rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] = static_cast<std::uint8_t>(alpha * 255);
    }
  return disc;
}
}  // namespace

void registerDisc() {
  if (engine::sprites().find(kDisc)) return;
  engine::sprites().set(kDisc, paintDisc(0));
}

std::string registerRing(float hole) {
  const std::string name = fmt::format("hud_ring_{:.0f}", hole * 100);
  if (!engine::sprites().find(name)) engine::sprites().set(name, paintDisc(hole));
  return name;
}

Layout inset(float dx, float dy) { return {Vec2{0}, Vec2{1}, Vec2{0.5f}, Vec2{0}, Vec2{-2 * dx, -2 * dy}}; }
Layout band(float y0, float y1, float padX) {
  return {Vec2{0, y0}, Vec2{1, y1}, Vec2{0.5f}, Vec2{0}, Vec2{-2 * padX, 0}};
}

void quiet(engine::Graphic& g) { g.raycastTarget = false; }

// A card with rounded corners on a soft shadow: one nine-slice picture.
GameObject& card(GameObject& parent, std::string name, const Layout& layout, Color color, float radius,
                 bool blocks) {
  icons::registerAll();
  GameObject& group = engine::ui::makeGroup(parent, std::move(name), layout).gameObject();
  engine::Image& face = engine::ui::makeImage(group, "shape", Layout::fill(), icons::kCard, color);
  face.sliceBorder = icons::kSliceBorder;
  face.sliceSize = radius * icons::kSliceBorder / icons::kCardCornerRadius;
  face.raycastTarget = blocks;
  return group;
}

engine::Text& text(GameObject& parent, std::string name, const Layout& layout, std::string value, float size,
                   Color color, engine::TextAlignment align, bool bold) {
  engine::Text& t = engine::ui::makeText(parent, std::move(name), layout, std::move(value), size, color, align);
  t.bold = bold;
  t.wrap = false;
  return t;
}

engine::Image& disc(GameObject& parent, std::string name, const Layout& layout, Color color) {
  engine::Image& image = engine::ui::makeImage(parent, std::move(name), layout, kDisc, color);
  quiet(image);
  return image;
}

engine::Image& icon(GameObject& parent, std::string name, const Layout& layout, const std::string& sprite,
                    Color color) {
  icons::registerAll();
  engine::Image& image = engine::ui::makeImage(parent, std::move(name), layout, sprite, color);
  image.preserveAspect = true;
  quiet(image);
  return image;
}

void coinIcon(GameObject& parent, const Layout& layout) { icon(parent, "coinicon", layout, icons::kCoin); }
void keyIcon(GameObject& parent, const Layout& layout) { icon(parent, "keyicon", layout, icons::kKey); }

engine::Button& button(GameObject& parent, std::string name, const Layout& layout, std::string label, Color color,
                       std::function<void()> onClick, float fontSize) {
  icons::registerAll();
  engine::ui::ButtonStyle style;
  style.background = color;
  style.fontSize = fontSize;
  style.sprite = icons::kButton;
  engine::Button& b = engine::ui::makeButton(parent, std::move(name), layout, std::move(label), style, {});
  // Rounded, on a darker lip along the bottom that reads as depth.
  auto* face = b.gameObject().getComponent<engine::Image>();
  face->sliceBorder = icons::kSliceBorder;
  face->sliceSize = icons::kSliceBorder;
  // The click sounds first, so an operation that silences or leaves the screen still clicks.
  b.onClick.push_back([] {
    if (Soundmanager* sound = Soundmanager::soundmanager) sound->OpenSoundClic();
  });
  if (onClick) b.onClick.push_back(std::move(onClick));
  for (engine::Transform* child : b.gameObject().transform().children())
    if (auto* t = child->gameObject().getComponent<engine::Text>()) t->bold = true;
  return b;
}

engine::Button& withIcon(engine::Button& b, const std::string& sprite) {
  icon(b.gameObject(), "symbol", Layout::at(Anchor::Left, {28, 4}, {44, 44}), sprite);
  return b;
}

namespace {

// The banner's strip on this world's screen, in pixels.
float bannerStripPixels(engine::World& world) {
  const engine::Input* input = world.parts().input;
  if (!input) return 0.0f;
  return TestAdView::bannerStripPixels({static_cast<float>(input->screenWidth()), static_cast<float>(input->screenHeight())});
}

}  // namespace

GameObject& clearOfBanner(GameObject& parent, std::string name) {
  GameObject& area = engine::ui::makeGroup(parent, std::move(name), Layout::fill()).gameObject();
  engine::World& world = parent.world();
  area.addComponent<engine::KeepClearBelow>([&world] { return bannerStripPixels(world); });
  return area;
}

// A centred modal screen: a dim backdrop that takes the pointer and a card on it.
GameObject& screenCard(GameObject& root, const char* name, Vec2 size, const char* title, GameObject** panel) {
  GameObject& backdrop = engine::ui::makePanel(root, name, Layout::fill(), kDim).gameObject();
  *panel = &backdrop;
  GameObject& body = card(backdrop, "card", Layout::at(Anchor::Centre, {0, 0}, size), kCream, 22, true);
  GameObject& ribbon = card(body, "ribbon", {Vec2{0, 1}, Vec2{1, 1}, Vec2{0.5f, 1}, Vec2{0}, Vec2{0, 92}}, kSunset, 22);
  text(ribbon, "title", Layout::fill(), title, kType.title, Color::white());
  return body;
}

// A labelled number on a card: the label on the left, the value on the right.
engine::Text& row(GameObject& parent, const char* name, const char* label, float top, float height, float size,
                  Color color) {
  GameObject& line = engine::ui::makeGroup(parent, std::string(name) + "row",
                                           {Vec2{0, 1}, Vec2{1, 1}, Vec2{0.5f, 1}, Vec2{0, -top}, Vec2{-80, height}})
                         .gameObject();
  text(line, "label", Layout::fill(), label, kType.body, kInk.withAlpha(0.7f), engine::TextAlignment::MiddleLeft);
  return text(line, name, Layout::fill(), "0", size, color, engine::TextAlignment::MiddleRight);
}

// The character's picture in the colours of its figure in the scene, standing on its name
// when it has one.
void figure(GameObject& stage, const CharacterLook& look, const char* title) {
  GameObject& f = engine::ui::makeGroup(stage, look.name, Layout::fill()).gameObject();
  icon(f, "picture", Layout::at(Anchor::Bottom, {0, title ? 40.0f : 8.0f}, {134, 200}), icons::figure(look));
  if (title) text(f, "name", Layout::at(Anchor::Bottom, {0, 0}, {240, 42}), title, kType.heading, kInk);
}

const char* characterTitle(std::string_view name) {
  if (name == "nvchinh") return "MILO";
  if (name == "nvgirl") return "TESS";
  if (name == "nvgau") return "BRUNO";
  return nullptr;
}

std::function<void()> onController(void (UImanager::*operation)()) {
  return [operation] {
    if (UImanager* ui = UImanager::uimanager) (ui->*operation)();
  };
}

void characterFigures(GameObject& stage, bool named) {
  for (const CharacterLook& look : kCharacters) figure(stage, look, named ? characterTitle(look.name) : nullptr);
}

// ---- Modal cards kept clear of the banner ----

namespace {

// Centres its card above the banner's strip and scales it down, never up, to fit there;
// the card stays its backdrop's child, where the game and the simulator find it by path.
class ClearOfBanner : public engine::Behaviour {
 public:
  explicit ClearOfBanner(float margin) : margin_(margin) {}

 protected:
  void onEnable() override { apply(); }
  void update() override { apply(); }

 private:
  void apply() {
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas || rect->size().x <= 0 || rect->size().y <= 0) return;
    const float strip = bannerStripPixels(world()) / canvas->scaleFactor();
    const Vec2 room = canvas->size() - Vec2{2 * margin_, 2 * margin_ + strip};
    const float scale = std::clamp(std::min(room.x / rect->size().x, room.y / rect->size().y), 0.01f, 1.0f);
    rect->anchoredPosition = {0, strip / 2};
    engine::Transform& t = gameObject().transform();
    if (t.localScale() != engine::Vec3{scale, scale, 1}) t.setLocalScale({scale, scale, 1});
  }
  float margin_;
};

}  // namespace

GameObject& keepClearOfBanner(GameObject& card, float margin) {
  card.addComponent<ClearOfBanner>(margin);
  return card;
}

}  // namespace railrun::kit
