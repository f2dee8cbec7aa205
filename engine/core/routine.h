#pragma once
// The one routine shape (IRoutine), the coroutine type that implements it, and the two waits.
// Nothing here schedules: whoever owns a routine calls MoveNext when it wants the next step.
#include <any>
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace eng {

class IRoutine;
using RoutinePtr = std::shared_ptr<IRoutine>;

// What a routine handed back from its latest step: nothing, a number, a routine to wait on,
// or any other value (a load handle, an asset). Value() holds the payload of every kind.
class YieldValue {
 public:
  YieldValue() = default;
  YieldValue(std::nullptr_t) noexcept {}

  // A template so that a literal 0 is a number rather than a null pointer.
  template <class N>
    requires std::is_arithmetic_v<N>
  YieldValue(N number) : kind_(Kind::Number), value_(static_cast<double>(number)) {}

  // A null routine yields nothing.
  YieldValue(RoutinePtr routine);
  template <class T>
    requires(std::derived_from<T, IRoutine> && !std::same_as<T, IRoutine>)
  YieldValue(std::shared_ptr<T> routine) : YieldValue(RoutinePtr(std::move(routine))) {}

  // For values that are not routines. An empty any is nothing and a held RoutinePtr is a
  // routine, so the queries below never disagree with Value().
  static YieldValue Of(std::any value);

  bool IsNone() const { return kind_ == Kind::None; }
  bool IsRoutine() const { return kind_ == Kind::Routine; }
  // Null when this is not a routine.
  const RoutinePtr& AsRoutine() const;
  std::optional<double> AsNumber() const;
  const std::any& Value() const { return value_; }

 private:
  enum class Kind { None, Number, Routine, Value };
  Kind kind_ = Kind::None;
  std::any value_;
};

class IRoutine {
 public:
  virtual ~IRoutine() = default;
  // Runs up to the next yield: true while more remains, false once finished.
  virtual bool MoveNext() = 0;
  virtual const YieldValue& Current() const = 0;
  virtual void Reset() = 0;
};

// A coroutine returning Routine runs nothing until its first MoveNext. It yields with
// `co_yield nullptr` (nothing), a number, a Routine prvalue, a shared_ptr to any IRoutine, or a
// YieldValue, and ends with `co_return`. An exception from the body rethrows from the MoveNext
// that ran it; the routine is finished from then on.
class Routine final : public IRoutine {
 public:
  struct promise_type {
    YieldValue current;
    std::exception_ptr error;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    std::suspend_always yield_value(YieldValue value) noexcept {
      current = std::move(value);
      return {};
    }
    // A nested coroutine needs shared ownership to be handed out as a routine value.
    std::suspend_always yield_value(Routine&& nested) {
      current = YieldValue(Share(std::move(nested)));
      return {};
    }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  // Destroys the coroutine frame, and with it every live local of a suspended body.
  ~Routine() override;

  bool MoveNext() override;
  const YieldValue& Current() const override;
  // A coroutine cannot be rewound: throws std::logic_error.
  void Reset() override;
  // True once the body has returned or thrown (and for a moved-from routine).
  bool Done() const;

  static RoutinePtr Share(Routine&& routine);

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) noexcept : handle_(handle) {}
  void DestroyFrame() noexcept;

  Handle handle_;
  bool running_ = false;
};

inline RoutinePtr MakeShared(Routine routine) { return Routine::Share(std::move(routine)); }

// Busy until its predicate holds; the predicate is tested exactly once per MoveNext.
class ConditionWait : public IRoutine {
 public:
  explicit ConditionWait(std::function<bool()> predicate);

  bool MoveNext() override;
  const YieldValue& Current() const override;
  void Reset() override {}

 private:
  std::function<bool()> predicate_;
};

// Base for waits whose test is a virtual: busy while KeepWaiting() returns true.
class CustomWait : public IRoutine {
 public:
  virtual bool KeepWaiting() = 0;

  bool MoveNext() override { return KeepWaiting(); }
  const YieldValue& Current() const override;
  void Reset() override {}
};

}  // namespace eng
