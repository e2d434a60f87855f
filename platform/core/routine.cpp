/*
 * Keeps suspended coroutines in a list of entries and resumes each one when the wait stored in its
 * promise is over. start takes over the handle and runs the routine to its first co_await, where
 * await_suspend stores and arms the wait; resumeFrame and resumePhysics test those waits later. A
 * resumed routine may start or stop others, so a finished entry only loses its handle and is
 * erased once no routine is on the stack.
 */
#include "platform/core/routine.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/core/block_pool.hpp"
#include "platform/core/time.hpp"

namespace engine {

void* Routine::promise_type::operator new(std::size_t size) { return takeBlock(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { giveBlock(frame, size); }

void WaitFor::await_suspend(Routine::Handle h) {
  Routine::promise_type& p = h.promise();
  // The WaitFor lives in the coroutine's own frame, so the wait moves to the promise, where the
  // scheduler can read it through the handle. The scheduler pointer was set by start before the
  // first resume.
  p.wait = std::move(wait);
  p.scheduler->arm(p.wait);
}

// Room for every routine a busy run keeps going, so starting one allocates nothing.
Scheduler::Scheduler(const Time& time) : time_(time) { entries_.reserve(512); }

Scheduler::~Scheduler() { stopAll(); }

void Scheduler::arm(Wait& wait) const {
  wait.armedFrame = time_.frameCount;
  wait.armedStep = physicsSteps_;
  if (wait.kind == Wait::Kind::Seconds) wait.until = time_.time + wait.duration;
  if (wait.kind == Wait::Kind::RealSeconds) wait.until = time_.unscaledTime + wait.duration;
}

void Scheduler::start(Routine routine, GameObject* owner) {
  Routine::Handle h = routine.release();
  if (!h) return;
  h.promise().scheduler = this;
  entries_.push_back({h, owner});
  resume(entries_.size() - 1);
}

bool Scheduler::ready(const Wait& w) const {
  // A wait armed in frame 10 at game time 2.0 for 0.5 s has until = 2.5: it is over in the first
  // frame from 11 on whose time reaches 2.5. Even seconds(0) therefore lasts to the next frame.
  // Physics waits are tested in resumePhysics instead.
  const bool laterFrame = time_.frameCount > w.armedFrame;
  switch (w.kind) {
    case Wait::Kind::None:
    case Wait::Kind::NextFrame: return laterFrame;
    case Wait::Kind::Seconds: return laterFrame && time_.time >= w.until;
    case Wait::Kind::RealSeconds: return laterFrame && time_.unscaledTime >= w.until;
    case Wait::Kind::Until: return laterFrame && w.condition && w.condition();
    case Wait::Kind::PhysicsStep: return false;
  }
  return false;
}

void Scheduler::resume(std::size_t index) {
  Routine::Handle h = entries_[index].handle;
  // running makes stopIf flag this entry instead of destroying a frame that is executing; depth_
  // counts nested resumes and holds off compact, so index stays valid.
  entries_[index].running = true;
  ++depth_;
  h.resume();
  --depth_;
  // The vector may have grown while the routine ran: look the entry up again.
  Entry& e = entries_[index];
  e.running = false;
  if (h.done() || e.cancelled) {
    h.destroy();
    e.handle = {};
  }
}

void Scheduler::resumeFrame() {
  // Routines started while resuming wait for a later frame: their waits are armed now.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (!e.handle || e.cancelled) continue;
    if (e.handle.promise().wait.kind == Wait::Kind::PhysicsStep) continue;
    if (ready(e.handle.promise().wait)) resume(i);
  }
  compact();
}

void Scheduler::resumePhysics() {
  ++physicsSteps_;
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (!e.handle || e.cancelled) continue;
    const Wait& w = e.handle.promise().wait;
    if (w.kind == Wait::Kind::PhysicsStep && physicsSteps_ > w.armedStep) resume(i);
  }
  compact();
}

void Scheduler::stopOwnedBy(const GameObject* owner) { stopIf([owner](const Entry& e) { return e.owner == owner; }); }

void Scheduler::stopAll() { stopIf([](const Entry&) { return true; }); }

template <class Predicate>
void Scheduler::stopIf(Predicate which) {
  for (Entry& e : entries_) {
    if (!e.handle || !which(e)) continue;
    if (e.running) {
      e.cancelled = true;  // it is on the stack: it ends at its next wait
    } else {
      e.handle.destroy();
      e.handle = {};
    }
  }
  compact();
}

std::size_t Scheduler::count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [](const Entry& e) { return e.handle && !e.cancelled; }));
}

void Scheduler::compact() {
  if (depth_ > 0) return;
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace engine
