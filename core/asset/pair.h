#pragma once
// The value pair that forms the entries of editor-made lists.
#include <utility>

namespace GameLib {

template <class T1, class T2>
struct Pair {
  T1 First{};
  T2 Second{};

  Pair() = default;
  Pair(T1 first, T2 second) : First(std::move(first)), Second(std::move(second)) {}

  template <class V>
  void Visit(V& v) {
    v("First", First);
    v("Second", Second);
  }
};

}  // namespace GameLib
