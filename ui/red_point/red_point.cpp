/*
 * Shows a badge's target while the module finds its key. Enable subscribes to both key events and
 * looks once; Disable hides the target and ends the subscription. An event is only a cue: each
 * refresh asks HasKey again.
 */
#include "ui/red_point/red_point.h"

#include "core/event/event_manager.h"
#include "ui/red_point/red_point_event.h"
#include "ui/red_point/red_point_module.h"

namespace GameLib::RedPointNs {

using EventManageNs::EventManager;

void RedPoint::Enable(const std::vector<std::string>& keys) { Enable(RedPointModule::JoinParts(keys)); }

void RedPoint::Enable(const std::string& badgeKey) {
  Disable();
  key = badgeKey;
  EventManager::AddListener(this, RedPointEvent::OnKeyAdd, &RedPoint::OnKeyChanged);
  EventManager::AddListener(this, RedPointEvent::OnKeyRemove, &RedPoint::OnKeyChanged);
  UpdateDisplay();
}

void RedPoint::Disable() {
  if (targetobj) targetobj->SetActive(false);
  EventManager::RemoveListener(this, RedPointEvent::OnKeyRemove);
  EventManager::RemoveListener(this, RedPointEvent::OnKeyAdd);
}

void RedPoint::UpdateDisplay() {
  const bool shown = RedPointModule::Instance()->HasKey(key);
  if (targetobj) targetobj->SetActive(shown);
}

// A badge refreshes for every key it is part of, so a parent badge ("Card") follows the keys below it.
void RedPoint::OnKeyChanged(const std::string& changedKey) {
  // The test is a plain substring match, so "Card&" answers to "Card&7&", and a key that merely
  // contains the text costs one extra lookup.
  if (changedKey.find(key) != std::string::npos) UpdateDisplay();
}

void RedPoint::OnUIEnable() {
  if (autoEnable && !key.empty()) Enable(key);
}

void RedPoint::OnUIDisable() { Disable(); }

}  // namespace GameLib::RedPointNs
