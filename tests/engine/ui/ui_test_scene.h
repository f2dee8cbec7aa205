#pragma once
// UI scenes shared by the toolkit's tests: a screen-space canvas over a screen of a known size, with a raycaster
// and an event system, and rectangles placed by their bottom-left corner in screen pixels.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"

namespace ui_test {

inline eng::Canvas* MakeCanvas(int width, int height, const std::string& name = "canvas") {
  eng::Screen::SetSize(width, height);
  eng::GameObject* object = eng::GameObject::Create(name);
  auto* canvas = object->AddComponent<eng::Canvas>();
  object->AddComponent<eng::GraphicRaycaster>();
  return canvas;
}

inline eng::EventSystem* MakeEventSystem() {
  return eng::GameObject::Create("event system")->AddComponent<eng::EventSystem>();
}

// A rectangle anchored at its parent's bottom-left corner, pivot there too, so `position` is its bottom-left
// corner in the parent (screen pixels under a root canvas).
inline eng::RectTransform* Place(eng::RectTransform* rect, eng::Vector2 position, eng::Vector2 size) {
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0, 0});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

inline eng::Image* MakeImage(const std::string& name, eng::RectTransform* parent, eng::Vector2 position,
                             eng::Vector2 size, eng::Color color = eng::Color::white()) {
  eng::RectTransform* rect = Place(eng::CreateUIObject(name, parent), position, size);
  auto* image = rect->gameObject()->AddComponent<eng::Image>();
  image->color = color;
  return image;
}

}  // namespace ui_test
