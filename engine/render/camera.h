#pragma once
// An orthographic camera looking down the z axis from its object's position (its rotation is not used). The main
// camera is the first enabled camera marked isMain, or failing that the first enabled camera, in creation order.
#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"
#include "engine/render/camera_view.h"

namespace eng {

class RenderSystem;

class Camera final : public Behaviour {
 public:
  template <class V>
  void Visit(V& v) {
    v("orthographicSize", orthographicSize);
    v("backgroundColor", backgroundColor);
    v("isMain", isMain);
  }

  ~Camera() override;

  // Half the visible height in world units; a size that is not positive draws only the background.
  float orthographicSize = 5.0f;
  Color backgroundColor = DefaultBackground();
  bool isMain = false;

  static constexpr Color DefaultBackground() { return {16.0f / 255.0f, 18.0f / 255.0f, 28.0f / 255.0f, 1.0f}; }

  // Null when no camera is enabled.
  static Camera* main();

  CameraView View(PixelSize viewport) const;
  // Positive and finite; the first time a camera's size is found otherwise, an error is logged.
  bool hasValidSize() const;

  // Through the screen's current size. Screen z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderSystem* system_ = nullptr;  // the system listing this camera, while enabled
  mutable bool reportedBadSize_ = false;
};

}  // namespace eng
