#pragma once
// Components: the parts of a scene object. Engine components (colliders, audio sources,
// renderers) use the lifecycle hooks; game logic derives from Behaviour (behaviour.hpp).
//
// Lifecycle, per component, driven by the object's activity (see world.hpp):
//   awake      once, the first time the object is active in the hierarchy
//   onEnable   each time the component becomes enabled on an active object
//   onDisable  each time it stops being so (disabled, object deactivated or destroyed)
//   onDestroy  once, when the component or its object is destroyed (if it was awoken)
//
// Components are copied when a template is instantiated: a component's copy constructor
// must copy its settings and none of its live state (the base class does so for itself).

#include <cstddef>
#include <memory>
#include <new>

#include "platform/core/block_pool.hpp"

namespace engine {

class Behaviour;
class GameObject;
class Transform;
class World;

class Component {
 public:
  virtual ~Component() = default;
  Component& operator=(const Component&) = delete;
  // Copied with every instantiated template: their storage is reused. The deleting
  // destructor passes the size of the most derived class.
  static void* operator new(std::size_t size) { return takeBlock(size); }
  static void operator delete(void* p, std::size_t size) noexcept { giveBlock(p, size); }
  // Over-aligned components keep the heap's aligned forms.
  static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
  static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept { ::operator delete(p, a); }

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, on an object that is active in the hierarchy, and awoken.
  bool isActiveAndEnabled() const { return live_; }
  bool isBehaviour() const { return isBehaviour_; }

 protected:
  Component() = default;
  Component(const Component& other) : enabled_(other.enabled_) {}

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class Behaviour;
  friend class GameObject;
  friend class World;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  GameObject* owner_ = nullptr;
  Cloner cloner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;       // onEnable delivered, onDisable not yet
  bool destroyed_ = false;  // queued for destruction
  bool isBehaviour_ = false;  // set by Behaviour: the frame loop and contacts need no dynamic_cast
};

}  // namespace engine
