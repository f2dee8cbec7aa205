#pragma once
// Raised by the collections when a key or value that must be present is missing.
#include <stdexcept>

namespace GameLib {

class KeyNotFoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

}  // namespace GameLib
