#pragma once
// The camera UI screen points are converted with: the UI manager's, or none (screen pixels) before its canvas is up.
namespace eng {
class Camera;
}  // namespace eng

namespace GameLib::UI {

eng::Camera* CurrentUICamera();

}  // namespace GameLib::UI
