// Which character and which boards the runner shows.

#include <algorithm>
#include <string>

#include "platform/anim/animator.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "runner/playermuving.hpp"
#include "shell/managerdata.hpp"

namespace {

// Places a shoe at its attach point plus an offset and hangs it there.
void fitShoe(engine::GameObject* shoe, engine::Transform* attach, engine::Vec3 offset) {
  // Only x and y of the offset are used; z comes from the attach point. A missing shoe or attach
  // point leaves everything as it was.
  if (!shoe || !attach) return;
  const engine::Vec3 at = attach->position();
  shoe->transform().setPosition({at.x + offset.x, at.y + offset.y, at.z});
  shoe->transform().setParent(attach);
}

// Names must match exactly. If none does, every board in the list ends up hidden. A null anchor
// adds no entries, but those already listed are still switched.
void showOnly(std::vector<engine::GameObject*>& list, engine::Transform* anchor, const std::string& name) {
  // Each call meets the same children again; keep one entry per board.
  if (anchor)
    for (engine::Transform* child : anchor->children())
      if (std::find(list.begin(), list.end(), &child->gameObject()) == list.end()) list.push_back(&child->gameObject());
  for (engine::GameObject* entry : list)
    if (entry) entry->setActive(entry->name() == name);
}

}  // namespace

// Shows the selected character and hides the others, then points playermodol at the matching child
// and fits the shoes to it.
void Playermuving::setTranformitem() {
  if (!managerdata::manager) {
    engine::log().error("Playermuving: no managerdata in the scene; no character selected");
    return;
  }
  const std::string selected = managerdata::manager->Getnowcharacter();
  for (engine::GameObject* model : Allplayer) {
    if (!model) continue;
    const bool chosen = model->name() == selected;
    model->setActive(chosen);
    if (!chosen) continue;
    const std::string& name = model->name();
    // Any other character is shown too, but keeps the previous playermodol and gets no shoes
    // fitted.
    if (name != "nvchinh" && name != "nvgirl" && name != "nvgau") continue;
    if (engine::GameObject* found = gameObject().findChild(name)) playermodol = found;
    if (name == "nvchinh") {
      fitShoe(giayleft, tagettranformgiayleft, {0.2f, 0.0f, 0.0f});
      fitShoe(giayrigh, tagettranformgiayright, {0.2f, 0.0f, 0.0f});
    } else if (name == "nvgirl") {
      fitShoe(giayleft, tagettranformgiayleftgirl, {0.1f, 0.0f, 0.0f});
      fitShoe(giayrigh, tagettranformgiayrightgirl, {0.1f, -0.03f, 0.0f});
    } else {
      fitShoe(giayleft, tagettranformgiayleftgau, {0.1f, 0.0f, 0.0f});
      if (giayleft && tagettranformgiayleftgau) {
        const engine::Vec3 own = giayleft->transform().eulerAngles();
        giayleft->transform().setEulerAngles({tagettranformgiayleftgau->eulerAngles().x, own.y, own.z + 30.0f});
      }
      fitShoe(giayrigh, tagettranformgiayrightgau, {0.2f, 0.0f, 0.0f});
    }
  }
  // Looked up after the loop, so the animator belongs to the model finally chosen; without a model
  // it is null.
  animationPlayer = playermodol ? playermodol->getComponent<engine::Animator>() : nullptr;
}

// One board name drives all four lists, so the normal boards of each character and the one for the
// roll stay the same.
void Playermuving::loaddatavan() {
  if (!managerdata::manager) {
    engine::log().error("Playermuving: no managerdata in the scene; no board selected");
    return;
  }
  const std::string board = managerdata::manager->Getvanuser();
  showOnly(vantranformlist, vantranform, board);
  showOnly(vantranformlistgau, vantranformgau, board);
  showOnly(vantranformlistgirl, vantranformgirl, board);
  showOnly(vantranformdownlist, vantranformdown, board);
}

// Switches only the visible holder. Which board it shows is set by loaddatavan(), and the
// protection depends on Manageritem::van, which callers handle separately.
void Playermuving::SetVan(bool value) {
  if (van) van->setActive(value);
}

void Playermuving::SetFLyLong(bool style) {
  if (baycaodai) baycaodai->setActive(style);
}

// Searches Allplayer by the saved name on each call, so a new selection counts at once. Callers
// must expect null when there is no manager or no match.
engine::GameObject* Playermuving::GetojectPlayer() const {
  if (!managerdata::manager) return nullptr;
  const std::string selected = managerdata::manager->Getnowcharacter();
  for (engine::GameObject* model : Allplayer)
    if (model && model->name() == selected) return model;
  return nullptr;
}
