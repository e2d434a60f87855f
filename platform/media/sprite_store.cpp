/*
 * Keeps pictures in a map by name, each stamped from one counter shared by the whole store.
 */
#include "platform/media/sprite_store.hpp"

namespace engine {

void SpriteStore::set(std::string name, Bitmap picture) {
  // The counter never goes back, even after remove or clear, so a name that is set again cannot
  // repeat an old revision.
  entries_.insert_or_assign(std::move(name), Entry{std::move(picture), nextRevision_++});
}

void SpriteStore::remove(std::string_view name) {
  if (auto it = entries_.find(name); it != entries_.end()) entries_.erase(it);
}

const Bitmap* SpriteStore::find(std::string_view name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second.picture;
}

std::uint64_t SpriteStore::revision(std::string_view name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() ? 0 : it->second.revision;
}

SpriteStore& sprites() {
  static SpriteStore store;
  return store;
}

}  // namespace engine
