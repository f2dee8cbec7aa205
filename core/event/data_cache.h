#pragma once
// The answer holder of a request that goes through a raise, and the shape of the providers that fill it.
#include <functional>

namespace EventManageNs {

template <class T>
struct DataCache {
  T data{};
};

// The request's parameters first, then the value the provider may write.
template <class T, class... TP>
using RequestDelegate = std::function<void(TP..., T&)>;

}  // namespace EventManageNs
