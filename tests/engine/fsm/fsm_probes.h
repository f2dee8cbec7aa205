#pragma once
// States and transitions that write every call they receive into one shared log, so a test can
// compare the whole order of hooks and condition evaluations.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/type_names.h"
#include "engine/fsm/state_base.h"
#include "engine/fsm/transition.h"

namespace fsm_probes {

enum class Id { A, B, C, D, Missing };

// Registered before any test runs, so logs read the same whichever test a process runs alone.
inline const bool kIdNamesRegistered = [] {
  eng::RegisterEnumNames<Id>({{Id::A, "A"}, {Id::B, "B"}, {Id::C, "C"}, {Id::D, "D"}, {Id::Missing, "Missing"}});
  return true;
}();

using Log = std::vector<std::string>;

template <class TStateId>
class RecordingState : public eng::fsm::StateBase<TStateId> {
 public:
  RecordingState(Log& log, bool needsExitTime = false, bool isGhostState = false)
      : eng::fsm::StateBase<TStateId>(needsExitTime, isGhostState), log_(log) {}

  void OnEnter() override { Note("enter"); }
  void OnLogic() override {
    Note("logic");
    if (onLogic) onLogic();
  }
  void OnExit() override { Note("exit"); }
  void OnExitRequest() override { Note("exitRequest"); }

  std::function<void()> onLogic;

 private:
  void Note(const char* what) { log_.push_back(std::string(what) + " " + eng::fsm::StateIdText(this->name)); }
  Log& log_;
};

// Logs "? from->to" on each evaluation and "t+ from->to" on OnEnter; from-any transitions use "any".
inline std::unique_ptr<eng::fsm::Transition<Id>> LoggedTransition(Log& log, Id from, Id to, bool holds,
                                                                  bool fromAny = false) {
  class Logged : public eng::fsm::Transition<Id> {
   public:
    Logged(Log& log, Id from, Id to, bool holds, std::string label)
        : eng::fsm::Transition<Id>(from, to, [&log, holds, label] {
            log.push_back("? " + label);
            return holds;
          }),
          log_(log),
          label_(std::move(label)) {}
    void OnEnter() override { log_.push_back("t+ " + label_); }

   private:
    Log& log_;
    std::string label_;
  };
  std::string label = (fromAny ? std::string("any") : eng::EnumName(from)) + "->" + eng::EnumName(to);
  return std::make_unique<Logged>(log, from, to, holds, std::move(label));
}

}  // namespace fsm_probes
