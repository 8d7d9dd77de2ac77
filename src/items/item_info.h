#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sprite.h"
#include "items/item_types.h"

namespace qm {

class RecordReader;
struct DungeonInfo;

/// The definition of a plain item or material, and the part that equipment definitions share with them.
struct ItemInfo {
  static constexpr std::string_view kKind = "item";

  virtual ~ItemInfo() = default;
  void Read(RecordReader& in);

  virtual std::string GetName() const;
  std::string GetDescription() const;
  /// A heading and one line per dungeon; empty when the item names none.
  std::string GetDropLocationDescription() const;
  /// What the guild board adds to the drop chance of this kind of item.
  float GetSpecificTypeDropChance() const;

  std::string displayName;
  std::string itemID;
  Sprite itemIcon;
  ItemType itemType = ItemType::Material;
  SubItemType subItemType = SubItemType::NONE;
  int tier = 1;
  std::string description;
  float baseValueMultiplier = 1;
  bool canStack = true;
  std::vector<const DungeonInfo*> dropLocations;

 protected:
  /// Everything but the description, which equipment can do without.
  void ReadSharedFields(RecordReader& in);
};

}  // namespace qm
