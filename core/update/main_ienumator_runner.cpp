#include "core/update/main_ienumator_runner.h"

#include <algorithm>
#include <utility>

#include "core/update/update_manager.h"

namespace GameLib::IenumatorRunner {

void MainIenumatorRunner::StartProcess() {
  if (UpdateManager* manager = UpdateManager::Instance()) manager->AddUpdate(static_cast<IUpdateable*>(this));
}

void MainIenumatorRunner::StopPorcess() {
  if (UpdateManager* manager = UpdateManager::Instance()) manager->RemoveUpdate(this);
}

void MainIenumatorRunner::AddEnumator(eng::RoutinePtr routine) {
  if (!routine) return;
  if (!sequenceEnum_) {
    enumerators_.push_back(std::move(routine));
    return;
  }
  sequenceEnum_->Add(std::move(routine));
  if (std::find(enumerators_.begin(), enumerators_.end(), sequenceEnum_) == enumerators_.end()) {
    enumerators_.push_back(sequenceEnum_);
  }
}

void MainIenumatorRunner::StartSequence() { sequenceEnum_ = std::make_shared<EnumatorContainer>(); }

void MainIenumatorRunner::EndSequence() { sequenceEnum_.reset(); }

void MainIenumatorRunner::Clear() { enumerators_.clear(); }

void MainIenumatorRunner::Update() { Process(); }

void MainIenumatorRunner::Update(float deltaTime) {
  (void)deltaTime;
  Process();
}

void MainIenumatorRunner::Process() {
  const std::size_t count = enumerators_.size();
  if (count == 0) return;
  // Held here: the routine may clear the stack while it runs.
  const eng::RoutinePtr top = enumerators_[count - 1];
  if (!top->MoveNext()) {
    // Routines pushed during the advance sit above the finished one; if the stack shrank, it is gone already.
    if (enumerators_.size() >= count) enumerators_.erase(enumerators_.begin() + static_cast<std::ptrdiff_t>(count - 1));
    return;
  }
  if (const eng::RoutinePtr& child = top->Current().AsRoutine()) AddEnumator(child);
}

}  // namespace GameLib::IenumatorRunner
