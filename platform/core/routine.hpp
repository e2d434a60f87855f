#pragma once
// Timed routines: C++20 coroutines returned by member functions and started with
// Behaviour::startRoutine. A started routine runs at once up to its first co_await.
//
//   engine::Routine Foo::blink() {
//     while (true) { light(); co_await engine::seconds(0.5f); }
//   }
//
// Waits: nextFrame(), seconds(s) of game time, realSeconds(s), physicsStep(), until(cond).
// Every wait but physicsStep() lasts at least until the next frame. A routine ends when
// it returns or when its owner object is destroyed or deactivated; nothing else stops it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class Scheduler;

struct Wait {
  enum class Kind { None, NextFrame, Seconds, RealSeconds, PhysicsStep, Until };
  Kind kind = Kind::None;
  double duration = 0;           // for Seconds / RealSeconds, on arming
  double until = 0;              // absolute time the wait ends, once armed
  std::uint64_t armedFrame = 0;  // frame in which the wait began
  std::uint64_t armedStep = 0;   // physics step in which the wait began
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }  // game code raises nothing

    // Frames come from a pool of reused blocks: routines start all the time (every
    // lane change, every line of coins), and a steady frame should not allocate.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Scheduler* scheduler = nullptr;
    Wait wait;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();  // never started
  }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// The awaitable behind every wait.
struct WaitFor {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

inline WaitFor waitOf(Wait::Kind kind, double duration = 0, std::function<bool()> condition = {}) {
  WaitFor w;
  w.wait.kind = kind;
  w.wait.duration = duration;
  w.wait.condition = std::move(condition);
  return w;
}
inline WaitFor nextFrame() { return waitOf(Wait::Kind::NextFrame); }
inline WaitFor seconds(double s) { return waitOf(Wait::Kind::Seconds, s); }
inline WaitFor realSeconds(double s) { return waitOf(Wait::Kind::RealSeconds, s); }
inline WaitFor physicsStep() { return waitOf(Wait::Kind::PhysicsStep); }
inline WaitFor until(std::function<bool()> condition) { return waitOf(Wait::Kind::Until, 0, std::move(condition)); }

struct Time;

// Owns the suspended routines and resumes them at the frame's points (see world.hpp).
class Scheduler {
 public:
  explicit Scheduler(const Time& time);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the routine to its first wait; it belongs to owner from then on.
  void start(Routine routine, GameObject* owner);
  // Frame step 4: resumes every routine whose wait is over.
  void resumeFrame();
  // After each physics step: resumes routines waiting for one.
  void resumePhysics();
  // Ends every routine the object owns (a running one ends at its next wait).
  void stopOwnedBy(const GameObject* owner);
  void stopAll();
  std::size_t count() const;

  // Called by a routine as it suspends.
  void arm(Wait& wait) const;

 private:
  struct Entry {
    Routine::Handle handle;
    GameObject* owner;
    bool running = false;
    bool cancelled = false;
  };
  bool ready(const Wait& wait) const;
  template <class Predicate>
  void stopIf(Predicate which);
  void resume(std::size_t index);
  void compact();

  const Time& time_;
  std::vector<Entry> entries_;
  std::uint64_t physicsSteps_ = 0;
  int depth_ = 0;  // > 0 while a routine runs: entries are not compacted then
};

}  // namespace engine
