#pragma once
// Names one item by its id; the descriptor half of an item address pair.
#include <string>

namespace BagNs {

struct ItemDesc {
  std::string itemId;

  template <class V>
  void Visit(V& v) {
    v("itemId", itemId);
  }
};

}  // namespace BagNs
