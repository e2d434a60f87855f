/*
 * Finds the buttons the keyboard may reach, then clicks one or moves the focus among them. refresh
 * rebuilds the list and the role pointers from the draw order, and the press and move calls use
 * them as they stand. The focus lives in each button's keyFocus_, which is how it outlasts the
 * rebuild.
 */
#include "platform/ui/key_navigation.hpp"

#include <limits>

#include "platform/core/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/key_role.hpp"

namespace engine {
namespace {

Vec2 centreOf(const Button& button) {
  const RectTransform* rect = button.gameObject().getComponent<RectTransform>();
  return rect ? rect->screenRect().centre() : Vec2{0.0f};
}

// The button a press on this object would land on (ui_system.hpp).
const Button* buttonAbove(const GameObject& hit) {
  for (const Transform* t = &hit.transform(); t; t = t->parent()) {
    const GameObject& o = t->gameObject();
    // Tested before the canvas check, so a button on the canvas object itself counts. A disabled
    // button is passed over for one higher up.
    if (const Button* b = o.getComponent<Button>(); b && b->isActiveAndEnabled()) return b;
    if (o.getComponent<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace

void KeyNavigation::refresh(const World& world) {
  order_.refresh(world);
  order_.updateClips();
  buttons_.clear();
  main_ = back_ = action_ = focused_ = nullptr;
  for (const UiElement& e : order_.elements()) {
    Button* b = e.object->getComponent<Button>();
    if (!b || !b->isActiveAndEnabled() || !b->interactable) continue;
    if (!reachable(e)) {
      b->keyFocus_ = false;  // covered: its ring must not come back with it later
      continue;
    }
    buttons_.push_back(b);
    // Elements come bottom first, so a later button overwrites an earlier one with the same role
    // and the topmost wins.
    for (const KeyRole* role : e.object->getComponents<KeyRole>())
      if (role->isActiveAndEnabled())
        (role->kind == KeyRole::Main ? main_ : role->kind == KeyRole::Back ? back_ : action_) = b;
    if (b->keyFocus_) focused_ = b;
  }
}

bool KeyNavigation::reachable(const UiElement& e) const {
  const Vec2 centre = e.rect->screenRect().centre();
  const Vec2 screen = e.canvas->screenSize();
  if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y) return false;
  if (e.clipped && !e.clip.contains(centre)) return false;
  // The hit may be the button's own label, so the climb from it must end at this same button; a
  // panel drawn over the centre leads elsewhere and fails.
  const UiElement* hit = hitTest(order_.elements(), centre);
  return hit && buttonAbove(*hit->object) == e.object->getComponent<Button>();
}

bool KeyNavigation::pressMain() {
  Button* target = focused_ ? focused_ : main_;
  return target && click(*target);
}

bool KeyNavigation::pressBack() { return back_ && click(*back_); }

bool KeyNavigation::pressAction() { return action_ && click(*action_); }

Button* KeyNavigation::moveFocus(Vec2 direction) {
  Button* from = focused_ ? focused_ : main_;
  // A zero direction cannot be normalized, so the focus is left alone.
  if (!from || glm::length(direction) <= 0) return focused_;
  const Vec2 way = glm::normalize(direction);
  const Vec2 origin = centreOf(*from);
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::infinity();
  for (Button* b : buttons_) {
    const Vec2 d = centreOf(*b) - origin;
    const float along = glm::dot(d, way);
    if (b == from || along < 1) continue;  // not that way (side by side counts as not)
    // Straight ahead beats nearer but off to the side.
    const float score = along + 2 * glm::length(d - way * along);
    // Moving up, a button 100 ahead scores 100, while one 50 ahead and 40 aside scores 50 + 2 * 40
    // = 130 and loses although it is nearer.
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  // With nothing that way the starting button gets the ring, so a first arrow press can reveal it
  // on the main button.
  setFocus(best ? best : from);
  return focused_;
}

void KeyNavigation::setFocus(Button* button) {
  for (Button* b : buttons_) b->keyFocus_ = b == button;
  focused_ = button;
}

}  // namespace engine
