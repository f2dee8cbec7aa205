/*
 * Keeps a material's textures and integers in two separate maps, so one name can hold a value of
 * each kind.
 */
#include "engine/render/material.h"

namespace eng {

Material::Material(std::string name) { SetName(std::move(name)); }

void Material::SetTexture(std::string_view name, Texture2D* texture) {
  // The map's transparent comparison searches by the view itself; a std::string is built only for
  // a new name.
  const auto it = textures_.find(name);
  if (it != textures_.end()) {
    it->second = Ref<Texture2D>(texture);
  } else {
    textures_.emplace(std::string(name), Ref<Texture2D>(texture));
  }
}

Texture2D* Material::GetTexture(std::string_view name) const {
  const auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.get();
}

void Material::SetInt(std::string_view name, int value) {
  const auto it = ints_.find(name);
  if (it != ints_.end()) {
    it->second = value;
  } else {
    ints_.emplace(std::string(name), value);
  }
}

int Material::GetInt(std::string_view name) const {
  const auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

bool Material::HasProperty(std::string_view name) const {
  // Looks for the entry, not its value: a name set to 0 or to a null texture still counts.
  return textures_.find(name) != textures_.end() || ints_.find(name) != ints_.end();
}

}  // namespace eng
