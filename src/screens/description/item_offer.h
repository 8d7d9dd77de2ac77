#pragma once

/// What a screen tells the description panel and the tooltips about an item besides the item itself.

#include <functional>
#include <utility>
#include <vector>

namespace qm {

struct ItemInfo;

/// What dismantling an item costs, and each material that it may give with its chance.
struct DismantleQuote {
  int cost = 0;
  std::vector<std::pair<const ItemInfo*, float>> gains;
};

/// What can be done with the item that a cell or slot opened the panel on. The calls are bound to the item and not to
/// the cell, which may show something else by the time they come. Any may be left empty.
struct ItemOffer {
  /// The size of the stack.
  int quantity = 0;
  bool showEPChange = false;
  DismantleQuote dismantling = {};
  /// Sells, buys, equips, unequips or dismantles so many; 0 is the whole stack.
  std::function<void(int)> act = nullptr;
  std::function<void()> buyAndEquip = nullptr;
  std::function<void()> toggleLock = nullptr;
  /// The panel closes, and does nothing, once this is false.
  std::function<bool()> isStillThere = nullptr;
};

}  // namespace qm
