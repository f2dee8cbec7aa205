#pragma once
// A headless engine with the polygon manager; its pass runs in each frame's update stage.
#include <stdexcept>
#include <string>
#include <vector>

#include "core/event/event_manager.h"
#include "engine/core/game_object.h"
#include "light/game_polygon_event.h"
#include "light/polygon_manager.h"
#include "light/polygon_test_owners.h"
#include "support/headless_fixture.h"

namespace lighttest {

class PolygonManagerTest : public testsupport::HeadlessTest {
 protected:
  PolygonNs::PolygonManager& Manager() { return *PolygonNs::PolygonManager::Instance(); }

  // A manager made with these materials in place before its Init reads them.
  PolygonNs::PolygonManager& ManagerWith(decltype(PolygonNs::PolygonManager::mats) mats) {
    eng::GameObject* object = eng::GameObject::Create("manager");
    object->SetActive(false);
    auto* manager = object->AddComponent<PolygonNs::PolygonManager>();
    manager->mats = std::move(mats);
    object->SetActive(true);
    return *manager;
  }

  // An owner component registered under `key`.
  OwnerComponent* AddOwner(const std::string& key, eng::PathsD input, const std::string& name = "owner") {
    auto* owner = eng::GameObject::Create(name)->AddComponent<OwnerComponent>();
    owner->input = std::move(input);
    Manager().RegistPolygonData(key, owner);
    return owner;
  }

  PolygonNs::GamePolygonGroup& Group(const std::string& key) {
    PolygonNs::GamePolygonGroup* group = nullptr;
    if (!Manager().TryGetGroup(key, group)) throw std::runtime_error("no group " + key);
    return *group;
  }

  std::uint64_t Recomputed() { return Manager().passStats().groupsRecomputed; }

  void Pass() { RunFrames(1); }

  // Keys of the OnGroupChange events raised from now on, in order.
  std::vector<std::string>& RecordGroupChanges() {
    EventManageNs::EventManager::AddListener<PolygonNs::GamePolygonEvent, std::string>(
        this, PolygonNs::GamePolygonEvent::OnGroupChange, [this](const std::string& key) { changes_.push_back(key); });
    return changes_;
  }

 private:
  std::vector<std::string> changes_;
};

}  // namespace lighttest
