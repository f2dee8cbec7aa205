#pragma once
// An object that UpdateManager calls every so many seconds instead of every frame.
namespace GameLib {

class ICustomIntervalUpdater {
 public:
  virtual ~ICustomIntervalUpdater() = default;
  virtual float GetInterval() = 0;
  virtual void Update() = 0;
  // Whether Update is also called once, at registration.
  virtual bool FirstCall() = 0;
};

}  // namespace GameLib
