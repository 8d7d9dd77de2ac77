#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/live_count.h"
#include "engine/core/sprite.h"
#include "guild/quests/quest_rank.h"
#include "items/item_fwd.h"
#include "items/item_types.h"
#include "save/xml_record.h"

namespace qm {

/// One item that somebody holds: the id of its definition and the little that is particular to it.
class ItemObject : public IXml, public LiveCount<ItemObject> {
 public:
  ItemObject() = default;
  explicit ItemObject(std::string_view id) : itemID(id) {}

  /// Makes the item, of the right class, that a saved element describes.
  static ItemPtr CreateFromXml(XmlElement element);
  static void ResetNextInternalItemID() { next_internal_item_id_ = 0; }

  /// This item as a piece of equipment, or null when it is a plain item.
  virtual const EquipItemObject* AsEquip() const { return nullptr; }

  /// The plain or equipment definition. Throws when the id is unknown.
  const ItemInfo& GetInfo() const;
  /// Null for a plain item.
  const EquipItemInfo* GetEquipItemInfo() const;

  ItemType GetItemType() const;
  SubItemType GetSubItemType() const;
  virtual int GetTier() const;
  std::string GetName() const;
  std::string GetDescription() const;
  const Sprite& GetIcon() const;
  bool CanStack() const;
  virtual int GetValue() const;

  void ToggleLockItem() { isLocked = !isLocked; }
  void LockItem() { isLocked = true; }
  void UnlockItem() { isLocked = false; }
  bool MeetsGuildRankRequirements() const;

  /// Negative when this item is sorted before `other`, positive when after.
  int CompareTo(const ItemObject& other) const;

  void LoadFromXml(XmlElement element) override;
  XmlElement SaveToXml(XmlElement parent) const override;

  std::string itemID;
  /// Locked items are passed over by selling and dismantling.
  bool isLocked = false;
  bool isNew = false;
  /// The guild rank needed to buy it; set on shop stock only.
  QuestRank rankRequired = QuestRank::E;
  /// Order of creation, the last key when sorting.
  uint64_t internalItemID = next_internal_item_id_++;

 private:
  inline static uint64_t next_internal_item_id_ = 0;
};

}  // namespace qm
