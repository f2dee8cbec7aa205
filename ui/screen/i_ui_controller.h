#pragma once
// What a screen's load and release processes tell its controller.
namespace GameLib {

class IUIController {
 public:
  virtual ~IUIController() = default;
  virtual void UIInstansiated() = 0;
  virtual void UIDestroied() = 0;
};

}  // namespace GameLib
