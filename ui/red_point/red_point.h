#pragma once
// A badge: shows its target object while the red-point tree finds its key, and looks again whenever a key that
// contains its own is added or removed.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "ui/widget/ui_mono.h"

namespace GameLib::RedPointNs {

class RedPoint : public ::UI::UIMono {
 public:
  eng::Ref<eng::GameObject> targetobj;
  bool autoEnable = true;
  std::string key;

  template <class V>
  void Visit(V& v) {
    v("targetobj", targetobj);
    v("autoEnable", autoEnable);
    v("key", key);
  }

  // Each part followed by '&'.
  void Enable(const std::vector<std::string>& keys);
  // Disable first, so the badge is never subscribed twice; then subscribe and show or hide.
  void Enable(const std::string& badgeKey);
  // Hides the target and unsubscribes.
  void Disable();

 protected:
  void OnUIEnable() override;
  void OnUIDisable() override;

 private:
  void UpdateDisplay();
  void OnKeyChanged(const std::string& changedKey);
};

}  // namespace GameLib::RedPointNs
