#pragma once
// An actor that stands where its transform is, and an interactable that writes down what it is sent and can run a
// step of the test's inside either callback.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "input/i_interact_actor.h"
#include "input/i_interact_target.h"

namespace interacttest {

class TestActor : public eng::Behaviour, public InputNs::IInteractActor {
 public:
  eng::Vector3 Position() const override { return transform()->position(); }
};

class RecordingTarget : public eng::Behaviour, public InputNs::IInteractTarget {
 public:
  eng::Vector2 range{1, 1};
  std::vector<std::string>* sent = nullptr;
  std::function<void()> duringEnter;
  std::function<void()> duringExit;

  eng::Vector3 CheckPoint() const override { return transform()->position(); }
  eng::Vector2 CheckRange() const override { return range; }
  void OnActorEnter(InputNs::IInteractActor*) override {
    sent->push_back("enter " + gameObject()->name());
    if (duringEnter) duringEnter();
  }
  void OnActorExit(InputNs::IInteractActor*) override {
    sent->push_back("exit " + gameObject()->name());
    if (duringExit) duringExit();
  }
};

}  // namespace interacttest
