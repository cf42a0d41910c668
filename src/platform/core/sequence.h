#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace vondra::platform {

class Engine;

// A timed sequence: a coroutine owned by a component.
//   Sequence load() { co_await wait(1.0f); ... }
// Component::startSequence runs it at once up to its first co_await; the engine resumes it
// between frames (frame step 5) once its wait is over.
class Sequence {
 public:
  enum class WaitKind { None, Scaled, Unscaled };

  struct promise_type {
    Engine* engine = nullptr;  // set when the sequence is started
    WaitKind waitKind = WaitKind::None;
    float waitSeconds = 0.0f;
    double waitStart = 0.0;
    std::int64_t waitFrame = 0;
    std::exception_ptr failure;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    void beginWait(WaitKind kind, float seconds);
    // The wait is over in the frame now running (the engine's current time and frame).
    bool due() const;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  Handle release() { return std::exchange(handle_, {}); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitables. wait(s) resumes in the first later frame whose scaled time has advanced by at
// least s since the wait began; no scaled wait advances while the time scale is 0. wait(0) and
// nextFrame() resume in the next frame.
struct SequenceWait {
  Sequence::WaitKind kind;
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const { h.promise().beginWait(kind, seconds); }
  void await_resume() const noexcept {}
};

inline SequenceWait wait(float seconds) {
  return {Sequence::WaitKind::Scaled, seconds};
}
inline SequenceWait nextFrame() {
  return {Sequence::WaitKind::Scaled, 0.0f};
}
// Counts real time: goes on while the game is paused.
inline SequenceWait waitRealtime(float seconds) {
  return {Sequence::WaitKind::Unscaled, seconds};
}
// There is deliberately no awaitable that takes a condition: g++ 12 destroys a lambda
// temporary inside a co_await expression twice, which over-releases what it captured. Poll
// instead, which checks once a frame and never makes such a temporary:
//   while (!download->isDone()) co_await nextFrame();

}  // namespace vondra::platform
