#include "core/sequence/sequence_runner.h"

#include <stdexcept>
#include <utility>

#include "core/sequence/delay_sequence_runner.h"
#include "core/sequence/sequence_manager.h"
#include "core/update/update_manager.h"

namespace GameLib::Sequence {

std::shared_ptr<SequenceRunner> SequenceRunner::Sequence(StepCallback callback) {
  return SequenceManager::Sequence(std::move(callback));
}

std::shared_ptr<SequenceRunner> SequenceRunner::Sequence(eng::RoutinePtr routine) {
  return SequenceManager::Sequence(std::move(routine));
}

std::shared_ptr<SequenceRunner> SequenceRunner::Sequence(RoutineFactory factory) {
  return SequenceManager::Sequence(std::move(factory));
}

std::shared_ptr<SequenceRunner> SequenceRunner::WaitSeconds(float timer) { return SequenceManager::WaitSeconds(timer); }

std::shared_ptr<SequenceRunner> SequenceRunner::Parallel(std::vector<eng::RoutinePtr> routines) {
  return SequenceManager::Parallel(std::move(routines));
}

SequenceRunner& SequenceRunner::Add(StepCallback callback) {
  steps_.push_back(std::make_unique<AsyncStep>(std::move(callback)));
  return *this;
}

SequenceRunner& SequenceRunner::Add(eng::RoutinePtr routine) {
  if (routine.get() == static_cast<eng::IRoutine*>(this)) return *this;
  steps_.push_back(std::make_unique<AsyncStep>(std::move(routine)));
  return *this;
}

SequenceRunner& SequenceRunner::Add(RoutineFactory factory) {
  return Add(eng::RoutinePtr(std::make_shared<DelaySequenceRunner>(std::move(factory))));
}

void SequenceRunner::Start() {
  std::shared_ptr<SequenceRunner> self = weak_from_this().lock();
  if (!self) throw std::logic_error("SequenceRunner::Start needs a runner owned by a std::shared_ptr");
  if (UpdateManager* manager = UpdateManager::Instance()) manager->AddUpdate(std::move(self));
}

void SequenceRunner::Stop() {
  if (UpdateManager* manager = UpdateManager::Instance()) manager->RemoveUpdate(this);
}

void SequenceRunner::Update(float deltaTime) {
  (void)deltaTime;
  while (!steps_.empty()) {
    if (steps_.front()->MoveNext()) return;
    steps_.erase(steps_.begin());
  }
  if (UpdateManager* manager = UpdateManager::Instance()) manager->RemoveUpdate(this);
}

const eng::YieldValue& SequenceRunner::Current() const {
  static const eng::YieldValue nothing;
  return nothing;
}

}  // namespace GameLib::Sequence
