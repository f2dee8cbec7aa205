#pragma once
// Maps item ids to the addresses of their assets.
#include <string>

#include "core/asset/asset_address_provider.h"
#include "data/bag/item_config.h"
#include "data/bag/item_desc.h"

namespace BagNs {

class ItemAddressProvider : public GameLib::AssetAddressProvider<ItemDesc, ItemConfig> {
 public:
  std::string GetId(const ItemDesc& desc) const override { return desc.itemId; }
  ItemDesc ConvertConfigToDesc(const ItemConfig& config) const override { return ItemDesc{config.itemId}; }
};

}  // namespace BagNs
