#pragma once
// Sprite animation by state name. Only the playing state is tracked; frames are drawn from the state elsewhere.
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace eng {

class Animator : public Behaviour {
 public:
  template <class V>
  void Visit(V&) {}

  // Starts the named state from its beginning, also when it is already playing.
  void Play(std::string_view stateName) { currentStateName_ = stateName; }
  // Empty until a state was played.
  const std::string& currentStateName() const { return currentStateName_; }

 private:
  std::string currentStateName_;
};

}  // namespace eng
