/*
 * Writes a row of equipment slots to XML and reads it back. Each element carries its slot number
 * and an empty flag, and loading relies on these two, not on the element's name or position.
 */
#include "items/equip_slots_xml.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "items/equip_item_object.h"
#include "save/xml_helper.h"

namespace qm {

void SaveEquipSlots(XmlElement parent, std::span<const EquipPtr> slots, const char* name, const char* indexName) {
  XmlElement list = parent.append_child(name);
  for (int index = 0; index < Count(slots); ++index) {
    const EquipPtr& piece = slots[index];
    XmlElement element = piece ? piece->SaveToXml(list) : list.append_child("null");
    XmlHelper::AddNewAttribute(element, piece == nullptr, "isnull");
    XmlHelper::AddNewAttribute(element, index, indexName);
  }
}

void LoadEquipSlots(XmlElement parent, std::span<EquipPtr> slots, const char* name, const char* indexName,
                    BadSlotIndex onBadIndex) {
  const XmlElement list = parent.child(name);
  if (!list) return;
  // Clears every slot first, so one without an element ends up empty instead of keeping its old
  // piece.
  std::ranges::fill(slots, nullptr);
  for (XmlElement element : XmlHelper::ChildElements(list)) {
    const int index = XmlHelper::LoadIntAttribute(element, indexName);
    if (!HasIndex(slots, index)) {
      if (onBadIndex == BadSlotIndex::Skip) continue;
      throw Error("'{}' has no place {}", name, index);
    }
    // When two elements share a number, the later one replaces the earlier.
    slots[index] = XmlHelper::LoadBoolAttribute(element, "isnull") ? nullptr : std::make_shared<EquipItemObject>();
    if (slots[index]) slots[index]->LoadFromXml(element);
  }
}

}  // namespace qm
