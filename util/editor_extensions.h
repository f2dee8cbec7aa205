#pragma once
// Editor-only asset queries; the running game has no editor, so they find nothing.
#include <vector>

#include "engine/core/object.h"

namespace GameLib {

struct EditorExtensions {
  template <class T = eng::Object>
  static std::vector<T*> GetSubAssets(const eng::Object* assets) {
    (void)assets;
    return {};
  }
};

}  // namespace GameLib
