/*
 * Owns the game objects and drives them through each frame. Their tree lives in the transforms;
 * refreshComponent turns activity and enabled state into awake, onEnable and onDisable, and
 * setLive mirrors the result in lists sorted by attach order, which the frame walks. Hooks can
 * create and destroy objects during a walk, so destroy only queues, hooks of a build wait for the
 * outermost endBuild, and runList finds its place again after an edit. frame sets the order: fixed
 * steps, start and update, routines, late update, then queued destruction.
 */
#include "platform/core/world.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <span>

#include <fmt/format.h>

#include "platform/core/behaviour.hpp"
#include "platform/core/frame_system.hpp"
#include "platform/core/log.hpp"

namespace engine {
namespace {

template <class T>
T& require(T* part, const char* what) {
  if (!part) {
    log().error(std::string("engine part not wired: ") + what);
    std::abort();
  }
  return *part;
}

// Physics never takes more steps in one frame than the capped frame time can hold.
constexpr int kMaxStepsPerFrame = 20;
constexpr std::size_t kQueueRoom = 256;

}  // namespace

World::World(std::uint32_t seed) : random_(seed) {
  // Room for a big scene's behaviours, so that showing and hiding them never allocates.
  for (FrameList* list : {&live_, &unstarted_, &updaters_, &lateUpdaters_}) list->items.reserve(1024);
  // And for what a frame queues: a run's busiest frame destroys a few dozen objects.
  destroyQueue_.reserve(kQueueRoom);
  componentQueue_.reserve(kQueueRoom);
  delayedDestroys_.reserve(kQueueRoom);
  builtObjects_.reserve(kQueueRoom);
  scratch_.reserve(16);
}

World::~World() {
  // Set first, since it silences the hooks in refreshComponent, deactivateTree and destroyTreeNow.
  tearingDown_ = true;
  scheduler_.stopAll();
  while (!objects_.empty()) {
    // Each pass frees a whole tree from its root, so no object is left with a freed parent.
    GameObject* root = objects_.back().get();
    while (root->transform_.parent()) root = &root->transform_.parent()->gameObject();
    destroyTreeNow(*root);
  }
}

Input& World::input() const { return require(parts_.input, "input"); }
PhysicsWorld& World::physics() const { return require(parts_.physics, "physics"); }
SceneManager& World::scenes() const { return require(parts_.scenes, "scenes"); }
Settings& World::settings() const { return require(parts_.settings, "settings"); }
Services& World::services() const { return require(parts_.services, "services"); }
HttpClient& World::http() const { return require(parts_.http, "http"); }
AudioSystem& World::audio() const { return require(parts_.audio, "audio"); }

// ---- objects ---------------------------------------------------------------

GameObject& World::makeObject(const std::string& internedName, Transform* parent, bool isTemplate) {
  auto owned = std::make_unique<GameObject>(*this, internedName, isTemplate);
  GameObject& o = *owned;
  auto& list = isTemplate ? templates_ : objects_;
  // index_ is the object's slot in its list, which lets destroyTreeNow remove it without a search;
  // it must follow any move within the list.
  o.index_ = list.size();
  o.scene_ = parent ? parent->gameObject().scene_ : currentScene_;
  list.push_back(std::move(owned));
  if (parent) {
    o.transform_.parent_ = parent;
    parent->children_.push_back(&o.transform_);
  }
  o.treeChanged();
  if (!isTemplate) {
    o.activeInHierarchy_ = o.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (buildDepth_ > 0) builtObjects_.push_back(&o);
  }
  return o;
}

GameObject& World::createObject(std::string_view name, Transform* parent) {
  return makeObject(intern(name), parent, false);
}

GameObject& World::createTemplate(std::string_view name, Transform* parent) {
  GameObject& t = makeObject(intern(name), parent, true);
  cloneNameOf(t.name());  // interned now, so the first copy in play takes no heap for it
  return t;
}

const std::string& World::cloneNameOf(const std::string& name) {
  fmt::basic_memory_buffer<char, 128> cloneName;
  fmt::format_to(std::back_inserter(cloneName), "{}(Clone)", name);
  return intern({cloneName.data(), cloneName.size()});
}

GameObject& World::cloneTree(const GameObject& original, Transform* parent) {
  GameObject& copy = makeObject(*original.name_, parent, false);
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  // Fields are written directly, without markMoved: a new transform starts out dirty, so its
  // matrix is built from these values on first read.
  copy.transform_.localPosition_ = original.transform_.localPosition_;
  copy.transform_.localRotation_ = original.transform_.localRotation_;
  copy.transform_.localScale_ = original.transform_.localScale_;
  // activeSelf before children, so that their activeInHierarchy is right.
  copy.activeSelf_ = original.activeSelf_;
  copy.activeInHierarchy_ = copy.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  copy.components_.reserve(original.components_.size());
  copy.transform_.children_.reserve(original.transform_.children_.size());
  for (const auto& c : original.components_) {
    if (c->destroyed_) continue;
    if (!c->cloner_) {
      log().error("cannot copy a component of " + *original.name_ + ": it is not copyable");
      continue;
    }
    std::unique_ptr<Component> cc = c->cloner_(*c);
    cc->cloner_ = c->cloner_;
    copy.attach(std::move(cc));
  }
  for (const Transform* child : original.transform_.children_) cloneTree(child->gameObject(), &copy.transform_);
  return copy;
}

GameObject& World::instantiate(const GameObject& original, Transform* parent) {
  beginBuild();
  GameObject& copy = cloneTree(original, parent);
  copy.name_ = &cloneNameOf(*copy.name_);
  endBuild();
  return copy;
}

GameObject& World::instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
  beginBuild();  // the copy's hooks wait until it stands where it belongs
  // Outside any other build, this inner one only brings the depth from 2 back to 1, so its
  // endBuild returns early and awake first runs at the outer one, after the pose is set.
  GameObject& copy = instantiate(original, parent);
  copy.transform_.setPositionAndRotation(position, rotation);
  endBuild();
  return copy;
}

// Names are held as pointers to these strings, so an entry must keep its address as the set grows.
const std::string& World::intern(std::string_view text) {
  auto it = texts_.find(text);
  if (it == texts_.end()) it = texts_.emplace(text).first;
  return *it;
}

void World::beginBuild() { ++buildDepth_; }

void World::endBuild() {
  if (--buildDepth_ > 0) return;
  // Hooks may build more objects: take the list first (and keep its room for the next build).
  std::vector<GameObject*> built = takeScratch();
  built.swap(builtObjects_);
  // An object is listed once by makeObject and once more for each component attached, which does
  // no harm: awoken_ and live_ keep refreshComponent from running a hook twice. Objects still
  // inactive get awake later, through refreshActivity.
  for (GameObject* o : built) {
    if (o->destroyed_ || !o->activeInHierarchy_) continue;
    // By index, with the size read each time, because awake may attach components to the same
    // object.
    for (std::size_t i = 0; i < o->components_.size(); ++i) refreshComponent(*o->components_[i]);
  }
  giveScratch(std::move(built));
}

void World::keepAcrossLoads(GameObject& root) {
  if (root.transform_.parent()) root.transform_.setParent(nullptr);
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->scene_ = kPersistentScene;
    for (Transform* c : o->transform_.children_) stack.push_back(&c->gameObject());
  }
}

std::vector<GameObject*> World::rootsOfScene(int scene) const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_)
    if (o->scene_ == scene && !o->transform_.parent()) roots.push_back(o.get());
  return roots;
}

GameObject* World::findTemplate(std::string_view name) const {
  for (const auto& t : templates_)
    if (!t->transform().parent() && t->name() == name) return t.get();
  return nullptr;
}

// Without a slash any active object can match; with one, the first name must be a root and the
// rest goes to its findChild. objects_ changes order as destroyTreeNow swaps entries, so among
// equal names the first found need not be the oldest.
GameObject* World::find(std::string_view name) const {
  const auto slash = name.find('/');
  for (const auto& o : objects_) {
    if (!o->activeInHierarchy_ || o->destroyed_) continue;
    if (slash == std::string_view::npos) {
      if (*o->name_ == name) return o.get();
    } else if (!o->transform_.parent() && *o->name_ == name.substr(0, slash)) {
      if (GameObject* found = o->findChild(name.substr(slash + 1)); found && found->activeInHierarchy_) return found;
    }
  }
  return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && !o->destroyed_ && *o->tag_ == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && !o->destroyed_ && *o->tag_ == tag) found.push_back(o.get());
  return found;
}

// ---- activity and hooks ----------------------------------------------------

void World::componentAttached(Component& c) {
  GameObject& o = *c.owner_;
  if (o.isTemplate_) return;
  o.treeChanged();
  // Taken from a rising counter, so order_ is unique and a later attachment sorts last; setMember
  // and runList depend on it.
  if (Behaviour* b = asBehaviour(c)) b->order_ = nextOrder_++;
  if (buildDepth_ > 0) builtObjects_.push_back(&o);  // endBuild runs its hooks
  refreshComponent(c);
}

// Compares the wanted state with live_ and runs only the hooks the difference calls for, so
// calling it again changes nothing. awake comes first and once, even on a disabled component,
// provided the object is active.
void World::refreshComponent(Component& c) {
  if (buildDepth_ > 0 || tearingDown_) return;
  GameObject& o = *c.owner_;
  if (o.activeInHierarchy_ && !c.awoken_ && !c.destroyed_) {
    c.awoken_ = true;
    c.awake();
  }
  // Worked out after awake, which may have disabled the component or deactivated its object.
  const bool shouldLive = o.activeInHierarchy_ && c.enabled_ && c.awoken_ && !c.destroyed_;
  if (shouldLive != c.live_) o.treeChanged();
  if (shouldLive && !c.live_) {
    setLive(c, true);
    c.onEnable();
  } else if (!shouldLive && c.live_) {
    setLive(c, false);
    c.onDisable();
  }
}

// Works top down: each child reads the activity its parent has just been given. Deactivation ends
// the object's routines before onDisable runs, and reactivation does not bring them back.
void World::refreshActivity(GameObject& o) {
  const Transform* parent = o.transform_.parent();
  const bool now = !o.isTemplate_ && !o.destroyed_ && o.activeSelf_ &&
                   (!parent || parent->gameObject().activeInHierarchy_);
  const bool changed = now != o.activeInHierarchy_;
  o.activeInHierarchy_ = now;
  o.treeChanged();  // a reparent changes the order even when activity stays
  if (changed && !now) scheduler_.stopOwnedBy(&o);
  if (changed)
    for (std::size_t i = 0; i < o.components_.size(); ++i) refreshComponent(*o.components_[i]);
  // Copy: a hook may reparent children. Most objects have a few, copied without
  // allocating: pooled objects are shown and hidden all the time.
  const Transform::Children& live = o.transform_.children_;
  std::array<Transform*, 16> few;
  Transform::Children many;
  std::span<Transform* const> children;
  if (live.size() <= few.size()) {
    std::copy(live.begin(), live.end(), few.begin());
    children = {few.data(), live.size()};
  } else {
    many = live;
    children = many;
  }
  for (Transform* c : children) refreshActivity(c->gameObject());
}

// ---- destruction -----------------------------------------------------------

void World::destroy(GameObject& object, float delaySeconds) {
  if (object.destroyed_ || object.isTemplate_) return;
  // The delay counts game time, so it stands still at timeScale 0. destroyed_ stays false until it
  // is over, so the object is still found like any other; of several delays the first to run out
  // wins.
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({&object, time_.time + delaySeconds});
    return;
  }
  // Only marked here: the hooks run and the memory is freed in flushDestroyed, and a second
  // destroy in the meantime returns at the top.
  object.destroyed_ = true;
  object.treeChanged();
  destroyQueue_.push_back(&object);
}

void World::destroy(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  component.owner_->forgetFound();
  component.owner_->treeChanged();
  componentQueue_.push_back(&component);
}

void World::destroyImmediate(GameObject& object) {
  object.destroyed_ = true;
  destroyTreeNow(object);
}

void World::deactivateTree(GameObject& o) {
  o.treeChanged();
  const bool was = o.activeInHierarchy_;
  o.activeInHierarchy_ = false;
  scheduler_.stopOwnedBy(&o);
  if (was)
    for (auto& c : o.components_)
      if (c->live_) {
        setLive(*c, false);
        if (!tearingDown_) c->onDisable();  // at teardown, components clean up in destructors
      }
  for (Transform* c : o.transform_.children_) deactivateTree(c->gameObject());
}

void World::destroyTreeNow(GameObject& root) {
  deactivateTree(root);
  // Depth first, children before parents, so a parent's onDestroy still sees nothing stale.
  // The lists are the world's, kept between calls (hooks may destroy more trees meanwhile).
  std::vector<GameObject*> order = takeScratch();
  std::vector<GameObject*> stack = takeScratch();
  stack.push_back(&root);
  // A with children B and C, B with child D, gives A, C, B, D; read backwards that is D, B, C, A.
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    order.push_back(o);
    for (Transform* c : o->transform_.children_) stack.push_back(&c->gameObject());
  }
  // All onDestroy hooks run before the first object of the tree is freed, so a hook can still
  // reach the rest of it.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* o = *it;
    o->destroyed_ = true;
    for (auto& c : o->components_)
      if (c->awoken_ && !tearingDown_) c->onDestroy();
  }
  root.transform_.detachFromParent();
  // Everything below root is freed with it: no child is left to unlink.
  for (GameObject* o : order) o->transform_.children_.clear();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* o = *it;
    // No pointer to o may outlive it in the frame lists or the queues. Its entry in destroyQueue_
    // becomes null, which flushDestroyed skips.
    for (auto& c : o->components_)
      if (Behaviour* b = asBehaviour(*c)) leaveLists(*b);
    std::replace(destroyQueue_.begin(), destroyQueue_.end(), o, static_cast<GameObject*>(nullptr));
    std::erase_if(delayedDestroys_, [o](const Delayed& d) { return d.object == o; });
    std::erase_if(componentQueue_, [o](const Component* c) { return c->owner_ == o; });
    auto& list = o->isTemplate_ ? templates_ : objects_;
    const std::size_t i = o->index_;
    // Fills the gap with the last object: removing slot 2 of 5 moves the one from slot 4 there,
    // and its index_ becomes 2.
    std::swap(list[i], list.back());
    list[i]->index_ = i;
    list.pop_back();  // frees o
  }
  giveScratch(std::move(order));
  giveScratch(std::move(stack));
}

// Reused object lists, so that building and destroying in steady play allocates nothing.
std::vector<GameObject*> World::takeScratch() {
  // Nested calls each take their own list, so a hook that destroys another tree does not disturb
  // the lists being walked.
  if (scratch_.empty()) {
    std::vector<GameObject*> list;
    list.reserve(kQueueRoom);
    return list;
  }
  std::vector<GameObject*> list = std::move(scratch_.back());
  scratch_.pop_back();
  return list;
}

void World::giveScratch(std::vector<GameObject*> list) {
  list.clear();
  scratch_.push_back(std::move(list));
}

void World::removeComponentNow(GameObject& o, std::size_t index) {
  Component& c = *o.components_[index];
  o.treeChanged();
  if (c.live_) {
    setLive(c, false);
    c.onDisable();
  }
  if (c.awoken_) c.onDestroy();
  if (Behaviour* b = asBehaviour(c)) {
    scheduler_.stopOwnedBy(&o);  // routines belong to the object; a lone behaviour's go with it
    leaveLists(*b);
  }
  o.components_.erase(o.components_.begin() + static_cast<std::ptrdiff_t>(index));
  o.forgetFound();
}

void World::flushDestroyed() {
  for (std::size_t i = 0; i < delayedDestroys_.size();) {
    if (time_.time >= delayedDestroys_[i].at) {
      GameObject* o = delayedDestroys_[i].object;
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
      destroy(*o);
    } else {
      ++i;
    }
  }
  // Each is taken off the queue before its hooks run, since they may queue more. Components queued
  // by the object hooks below wait for the next flush.
  while (!componentQueue_.empty()) {
    Component* c = componentQueue_.back();
    componentQueue_.pop_back();
    GameObject& o = *c->owner_;
    for (std::size_t i = 0; i < o.components_.size(); ++i)
      if (o.components_[i].get() == c) {
        removeComponentNow(o, i);
        break;
      }
  }
  // onDestroy hooks may queue more: keep going until the queue is empty.
  while (!destroyQueue_.empty()) {
    GameObject* o = destroyQueue_.front();
    destroyQueue_.erase(destroyQueue_.begin());
    if (o) destroyTreeNow(*o);
  }
}

// ---- the frame ---------------------------------------------------------------

void World::runFixedSteps() {
  accumulator_ += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  const float frameDelta = time_.deltaTime;
  int steps = 0;
  // A frame of 0.05 s with steps of 0.02 s takes two steps and carries 0.01 s over. The 1e-9 lets
  // a step through when rounding leaves the sum a hair short.
  while (accumulator_ >= step - 1e-9 && steps < kMaxStepsPerFrame) {
    accumulator_ -= step;
    ++steps;
    time_.inFixedStep = true;
    // Code in a step reads the step length as deltaTime; the frame's value is back before routines
    // resume.
    time_.deltaTime = time_.fixedDeltaTime;
    for (FrameSystem* s : systems_) s->fixedStep(*this, time_.fixedDeltaTime);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
    scheduler_.resumePhysics();
  }
  // With the default times a frame adds at most 16.7 steps' worth at timeScale 1, but 33 at
  // timeScale 2; there the cap applies and the backlog is dropped, so it cannot grow from frame to
  // frame.
  if (steps == kMaxStepsPerFrame) accumulator_ = 0;  // drop what cannot be caught up
}

// ---- frame lists -------------------------------------------------------------

void World::setLive(Component& c, bool live) {
  c.live_ = live;
  if (Behaviour* b = asBehaviour(c)) syncLists(*b);
}

void World::setMember(FrameList& list, Behaviour& b, std::uint8_t bit, bool member) {
  // The bit mirrors membership, so a call that changes nothing leaves edits alone. As order_ is
  // unique and items are sorted by it, the search gives the place to insert or, on removal, b
  // itself.
  if (((b.lists_ & bit) != 0) == member) return;
  const auto at = std::lower_bound(list.items.begin(), list.items.end(), b.order_,
                                   [](const Behaviour* x, std::uint64_t order) { return x->order_ < order; });
  if (member) {
    list.items.insert(at, &b);
    b.lists_ |= bit;
  } else {
    list.items.erase(at);
    b.lists_ &= static_cast<std::uint8_t>(~bit);
  }
  ++list.edits;
}

void World::syncLists(Behaviour& b) {
  // A live behaviour is in unstarted_ until its start, and after that in the update lists, except
  // where emptyHooks_ marks the hook as empty.
  const bool live = b.live_;
  setMember(live_, b, kLiveList, live);
  setMember(unstarted_, b, kUnstartedList, live && !b.started_);
  setMember(updaters_, b, kUpdateList, live && b.started_ && !(b.emptyHooks_ & Behaviour::kUpdateHook));
  setMember(lateUpdaters_, b, kLateUpdateList,
            live && b.started_ && !(b.emptyHooks_ & Behaviour::kLateUpdateHook));
}

void World::leaveLists(Behaviour& b) {
  for (auto [list, bit] : {std::pair{&live_, kLiveList}, {&unstarted_, kUnstartedList}, {&updaters_, kUpdateList},
                           {&lateUpdaters_, kLateUpdateList}})
    setMember(*list, b, bit, false);
}

// Calls in attach order every member attached before `before`, as it is a member when its
// turn comes: a call may change the list (and free the behaviour it was made on).
template <class Call>
void World::runList(FrameList& list, std::uint64_t before, Call call) {
  std::size_t i = 0;
  while (i < list.items.size()) {
    Behaviour& b = *list.items[i];
    // Copied because the call may free b.
    const std::uint64_t order = b.order_;
    if (order >= before) return;
    const std::uint64_t edits = list.edits;
    call(b);
    if (list.edits == edits) {
      ++i;
      continue;
    }
    // With orders 3, 5, 8 and 3 removed during the call on 5, the next index is 1, where 8 now is;
    // a plain ++i would skip it.
    i = static_cast<std::size_t>(std::upper_bound(list.items.begin(), list.items.end(), order,
                                                  [](std::uint64_t o, const Behaviour* x) { return o < x->order_; }) -
                                 list.items.begin());
  }
}

void World::runBehaviours() {
  // Taken before the start pass, so a behaviour attached by a start or update waits for the next
  // frame; one started here is updated in the same frame.
  const std::uint64_t before = nextOrder_;
  runList(unstarted_, before, [this](Behaviour& b) {
    // Marked and relisted before start(), which may free b; this also keeps a behaviour from being
    // started twice.
    b.started_ = true;
    syncLists(b);
    b.start();
  });
  runList(updaters_, before, [](Behaviour& b) { b.update(); });
}

void World::runLateUpdate() {
  runList(lateUpdaters_, nextOrder_, [](Behaviour& b) { b.lateUpdate(); });
}

void World::hookFoundEmpty(Behaviour& b) {
  if (b.owner_ && !b.owner_->isTemplate_) syncLists(b);
}

void World::applicationPaused(bool paused) {
  // live_ also holds behaviours that have not started yet, so this hook can come before start().
  runList(live_, nextOrder_, [paused](Behaviour& b) { b.onApplicationPause(paused); });
}

void World::frame(double realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  ++time_.frameCount;
  time_.unscaledDeltaTime = static_cast<float>(realSeconds);
  time_.unscaledTime += realSeconds;
  // The cap comes before timeScale: after a 0.5 s hitch deltaTime is 0.333 at scale 1, while
  // unscaledTime gets the full 0.5.
  const double capped = std::min(realSeconds, static_cast<double>(time_.maximumDeltaTime));
  time_.deltaTime = static_cast<float>(capped * time_.timeScale);
  time_.time += static_cast<double>(time_.deltaTime);

  for (FrameSystem* s : systems_) s->beginFrame(*this);
  runFixedSteps();
  runBehaviours();
  scheduler_.resumeFrame();
  runLateUpdate();
  flushDestroyed();
  for (FrameSystem* s : systems_) s->endFrame(*this);
  flushDestroyed();  // scene loads destroy too
}

}  // namespace engine
