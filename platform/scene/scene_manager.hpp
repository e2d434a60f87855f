#pragma once
// The build list and scene loading. A scene is built in code by its builder; its
// objects carry the scene's build index. Loads happen at the end of the frame in which
// they are asked for (frame step 6): a plain load destroys every scene object except
// those kept across loads, then builds the new scene; a load on top only builds;
// an unload destroys that scene's objects.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/frame_system.hpp"

namespace engine {

class World;

class SceneManager : public FrameSystem {
 public:
  using Builder = std::function<void(World&)>;

  explicit SceneManager(World& world) : world_(world) {}

  // Appends a scene to the build list; its index is its position.
  int addToBuild(std::string name, Builder builder);
  int sceneCount() const { return static_cast<int>(build_.size()); }
  // -1 when no scene of the build has that name.
  int indexOf(std::string_view name) const;
  // A scene named by its build index or its name, as command lines and scenarios give it;
  // -1 when the build has no such scene.
  int indexOfNumberOrName(std::string_view text) const;
  const std::string& nameOf(int index) const;

  // Queued for the end of this frame; an unknown index or name is logged and ignored.
  void loadScene(int index);
  void loadScene(std::string_view name);
  void loadSceneAdditive(int index);
  void unloadScene(int index);
  // Loads at once (hosts at start, tests).
  void loadNow(int index);

  // The scene loaded last by a plain load; -1 before any.
  int activeScene() const { return active_; }
  const std::vector<int>& loadedScenes() const { return loaded_; }
  bool isLoaded(int index) const;
  // Every scene loaded so far, in order: for snapshots.
  const std::vector<std::string>& history() const { return history_; }

  void endFrame(World&) override;

 private:
  struct Entry { std::string name; Builder builder; };
  enum class Op { Load, Additive, Unload };
  struct Request { Op op; int index; };
  bool valid(int index) const;
  void perform(const Request& r);
  void build(int index);
  void unload(int index);

  World& world_;
  std::vector<Entry> build_;
  std::vector<Request> pending_;
  std::vector<int> loaded_;
  std::vector<std::string> history_;
  int active_ = -1;
};

}  // namespace engine
