#pragma once
// The components of one kind that are live (enabled on an active object), kept by the
// components themselves in onEnable/onDisable so that the renderer never walks the
// whole scene. One list per kind for the process; readers filter by world.

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class LiveList {
 public:
  void add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  }
  void remove(T* item) {
    const auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    *it = items_.back();
    items_.pop_back();
  }
  // In no promised order.
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
