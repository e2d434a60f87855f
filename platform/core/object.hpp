#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a transform and components.
// Objects are made and owned by their World (world.hpp); game code holds plain
// pointers, valid until the object is destroyed at the end of a frame.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/block_pool.hpp"
#include "platform/core/component.hpp"
#include "platform/core/transform.hpp"

namespace engine {

class World;

class GameObject {
 public:
  // internedName: the world's own copy (World::intern).
  GameObject(World& world, const std::string& internedName, bool isTemplate);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  // Instantiated copies come and go all through a run: their storage is reused.
  static void* operator new(std::size_t size) { return takeBlock(size); }
  static void operator delete(void* p, std::size_t size) noexcept { giveBlock(p, size); }

  const std::string& name() const { return *name_; }
  void setName(std::string_view name);
  const std::string& tag() const { return *tag_; }
  void setTag(std::string_view tag);
  bool compareTag(std::string_view tag) const { return *tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every parent active, in a running scene (templates never are).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }
  bool isTemplate() const { return isTemplate_; }
  bool isDestroyed() const { return destroyed_; }
  int scene() const { return scene_; }

  // Adds a component built from args. T must be copy-constructible to be cloned
  // with its object. On an active object outside a scene build, awake and onEnable
  // run before this returns.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>)
      c->cloner_ = [](const Component& from) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(from));
      };
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }

  template <class T>
  T* getComponent() const {
    // Asked every frame by UI layouts and game code: the last answers are kept.
    const std::type_info* type = &typeid(T);
    for (const Found& f : found_)
      if (f.type == type) return static_cast<T*>(f.component);
    T* first = nullptr;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
        first = t;
        break;
      }
    found_[nextFound_] = {type, first};
    nextFound_ = static_cast<std::uint8_t>((nextFound_ + 1) % found_.size());
    return first;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  // This object's first T, else its descendants' (depth first); inactive ones too if asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* c : transform_.children())
      if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->transform_.parent() ? &o->transform_.parent()->gameObject() : nullptr)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  using Components = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;
  const Components& components() const { return components_; }
  // On a root object: changes whenever an object of its tree is made, moved into or out
  // of it, (de)activated or destroyed, or one of their components is added, goes live,
  // stops being so or is destroyed. Values are never reused within a world, so views
  // built from a tree (the UI's draw order) compare it to know they are still current.
  std::uint64_t treeVersion() const { return treeVersion_; }

  // A descendant by name or '/'-path; nullptr when absent.
  GameObject* findChild(std::string_view path) const {
    Transform* t = transform_.find(path);
    return t ? &t->gameObject() : nullptr;
  }

 private:
  friend class World;
  friend class Transform;
  void attach(std::unique_ptr<Component> c);
  // The components changed (added, queued for destruction, removed): kept answers are void.
  void forgetFound() { found_.fill({}); }
  void parentChanged();
  void treeChanged();

  World* world_;
  // Both are the world's shared texts (World::intern), so copies of a template cost no heap.
  const std::string* name_;
  const std::string* tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_;
  bool destroyed_ = false;
  int scene_ = 0;
  std::size_t index_ = 0;  // slot in the world's object list
  std::uint64_t treeVersion_ = 0;
  Transform transform_;
  Components components_;
  struct Found {
    const std::type_info* type = nullptr;
    void* component = nullptr;  // the T* getComponent<T> returned
  };
  // Room for every type one pass asks of an object (the UI's draw order asks six).
  mutable std::array<Found, 8> found_{};
  mutable std::uint8_t nextFound_ = 0;
};

}  // namespace engine
