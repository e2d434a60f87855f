#pragma once
// UI pictures by name: the sprite of a UI Image (platform/ui/graphic.hpp) is looked up
// here by the renderer. Code registers pictures at run time (downloaded or made ones);
// each change gets a new revision so a renderer knows to upload it again.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/media/bitmap.hpp"

namespace engine {

class SpriteStore {
 public:
  // Adds or replaces the picture of `name`.
  void set(std::string name, Bitmap picture);
  void remove(std::string_view name);
  // nullptr when no picture has that name.
  const Bitmap* find(std::string_view name) const;
  // Changes whenever the picture of `name` is set; 0 when there is none.
  std::uint64_t revision(std::string_view name) const;
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    Bitmap picture;
    std::uint64_t revision;
  };
  std::map<std::string, Entry, std::less<>> entries_;
  std::uint64_t nextRevision_ = 1;
};

// The process's store: pictures outlive scenes, like the downloads they come from.
SpriteStore& sprites();

}  // namespace engine
