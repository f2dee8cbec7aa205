#pragma once
// One scene at a time: loading a scene destroys every object not kept across scenes, then builds the scene file's
// roots. A scene file is a prefab file, usually in its {"objects": [...]} form.
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace eng {

class SceneLoader {
 public:
  // The file is read and checked before anything is unloaded, so a bad address or a malformed file leaves the
  // current scene alone. Throws AssetError.
  static std::vector<GameObject*> LoadScene(std::string_view address);
  // The catalog's start scene; false, with nothing unloaded, when the catalog names none. Throws AssetError.
  static bool LoadStartScene();
};

}  // namespace eng
