#pragma once
// The generic contracts of an AI behaviour: a built behaviour runs one tick against a state its caller keeps.
#include <memory>

namespace Quorven {

template <class TState>
class IAIBehaviour {
 public:
  virtual ~IAIBehaviour() = default;
  virtual TState Initialize() = 0;
  virtual void Run(TState& state) = 0;
};

template <class TState>
class IAIBehaviourBuilder {
 public:
  virtual ~IAIBehaviourBuilder() = default;
  virtual std::unique_ptr<IAIBehaviour<TState>> Build() = 0;
};

template <class TBehaviour, class TState>
class IAIBehaviourDebugger {};

}  // namespace Quorven
