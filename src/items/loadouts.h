#pragma once

#include <array>
#include <span>

#include "items/item_fwd.h"
#include "save/xml_record.h"

namespace qm {

/// A party that the player has put together.
class PartyLoadout : public IXml {
 public:
  static constexpr int kSize = 3;

  explicit PartyLoadout(bool blankParty = false) { Setup(blankParty); }

  /// Nobody, or the main character alone.
  void Setup(bool blankParty) { characterIDs = {blankParty ? 0 : 1, 0, 0}; }
  void RemoveIDFromParty(int idToRemove);

  void LoadFromXml(XmlElement element) override;
  XmlElement SaveToXml(XmlElement parent) const override;

  /// Roster ids; 0 is an empty place.
  std::array<int, kSize> characterIDs;
};

/// A pack of utility items to take on a run.
class UtilityLoadout : public IXml {
 public:
  static constexpr int kSize = 5;

  void Setup() { utilityItems = {}; }
  /// Puts a plain piece of each definition in the place of the same number.
  void Fill(std::span<const EquipItemInfo* const> definitions);

  void LoadFromXml(XmlElement element) override;
  XmlElement SaveToXml(XmlElement parent) const override;

  /// Null is an empty place.
  std::array<EquipPtr, kSize> utilityItems;
};

}  // namespace qm
