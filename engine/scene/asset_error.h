#pragma once
// The error every asset parser and loader throws: the message names the file and the problem.
#include <stdexcept>

namespace eng {

class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace eng
