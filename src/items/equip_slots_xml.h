#pragma once

#include <span>

#include "items/item_fwd.h"
#include "save/xml_record.h"

namespace qm {

/// Appends the child `name` with one element per slot, filled or empty, each numbered by the attribute `indexName`.
/// Worn equipment and utility packs are both saved like this.
void SaveEquipSlots(XmlElement parent, std::span<const EquipPtr> slots, const char* name, const char* indexName);

enum class BadSlotIndex { Skip, Fail };

/// Reads what `SaveEquipSlots` wrote. The slots stay as they are when the child is missing.
void LoadEquipSlots(XmlElement parent, std::span<EquipPtr> slots, const char* name, const char* indexName,
                    BadSlotIndex onBadIndex = BadSlotIndex::Fail);

}  // namespace qm
