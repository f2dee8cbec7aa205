#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/render_system.h"

namespace eng {

Camera::~Camera() {
  // The world drops its objects without hooks when the engine goes; the render system still exists then.
  if (system_) system_->RemoveCamera(*this);
}

Camera* Camera::main() { return RenderSystem::Current().mainCamera(); }

CameraView Camera::View(PixelSize viewport) const {
  const Vector3 position = transform()->position();
  return CameraView{Vector2(position.x, position.y), orthographicSize, viewport};
}

bool Camera::hasValidSize() const {
  if (std::isfinite(orthographicSize) && orthographicSize > 0.0f) return true;
  if (!reportedBadSize_) {
    reportedBadSize_ = true;
    Log::ErrorF("Camera '{}' has orthographicSize {}, which is not positive: only its background is drawn", name(),
                orthographicSize);
  }
  return false;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const CameraView view = View(PixelSize{Screen::width(), Screen::height()});
  return Vector3(view.WorldToScreen(Vector2(world.x, world.y)), world.z - transform()->position().z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const CameraView view = View(PixelSize{Screen::width(), Screen::height()});
  return Vector3(view.ScreenToWorld(Vector2(screen.x, screen.y)), transform()->position().z + screen.z);
}

void Camera::OnEnable() {
  system_ = &RenderSystem::Current();
  system_->AddCamera(*this);
}

void Camera::OnDisable() {
  if (system_) system_->RemoveCamera(*this);
  system_ = nullptr;
}

}  // namespace eng
