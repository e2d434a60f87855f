#pragma once
// A scene object's place: local position, rotation and scale relative to its parent,
// and its ordered children. World values are derived and cached; any change bumps
// version() on the transform and all its descendants, which is how physics knows
// what was moved by hand and must be teleported before the next step.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/block_pool.hpp"
#include "platform/core/math.hpp"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Transform* parent() const { return parent_; }
  // Reparents (nullptr: to the root). worldPositionStays keeps the world pose.
  void setParent(Transform* parent, bool worldPositionStays = true);
  using Children = std::vector<Transform*, PoolAllocator<Transform*>>;
  const Children& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Transform* child(std::size_t index) const { return children_.at(index); }
  // A descendant by name, or by a path of names separated by '/'; nullptr when absent.
  Transform* find(std::string_view path) const;
  std::size_t siblingIndex() const;
  bool isChildOf(const Transform& ancestor) const;

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return engine::eulerAngles(localRotation_); }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(Quat q);
  void setLocalScale(Vec3 s);
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(euler(degrees)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return engine::eulerAngles(rotation()); }
  Vec3 lossyScale() const;
  void setPosition(Vec3 p);
  void setRotation(Quat q);
  void setEulerAngles(Vec3 degrees) { setRotation(euler(degrees)); }
  void setPositionAndRotation(Vec3 p, Quat q);

  // Moves by d, in the object's own axes (Self) or the world's.
  void translate(Vec3 d, Space space = Space::Self);
  // Turns by Euler degrees about the object's own axes (Self) or the world's.
  void rotate(Vec3 degrees, Space space = Space::Self);
  void lookAt(Vec3 target, Vec3 up = kUp);

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  const Mat4& localToWorld() const;
  Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  Vec3 transformPoint(Vec3 p) const { return Vec3(localToWorld() * Vec4(p, 1)); }
  Vec3 inverseTransformPoint(Vec3 p) const { return Vec3(worldToLocal() * Vec4(p, 1)); }
  Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 inverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }

  // Changes whenever the world pose of this transform changes (between two reads of it).
  std::uint32_t version() const {
    for (const Transform* t = this; t && !t->watched_; t = t->parent_) t->watched_ = true;
    return version_;
  }

 private:
  friend class GameObject;
  friend class World;
  void markMoved();
  void detachFromParent();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  Children children_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1.0f};
  mutable Mat4 world_{1.0f};
  mutable bool worldDirty_ = true;
  // Its version, or one below it, was read since it last changed. A move skips a
  // subtree that is already dirty and unwatched: nobody can tell it moved twice.
  mutable bool watched_ = false;
  std::uint32_t version_ = 0;
};

}  // namespace engine
