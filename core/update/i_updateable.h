#pragma once
// Objects that are not components get their recurring work from UpdateManager through this.
namespace GameLib {

class IUpdateable {
 public:
  virtual ~IUpdateable() = default;
  virtual void Update(float deltaTime) = 0;
};

}  // namespace GameLib
