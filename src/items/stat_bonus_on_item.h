#pragma once

#include <string>
#include <string_view>

#include "items/item_fwd.h"
#include "save/xml_record.h"

namespace qm {

struct StatInfo;

/// A bonus stat rolled onto a piece of equipment. Its amount follows the piece's tier and rarity.
class StatBonusOnItem : public IXml {
 public:
  static constexpr float kLowestRoll = 0.5f;
  static constexpr float kPerfectRoll = 1.5f;

  StatBonusOnItem() = default;
  StatBonusOnItem(std::string_view id, float roll) : statID(id), statRoll(roll) {}

  static float RandomRoll();

  /// Throws when the id is unknown.
  const StatInfo& GetStatInfo() const;
  float GetStatAmount(const EquipItemObject& equipObject) const;
  /// The worst and best amounts that a roll could give on that piece, as rich text.
  std::string GetStatRange(const EquipItemObject& equipObject) const;
  bool IsAPerfectRoll() const { return statRoll >= kPerfectRoll; }

  void LoadFromXml(XmlElement element) override;
  XmlElement SaveToXml(XmlElement parent) const override;

  std::string statID;
  float statRoll = 0;
};

/// The amount that `roll` of `stat` gives on a piece of that tier whose rarity has that multiplier.
float GetBonusStatAmount(const StatInfo& stat, int tier, float roll, float bonusMultiplier);

}  // namespace qm
