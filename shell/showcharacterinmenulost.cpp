/*
 * Gathers the child models once, then matches their names against the stored character at each
 * activation.
 */
#include "shell/showcharacterinmenulost.hpp"

#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "shell/managerdata.hpp"

void ShowCharacterinmenulost::onEnable() {
  if (models_.empty())
    for (engine::Transform* child : transform().children()) models_.push_back(&child->gameObject());
  const managerdata* data = managerdata::manager;
  // Without managerdata the models stay as they were.
  if (!data) return;
  const std::string current = data->Getnowcharacter();
  for (engine::GameObject* model : models_) model->setActive(model->name() == current);
}
