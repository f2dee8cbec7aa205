#pragma once
// Notifications run game handlers, and a throwing handler must not leave the input state half updated: while a scope
// is open, a handler's exception is held and the update goes on; the outermost scope rethrows the first one held
// when it finishes, so it still reaches the frame stage (or the caller) that started the work.
#include <exception>
#include <utility>

namespace eng {

class NotificationScope {
 public:
  NotificationScope();
  ~NotificationScope();  // discards a held exception when Finish was not reached
  NotificationScope(const NotificationScope&) = delete;
  NotificationScope& operator=(const NotificationScope&) = delete;

  // Rethrows the first held exception when this is the outermost scope.
  void Finish();

  template <class F>
  static void Guard(F&& call) {
    if (Depth() == 0) {
      std::forward<F>(call)();
      return;
    }
    try {
      std::forward<F>(call)();
    } catch (...) {
      Hold(std::current_exception());
    }
  }

 private:
  static int Depth();
  static void Hold(std::exception_ptr error);

  bool finished_ = false;
};

}  // namespace eng
