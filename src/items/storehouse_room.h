#pragma once

namespace qm {

class Inventory;
class ItemObject;

/// The room that the storehouse has for what a party brings home, as a save holds it: no more records in all than
/// `DocumentLimits::kMostStoredItems`. Materials fold into their counts, and always fit.
class StorehouseRoom {
 public:
  StorehouseRoom() = default;
  explicit StorehouseRoom(const Inventory& storehouse);

  /// Whether the item may go in; if it may, it takes its room.
  bool Take(const ItemObject& item);

 private:
  int left_ = 0;
};

}  // namespace qm
