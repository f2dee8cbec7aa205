#pragma once
// The shared handle of one asynchronous load or instantiation. Copies share one operation: releasing through any
// copy makes every copy invalid.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace eng {

enum class AssetStatus { None, Succeeded, Failed };

namespace asset_detail {

struct Operation {
  enum class Kind { Load, Instantiate };

  Kind kind = Kind::Load;
  std::string address;
  std::type_index type = typeid(void);  // the asset type held in the loader's cache
  const std::type_info* typeInfo = &typeid(void);
  Ref<Transform> parent;
  bool hasParent = false;
  bool worldPositionStays = false;

  long long dueFrame = 0;
  bool scheduled = false;  // queued for a completion point (the work, or callbacks attached after it)
  bool done = false;
  bool released = false;
  bool holdsAsset = false;  // one reference on the loader's cache entry for (address, type)
  AssetStatus status = AssetStatus::None;
  Ref<Object> result;
  std::string error;
  std::vector<std::function<void(const std::shared_ptr<Operation>&)>> callbacks;
  std::weak_ptr<void> loader;  // the engine's loader that runs it; expires with that engine
};

// Queues an operation's newly attached callbacks for the next completion point.
void ScheduleCallbacks(const std::shared_ptr<Operation>& operation);

}  // namespace asset_detail

template <class T>
class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<asset_detail::Operation> operation) : operation_(std::move(operation)) {}

  // False for an empty handle, and for every copy once released.
  bool IsValid() const { return operation_ && !operation_->released; }
  bool IsDone() const { return operation_ && operation_->done; }
  // An operation released before it completed does no work and stays None.
  AssetStatus Status() const { return operation_ ? operation_->status : AssetStatus::None; }
  // The asset or instance; null until it succeeded, after a release, or once the instance is destroyed.
  T* Result() const {
    if (!IsValid() || operation_->status != AssetStatus::Succeeded) return nullptr;
    return dynamic_cast<T*>(operation_->result.get());
  }
  // The failure's message; empty unless Failed.
  std::string OperationException() const { return operation_ ? operation_->error : std::string(); }
  const std::string& address() const {
    static const std::string none;
    return operation_ ? operation_->address : none;
  }

  // Runs once at a completion point, never inside this call: at the operation's completion, or at the next
  // completion point when it is already done. Callbacks run in the order attached, before any routine sees the
  // handle done, and also when the handle was released meanwhile.
  void Completed(std::function<void(const AssetHandle<T>&)> callback) const {
    if (!operation_ || !callback) return;
    operation_->callbacks.push_back(
        [callback = std::move(callback)](const std::shared_ptr<asset_detail::Operation>& operation) {
          callback(AssetHandle<T>(operation));
        });
    if (operation_->done) asset_detail::ScheduleCallbacks(operation_);
  }

  // A wait for a routine to yield: busy until done, then its current value is the result pointer.
  operator RoutinePtr() const { return std::make_shared<Wait>(*this); }

  bool operator==(const AssetHandle& other) const { return operation_ == other.operation_; }
  const std::shared_ptr<asset_detail::Operation>& operation() const { return operation_; }

 private:
  class Wait final : public IRoutine {
   public:
    explicit Wait(AssetHandle handle) : handle_(std::move(handle)) {}
    bool MoveNext() override {
      if (handle_.operation_ && !handle_.operation_->done) return true;
      current_ = YieldValue::Of(std::any(handle_.Result()));
      return false;
    }
    const YieldValue& Current() const override { return current_; }
    void Reset() override {}

   private:
    AssetHandle handle_;
    YieldValue current_;
  };

  std::shared_ptr<asset_detail::Operation> operation_;
};

}  // namespace eng
