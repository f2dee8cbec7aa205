/*
 * Turns the player's entry into a region into a cut change on the current director, and shows or
 * hides what belongs to the cut. The region may be another object, so a probe on it relays the
 * trigger event.
 */
#include "flow/level/level_cut.h"

#include "core/sequence/sequence_runner.h"
#include "flow/level/current_director.h"
#include "flow/level/level_stage_director.h"
#include "player/player_controller.h"

namespace LevelNs {

void LevelCut::SetShown(bool shown) {
  if (cutCamera) cutCamera->gameObject()->SetActive(shown);
  SetObjectsShown(shown);
}

void LevelCut::SetObjectsShown(bool shown) {
  // Empty or destroyed entries are skipped.
  for (const eng::Ref<eng::GameObject>& object : enterActiveGo) {
    if (object) object->SetActive(shown);
  }
}

// Hiding and showing are separate steps, in that order. Each tests the weak reference, because the
// cut can be destroyed before it runs.
void LevelCut::ResetLevel() {
  const eng::Ref<LevelCut> self(this);
  auto runner = std::make_shared<GameLib::Sequence::SequenceRunner>();
  runner->Add([self] {
    if (self) self->SetObjectsShown(false);
  });
  runner->Add([self] {
    if (self) self->SetObjectsShown(true);
  });
  runner->Start();
}

void LevelCut::Start() {
  eng::GameObject* region = enterRegion->gameObject();
  auto* probe = region->GetComponent<GameLib::MonoProbe>();
  // A probe already on the region is reused, so several cuts can listen to the same one.
  if (!probe) probe = region->AddComponent<GameLib::MonoProbe>();
  probe->TriggerEnterEvent += eng::Delegate<eng::Collider2D*>::Bind(this, &LevelCut::OnRegionEnter);
  probe_ = probe;
}

void LevelCut::OnDestroy() {
  // Binds the same object and method as Start did, so that it matches the subscription to remove.
  if (probe_) probe_->TriggerEnterEvent -= eng::Delegate<eng::Collider2D*>::Bind(this, &LevelCut::OnRegionEnter);
}

void LevelCut::OnRegionEnter(eng::Collider2D* other) {
  if (!PlayerController::IsPlayer(other)) return;
  if (LevelStageDirector* director = CurrentDirectorFor("LevelCut " + name())) director->EnterCut(this);
}

}  // namespace LevelNs
