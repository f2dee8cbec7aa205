#pragma once
// The text of a data file (JSON, XML, plain text), as loaded by the asset loader or from built-in resources.
#include <string>

#include "engine/core/object.h"

namespace eng {

class TextAsset final : public Object {
 public:
  TextAsset(std::string name, std::string text) : text_(std::move(text)) { SetName(std::move(name)); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace eng
