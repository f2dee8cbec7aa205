#pragma once
// Base of everything the UI draws: a colour, whether the pointer can hit it (raycastTarget), and a mesh that the
// UI's layout pass keeps between frames and rebuilds only when the graphic's rectangle, placement, colour, the
// canvas groups' alpha or its own content changed. Subclasses fill the mesh and say when their content changed.
//
// Hit tests use what the last layout pass drew (the previous frame's layout, as the pointer events of a frame
// run before its layout). A graphic adds a RectTransform to its object when it has none.
#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_target.h"
#include "engine/ui/ui_mesh.h"

namespace eng {

class Canvas;
class RectTransform;
class UISystem;

class Graphic : public Behaviour, public ITweenTarget {
 public:
  ~Graphic() override;

  // Tweens drive its colour and its alpha.
  bool HasTweenProperty(TweenProperty property) const override;
  TweenValue GetTweenValue(TweenProperty property) const override;
  void SetTweenValue(TweenProperty property, const TweenValue& value) override;

  Color color = Color::white();
  bool raycastTarget = true;

  // A second colour multiplied into `color` when drawn, kept apart so that visual states (selectables) never
  // overwrite the colour set in data or by code. White unless faded.
  const Color& tintColor() const { return tint_; }
  // Fades the tint to `target` (alpha included) over `duration` seconds of unscaled time, so a paused game still
  // shows the change; replaces any fade in progress. A duration of 0 or less sets it at once.
  void FadeTintTo(Color target, float duration);

  RectTransform* rectTransform() const;
  // The root canvas it is drawn on; null outside any canvas.
  Canvas* canvas() const;

  // As of the last layout pass: whether it was laid out on a canvas, and the screen quad it covered (bottom-left,
  // top-left, top-right, bottom-right corners of its rectangle).
  bool laidOut() const { return laidOut_; }
  const std::array<Vector2, 4>& screenQuad() const { return screenQuad_; }
  // Inside the last pass's screen quad (edges included).
  bool ContainsScreenPoint(Vector2 screen) const;

  // Forces a mesh rebuild in the next pass.
  void SetVerticesDirty() { contentDirty_ = true; }

  // Times this graphic's mesh was rebuilt.
  std::uint64_t meshBuilds() const { return meshBuilds_; }

 protected:
  template <class V>
  void VisitGraphic(V& v) {
    v("color", color);
    v("raycastTarget", raycastTarget);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Whether what FillMesh draws changed since its last call, beyond the rectangle, placement and colour (watched
  // by the pass itself). Called once per pass, with the rectangle as resolved in it, before any FillMesh.
  virtual bool ContentChanged(const Rect& rect) {
    (void)rect;
    return false;
  }
  virtual void FillMesh(UIMesh& mesh, const UIMeshContext& context) = 0;

 private:
  friend class UISystem;

  UISystem* system_ = nullptr;  // while enabled
  Color tint_ = Color::white();
  TweenHandle tintFade_;
  bool contentDirty_ = true;
  // The mesh and what it was built from.
  UIMesh mesh_;
  std::uint64_t builtPlacement_ = 0;
  std::uint64_t builtRect_ = 0;
  int builtScreenWidth_ = -1;
  int builtScreenHeight_ = -1;
  Color builtColor_;
  std::uint64_t meshBuilds_ = 0;
  // Hit-test state of the last pass.
  bool laidOut_ = false;
  bool hitBlocks_ = false;        // raycast target and every group above blocks raycasts
  bool hitInteractable_ = true;   // every group above is interactable
  int depth_ = 0;                 // drawing index on its canvas
  std::array<Vector2, 4> screenQuad_{};
};

}  // namespace eng
