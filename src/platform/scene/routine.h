#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

struct RoutineState;

// What a routine waits for: `co_await NextFrame();`
struct Wait {
  enum class Kind { Frame, GameTime, RealTime, EndOfFrame };
  Kind kind = Kind::Frame;
  float seconds = 0;
};

constexpr Wait NextFrame() { return {Wait::Kind::Frame}; }
constexpr Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
constexpr Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

// A coroutine that is stepped by the frame, started with Component::Run. `co_await Other()` runs another routine to its
// end inside this one, and its exception comes out of the co_await. Take parameters by value, and never make a routine
// of a capturing lambda: both would be gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(handle_); }

  bool await_ready() const { return !handle_; }
  void await_suspend(Handle outer);
  void await_resume() const;

 private:
  friend struct RoutineState;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

struct Routine::promise_type {
  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  std::suspend_always await_transform(Wait wait);
  Routine&& await_transform(Routine&& inner) { return std::move(inner); }

  RoutineState* state = nullptr;
  std::exception_ptr failure;
};

// Harmless when empty and after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  // A routine may stop itself: it then runs up to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RoutineState> state_;
};
