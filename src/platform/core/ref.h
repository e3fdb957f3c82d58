#pragma once

#include <concepts>
#include <memory>

// Tells whether some object still exists. An empty one watches nothing and reads as ended.
class Life {
 public:
  constexpr Life() = default;
  bool IsAlive() const { return alive_ && *alive_; }
  bool operator==(const Life&) const = default;

 private:
  friend class Tracked;
  std::shared_ptr<bool> alive_;
};

// Base of everything that a Ref can point at or a Handler can be bound to.
class Tracked {
 public:
  Tracked() { life_.alive_ = std::make_shared<bool>(true); }
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { EndLife(); }

  const Life& GetLife() const { return life_; }

 protected:
  // Makes every Ref false and every bound handler silent ahead of the destructor.
  void EndLife() { *life_.alive_ = false; }

 private:
  Life life_;
};

[[noreturn]] void ThrowDeadReference();

// A weak pointer that is false once its target is destroyed. Using a false one throws, which the frame logs.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->GetLife() : Life{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return life_.IsAlive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life_.IsAlive()) ThrowDeadReference();
    return target_;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  Life life_;
};
