/*
 * Implements the stepping of coroutines and the tagged values they yield. MoveNext resumes the
 * frame, the body's co_yield stores a YieldValue in the promise, and Current reads it from there,
 * so the reference it returns changes with the next step and dies with the frame. An exception
 * takes the same path: the promise stores it and MoveNext rethrows it. The waits yield nothing and
 * only report whether they are still busy.
 */
#include "engine/core/routine.h"

#include <stdexcept>
#include <utility>

namespace eng {
namespace {

const YieldValue& Nothing() {
  static const YieldValue nothing;
  return nothing;
}

}  // namespace

// ---------------------------------------------------------------- YieldValue

YieldValue::YieldValue(RoutinePtr routine) {
  if (routine) {
    kind_ = Kind::Routine;
    value_ = std::move(routine);
  }
}

YieldValue YieldValue::Of(std::any value) {
  if (!value.has_value()) return YieldValue();
  // any_cast matches the exact type: a shared_ptr to a derived routine class is not caught here
  // and stays a plain Value. A held null RoutinePtr becomes nothing through the constructor.
  if (auto* routine = std::any_cast<RoutinePtr>(&value)) return YieldValue(std::move(*routine));
  YieldValue result;
  result.kind_ = Kind::Value;
  result.value_ = std::move(value);
  return result;
}

const RoutinePtr& YieldValue::AsRoutine() const {
  static const RoutinePtr none;
  if (kind_ != Kind::Routine) return none;
  return *std::any_cast<RoutinePtr>(&value_);
}

std::optional<double> YieldValue::AsNumber() const {
  if (kind_ != Kind::Number) return std::nullopt;
  return *std::any_cast<double>(&value_);
}

// ---------------------------------------------------------------- Routine

Routine::Routine(Routine&& other) noexcept
    : handle_(std::exchange(other.handle_, {})), running_(std::exchange(other.running_, false)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    DestroyFrame();
    handle_ = std::exchange(other.handle_, {});
    running_ = std::exchange(other.running_, false);
  }
  return *this;
}

Routine::~Routine() { DestroyFrame(); }

void Routine::DestroyFrame() noexcept {
  if (handle_) handle_.destroy();
  // Clearing the handle makes Done() true and keeps a later call from destroying the frame twice.
  handle_ = {};
}

bool Routine::Done() const { return !handle_ || handle_.done(); }

bool Routine::MoveNext() {
  if (Done()) return false;
  // Resuming a coroutine that is already running is undefined behaviour; make it an error.
  if (running_) throw std::logic_error("Routine advanced from inside its own step");
  running_ = true;
  handle_.resume();  // never throws: the promise captures the body's exception
  running_ = false;

  if (!handle_.done()) return true;
  promise_type& promise = handle_.promise();
  // The last yielded value would otherwise remain in the promise and be read through Current()
  // after the end.
  promise.current = YieldValue();
  // The exchange empties the stored error, so it is thrown once; the next MoveNext stops at Done()
  // and returns false.
  if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
  return false;
}

const YieldValue& Routine::Current() const {
  return handle_ ? handle_.promise().current : Nothing();
}

void Routine::Reset() { throw std::logic_error("Routine cannot be reset"); }

RoutinePtr Routine::Share(Routine&& routine) {
  return std::make_shared<Routine>(std::move(routine));
}

// ---------------------------------------------------------------- waits

ConditionWait::ConditionWait(std::function<bool()> predicate) : predicate_(std::move(predicate)) {
  if (!predicate_) throw std::invalid_argument("ConditionWait needs a predicate");
}

bool ConditionWait::MoveNext() { return !predicate_(); }

const YieldValue& ConditionWait::Current() const { return Nothing(); }

const YieldValue& CustomWait::Current() const { return Nothing(); }

}  // namespace eng
