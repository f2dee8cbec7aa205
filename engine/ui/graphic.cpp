/*
 * Ties a drawable to the UI system while it is enabled, lets tweens drive its colour and alpha,
 * and fades a separate tint. Hit tests use the screen quad left by the last layout; disabling
 * clears the laid-out state, so the graphic contains no point until it is laid out again.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"

namespace eng {
namespace {

// Positive when p lies left of the line from a to b, negative when right, zero on it: a (0,0), b
// (0,10), p (5,5) gives -50.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

}  // namespace

Graphic::~Graphic() {
  // The world drops its objects without hooks when the engine goes; the UI system still exists then.
  if (system_) system_->ForgetGraphic(*this);
}

void Graphic::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Graphic::OnEnable() {
  system_ = &UISystem::Current();
  system_->MarkStructureChanged();
  contentDirty_ = true;
}

void Graphic::OnDisable() {
  if (system_) system_->ForgetGraphic(*this);
  system_ = nullptr;
  laidOut_ = false;
}

bool Graphic::HasTweenProperty(TweenProperty property) const {
  return property == TweenProperty::Alpha || property == TweenProperty::Color;
}

TweenValue Graphic::GetTweenValue(TweenProperty property) const {
  return property == TweenProperty::Alpha ? TweenValue::Of(color.a) : TweenValue::Of(color);
}

void Graphic::SetTweenValue(TweenProperty property, const TweenValue& value) {
  if (property == TweenProperty::Alpha) {
    color.a = value.AsFloat();
  } else if (property == TweenProperty::Color) {
    color = value.AsColor();
  }
}

void Graphic::FadeTintTo(Color target, float duration) {
  // Killed before the immediate case too, or a running fade would overwrite the tint set there.
  tintFade_.Kill();
  if (duration <= 0.0f) {
    tint_ = target;
    return;
  }
  const Ref<Graphic> self(this);
  tintFade_ = TweenSystem::Current()
                  .To<Color>([self] { return self->tint_; }, [self](Color value) { self->tint_ = value; }, target,
                             duration)
                  .SetUnscaled(true)
                  .SetTarget(self);
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
  const RectTransform* rect = rectTransform();
  return rect ? rect->rootCanvas() : nullptr;
}

bool Graphic::ContainsScreenPoint(Vector2 screen) const {
  if (!laidOut_) return false;
  // A point inside has no two edges on opposite sides, whichever way the quad winds. A zero side
  // sets neither flag, which is how points on an edge count as inside.
  bool anyPositive = false;
  bool anyNegative = false;
  for (std::size_t i = 0; i < screenQuad_.size(); ++i) {
    const float side = Cross(screenQuad_[i], screenQuad_[(i + 1) % screenQuad_.size()], screen);
    anyPositive = anyPositive || side > 0.0f;
    anyNegative = anyNegative || side < 0.0f;
  }
  // A quad with no area contains nothing.
  return !(anyPositive && anyNegative) && (anyPositive || anyNegative);
}

}  // namespace eng
