/*
 * Reaches the transform and world through the owning object, so both need an attached component;
 * setEnabled also works before that.
 */
#include "platform/core/component.hpp"

#include "platform/core/object.hpp"
#include "platform/core/world.hpp"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (owner_) owner_->world().refreshComponent(*this);
}

}  // namespace engine
