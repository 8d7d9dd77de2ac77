#pragma once

#include <string>

#include "items/item_prices.h"

namespace qm {

class Character;
class EquipItemObject;
class ItemObject;
struct AbilityInfo;
struct GodAbilityInfo;
struct GodInfo;
struct LocationInfo;
struct PerkInfo;
struct RaceInfo;
struct SkillInfo;
struct StatInfo;

/// The rich texts that describe things. The description panel and the tooltips share them, so both always say the same.
struct DescriptionTexts {
  static std::string GetEquipDescription(const EquipItemObject& equip, InventoryMode mode);
  /// Such as "Axe, Weapon".
  static std::string GetEquipKind(const EquipItemObject& equip);
  /// The description's lines without its price, all transparent but the rolled bonus `bonus` (counted from 0), or
  /// every rolled bonus with `allBonuses`, which show in the label's own colour: laid over the description, it lights
  /// only what an upgrade changed.
  static std::string GetEquipDescriptionBonus(const EquipItemObject& equip, int bonus, bool allBonuses);
  /// The same layout, with question marks for all that a gamble hides.
  static std::string GetGambleEquipDescription(const EquipItemObject& equip);
  static std::string GetAbilityDescription(const AbilityInfo& ability, const Character& character);
  /// With the skill level it needs, when `learner` is given.
  static std::string GetPerkDescription(const PerkInfo& perk, const Character* learner);
  static std::string GetSkillDescription(const SkillInfo& skill);
  /// Its name, what it is, and the life it gains with each level.
  static std::string GetRaceDescription(const RaceInfo& race);
  static std::string GetStatDescription(const StatInfo& stat);
  static std::string GetGodDescription(const GodInfo& god);
  static std::string GetGodAbilityDescription(const GodAbilityInfo& ability);
  static std::string GetAscendancyDescription(const Character& character);
  static std::string GetLocationUpgradeDescription(const LocationInfo& location);
  /// Experience rate, monster strength, currency rate, drop rate and guild points.
  static std::string GetWorldSettingsDescription(float worldsetting1, float worldsetting2, float worldsetting3,
                                                 float worldsetting4, float worldsetting5);
  /// The last line of an item's description: what selling it pays, what buying it costs, or what it is worth, with
  /// words that say which.
  static std::string GetPriceLine(PriceKind kind, int64_t amount);
  /// The price line of one item in that mode: the figure that its grid cell shows too.
  static std::string GetPriceLine(const ItemObject& item, InventoryMode mode);
  /// A description's name, above the rest.
  static std::string GetHeading(std::string_view name);
};

}  // namespace qm
