#pragma once

#include <string_view>
#include <vector>

#include "characters/character_types.h"
#include "engine/core/ordered_table.h"
#include "frame/singleton.h"
#include "items/item_types.h"

namespace qm {

class CharacterCard;
struct AbilityInfo;

/// The registry of every ability that a slot or an item can hold (the gods keep their own), and the way in to
/// resolving one.
class AbilityDatabase : public Singleton<AbilityDatabase> {
 public:
  void InitializeAbilities();

  /// Throws for an unknown id.
  const AbilityInfo& GetAbility(std::string_view abilityID) const;
  /// Null for an unknown id, such as one from an old save.
  const AbilityInfo* FindAbility(std::string_view abilityID) const;

  /// Resolves one use against one target, to the end. The two cards may be the same. The bonus is a share of power.
  void UseAbility(const AbilityInfo& ability, float abilityPowerBonus, CharacterCard& attackingCharacterCard,
                  CharacterCard& defendingCharacterCard);
  /// Uses can set each other off without end, so each may set off only so many.
  bool IsChainSpent() const { return useDepth_ > 0 && nestedUsesLeft_ <= 0; }

  static float CalculateHitChance(const AbilityInfo& ability, const Character& attackingCharacter,
                                  const Character& defendingCharacter);
  static float CalculateHitChance(const AbilityInfo& ability, const Character& attackingCharacter,
                                  const Character& defendingCharacter, SubItemType attackerEquippedWeapon);
  static float GetHitChance(float accuracy, float agility);
  /// An attempt is dodged when this reaches the hit chance.
  static float GetDodgeRoll(const Character& dodgingCharacter);
  /// An attempt is critical when the critical chance reaches this.
  static float GetCritRoll(const Character& crittingCharacter);

  /// Gives an effect, strengthened by the giver's total of that stat, with the perks that ride on giving one.
  static void AddStatusEffect(Character& giver, Character& receiver, std::string_view statusEffectID,
                              std::string_view modifierStatID, int stacks, float chance);

  /// These two enter the gain in the run report and show it by the card. A monster gains nothing.
  static void GainSkillExp(std::string_view skillID, ExpGainAmountType amountType, const CharacterCard& characterCard,
                           int expAmountOverride = 0, int iterations = 1, float powerlevelingscale = 1,
                           bool updatestats = true);
  static void GainArmorExp(const CharacterCard& characterCard, int iterations = 1, float powerlevelingscale = 1,
                           bool updatestats = true);

  std::vector<const AbilityInfo*> abilityDatabaseList;

 private:
  OrderedTable<const AbilityInfo*> abilityDatabaseDictionary_;
  bool hasInitializedBefore_ = false;
  int useDepth_ = 0;
  int nestedUsesLeft_ = 0;
};

}  // namespace qm
