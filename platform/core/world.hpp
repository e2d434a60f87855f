#pragma once
// The world: every scene object, the templates, time, routines, random numbers, and
// the frame loop. The order of one frame, which every other file relies on:
//
//   1. beginFrame of each system: input snapshot, HTTP polling, UI pointer events.
//   2. Physics: while the accumulated game time holds a fixed step (Time::fixedDeltaTime),
//      fixedStep of each system (physics steps the world and delivers contact and
//      trigger events), then routines waiting for a physics step resume.
//   3. start (once) for behaviours that have not started, then update on every active
//      and enabled behaviour. Behaviours made during this step start next frame.
//   4. Routines whose waits are over resume.
//   5. lateUpdate.
//   6. Objects and components queued for destruction are destroyed; then endFrame of
//      each system (scene loads, audio).
//
// Rendering (window only) follows the frame and reads the real poses.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/time.hpp"

namespace engine {

class Behaviour;
class FrameSystem;
class Input;
class PhysicsWorld;
class SceneManager;
class Settings;
class Services;
class HttpClient;
class AudioSystem;
class Canvas;

// The engine parts a host wires in (scene/engine.hpp builds the full set).
struct EngineParts {
  Input* input = nullptr;
  PhysicsWorld* physics = nullptr;
  SceneManager* scenes = nullptr;
  Settings* settings = nullptr;
  Services* services = nullptr;
  HttpClient* http = nullptr;
  AudioSystem* audio = nullptr;
};

class World {
 public:
  static constexpr int kPersistentScene = -1;  // objects kept across scene loads

  explicit World(std::uint32_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // A new object in the current scene (or under parent), active.
  GameObject& createObject(std::string_view name, Transform* parent = nullptr);
  // A new template object: kept out of the scene, never active, only copied.
  GameObject& createTemplate(std::string_view name, Transform* parent = nullptr);
  // Deep-copies original (template or live) with its components. The copy's root is
  // named name + "(Clone)". Without a pose the copy keeps original's local pose; with
  // one, position and rotation are world values. awake/onEnable of the copy run
  // before this returns (after a scene build, when called during one).
  GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);
  // The world's one copy of a name or tag: kept for the world's life, shared by every object
  // that bears it.
  const std::string& intern(std::string_view text);
  const std::string& untagged() const { return untagged_; }

  // Queues destruction at the end of this frame (or after delay seconds of game time).
  void destroy(GameObject& object, float delaySeconds = 0);
  void destroy(Component& component);
  // Destroys now, with onDisable/onDestroy; for scene unloads and teardown.
  void destroyImmediate(GameObject& object);

  // Active objects only, like a player would see them. find also takes a '/'-path.
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // The template root of that name, or null.
  GameObject* findTemplate(std::string_view name) const;
  // Every live object (active or not), in no promised order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // Inside a build, awake/onEnable of new objects wait until the outermost build ends,
  // so that builders can set fields first.
  void beginBuild();
  void endBuild();
  int currentScene() const { return currentScene_; }
  void setCurrentScene(int scene) { currentScene_ = scene; }
  // The object (a root) and its children survive scene loads.
  void keepAcrossLoads(GameObject& root);
  std::vector<GameObject*> rootsOfScene(int scene) const;

  // One whole frame of realSeconds (steps 1 to 6 above).
  void frame(double realSeconds);
  void addSystem(FrameSystem& system) { systems_.push_back(&system); }
  // Tells every active and enabled behaviour that the application went to the
  // background (true) or came back (false). Hosts call it between frames.
  void applicationPaused(bool paused);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Scheduler& routines() { return scheduler_; }
  EngineParts& parts() { return parts_; }
  // The wired parts; calling one that the host did not wire is a programming error.
  Input& input() const;
  PhysicsWorld& physics() const;
  SceneManager& scenes() const;
  Settings& settings() const;
  Services& services() const;
  HttpClient& http() const;
  AudioSystem& audio() const;

 private:
  struct FrameList {
    std::vector<Behaviour*> items;
    std::uint64_t edits = 0;
  };
  friend class Behaviour;
  friend class GameObject;
  friend class Component;
  GameObject& makeObject(const std::string& internedName, Transform* parent, bool isTemplate);
  const std::string& cloneNameOf(const std::string& name);
  GameObject& cloneTree(const GameObject& original, Transform* parent);
  void refreshActivity(GameObject& object);
  void refreshComponent(Component& c);
  void componentAttached(Component& c);
  void setLive(Component& c, bool live);
  static void setMember(FrameList& list, Behaviour& b, std::uint8_t bit, bool member);
  void syncLists(Behaviour& b);
  void leaveLists(Behaviour& b);
  void hookFoundEmpty(Behaviour& b);
  template <class Call>
  void runList(FrameList& list, std::uint64_t before, Call call);
  void runFixedSteps();
  void runBehaviours();
  void runLateUpdate();
  void flushDestroyed();
  void deactivateTree(GameObject& object);
  void destroyTreeNow(GameObject& object);
  void removeComponentNow(GameObject& object, std::size_t index);
  std::vector<GameObject*> takeScratch();
  void giveScratch(std::vector<GameObject*> list);

  std::set<std::string, std::less<>> texts_;  // interned names and tags; outlives every object
  const std::string& untagged_ = intern("Untagged");
  Time time_;
  Random random_;
  Scheduler scheduler_{time_};
  EngineParts parts_;
  std::vector<FrameSystem*> systems_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> templates_;
  // Live behaviours in attach order, and those of them that wait for start, or have an
  // update or a lateUpdate of their own: the frame loop walks only what it must call.
  static constexpr std::uint8_t kLiveList = 1, kUnstartedList = 2, kUpdateList = 4, kLateUpdateList = 8;
  FrameList live_, unstarted_, updaters_, lateUpdaters_;
  std::uint64_t nextOrder_ = 1;
  std::vector<GameObject*> destroyQueue_;
  struct Delayed { GameObject* object; double at; };
  std::vector<Delayed> delayedDestroys_;
  std::vector<Component*> componentQueue_;
  std::vector<GameObject*> builtObjects_;
  std::vector<std::vector<GameObject*>> scratch_;  // reused lists (endBuild, destroyTreeNow)
  std::uint64_t structureClock_ = 0;  // source of GameObject::treeVersion values
  int buildDepth_ = 0;
  int currentScene_ = 0;
  double accumulator_ = 0;
  bool tearingDown_ = false;
};

}  // namespace engine
