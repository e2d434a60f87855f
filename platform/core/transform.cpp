/*
 * Keeps local values as the source and derives the world pose by walking up the parents. Setters
 * for world values convert into the parent's space and end in the local setters, which call
 * markMoved; that marks the subtree dirty, and localToWorld rebuilds the matrices on the next
 * read. Parent and child links are kept in step by setParent and detachFromParent.
 */
#include "platform/core/transform.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/object.hpp"

namespace engine {

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
  // The world pose is read before the links change; afterwards the same calls would give the pose
  // under the new parent.
  const Vec3 p = position();
  const Quat q = rotation();
  const Vec3 s = lossyScale();
  owner_->treeChanged();  // the tree it leaves; the one it joins learns in parentChanged
  detachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * q : q;
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1.0f};
    // World scale 2 under a parent of scale 4 becomes 0.5; an axis where the parent's scale is 0
    // keeps the world value, which avoids dividing by zero.
    localScale_ = {ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z};
  }
  markMoved();
  owner_->parentChanged();
}

void Transform::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

Transform* Transform::find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->owner_->name() != head) continue;
    if (slash == std::string_view::npos) return c;
    // A failed path goes on to the next sibling: with two children named a, a/b is found even if
    // only the second has a b. A plain name matches direct children only.
    if (Transform* found = c->find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::size_t Transform::siblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<std::size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = parent_; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  markMoved();
}

void Transform::setLocalRotation(Quat q) {
  localRotation_ = glm::normalize(q);
  markMoved();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  markMoved();
}

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

Quat Transform::rotation() const {
  Quat q = localRotation_;
  // Multiplied from the local rotations rather than taken from the matrix, where scale is mixed
  // in.
  for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
  return q;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
  return s;
}

void Transform::setPosition(Vec3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

void Transform::setRotation(Quat q) { setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
  setPosition(p);
  setRotation(q);
}

void Transform::translate(Vec3 d, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * d : d));
}

void Transform::rotate(Vec3 degrees, Space space) {
  const Quat r = euler(degrees);
  if (space == Space::Self)
    setLocalRotation(localRotation_ * r);
  else
    setRotation(r * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 up) { setRotation(lookRotation(target - position(), up)); }

const Mat4& Transform::localToWorld() const {
  if (worldDirty_) {
    Mat4 local = glm::translate(Mat4{1.0f}, localPosition_) * glm::mat4_cast(localRotation_);
    local = glm::scale(local, localScale_);
    world_ = parent_ ? parent_->localToWorld() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

// The skip relies on localToWorld cleaning the ancestors first and on version() marking them
// watched: a dirty, unwatched child has no clean or watched transform below it.
void Transform::markMoved() {
  worldDirty_ = true;
  watched_ = false;
  ++version_;
  for (Transform* c : children_)
    if (!c->worldDirty_ || c->watched_) c->markMoved();
}

}  // namespace engine
