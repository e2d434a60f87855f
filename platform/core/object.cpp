/*
 * Changes of activity, parent or components are handed to the world, while names and tags point at
 * its interned strings.
 */
#include "platform/core/object.hpp"

#include "platform/core/world.hpp"

namespace engine {

GameObject::GameObject(World& world, const std::string& internedName, bool isTemplate)
    : world_(&world),
      name_(&internedName),
      tag_(&world.untagged()),
      isTemplate_(isTemplate),
      transform_(*this) {}

void GameObject::setName(std::string_view name) { name_ = &world_->intern(name); }
void GameObject::setTag(std::string_view tag) { tag_ = &world_->intern(tag); }

GameObject::~GameObject() {
  // Children that outlive this object become roots instead of keeping a dangling parent.
  for (Transform* c : transform_.children_) c->parent_ = nullptr;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->refreshActivity(*this);
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  // Cleared before the world is told, since awake may run there and a kept null would hide the new
  // component.
  forgetFound();
  world_->componentAttached(ref);
}

void GameObject::parentChanged() { world_->refreshActivity(*this); }

void GameObject::treeChanged() {
  GameObject* root = this;
  while (root->transform_.parent()) root = &root->transform_.parent()->gameObject();
  // Only the root is stamped, from a clock shared by the world's trees.
  root->treeVersion_ = ++world_->structureClock_;
}

}  // namespace engine
