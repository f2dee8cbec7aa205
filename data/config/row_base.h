#pragma once
// What every table row shares: a type id that names its row type.
#include <cstdint>
#include <string_view>

#include "engine/core/math/wrap.h"

namespace cfg {

// h = h * 31 + c over the UTF-16 code units of the row type's short name, wrapping in 32 bits. Row type names are
// ASCII, so their chars are their code units.
constexpr std::int32_t TypeIdOf(std::string_view asciiName) {
  std::int32_t hash = 0;
  for (const char c : asciiName) hash = eng::WrapAdd(eng::WrapMul(hash, 31), static_cast<unsigned char>(c));
  return hash;
}

class RowBase {
 public:
  virtual ~RowBase() = default;
  virtual std::int32_t GetTypeId() const = 0;

 protected:
  RowBase() = default;
  RowBase(const RowBase&) = default;
  RowBase(RowBase&&) = default;
  RowBase& operator=(const RowBase&) = default;
  RowBase& operator=(RowBase&&) = default;
};

}  // namespace cfg
