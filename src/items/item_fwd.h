/*
 * Lets headers name items and their shared pointers without the full definitions.
 */
#pragma once

#include <memory>

namespace qm {

struct ItemInfo;
struct EquipItemInfo;
class ItemObject;
class EquipItemObject;

using ItemPtr = std::shared_ptr<ItemObject>;
using EquipPtr = std::shared_ptr<EquipItemObject>;

}  // namespace qm
