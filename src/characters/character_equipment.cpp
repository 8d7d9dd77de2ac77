// What a Character wears and wields: equipment, ability slots, unique effects and the settings of "equip best".

#include <algorithm>

#include "characters/character.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/stat_database.h"
#include "combat/abilities/ability_database.h"
#include "combat/abilities/ability_info.h"
#include "combat/ids/ability_ids.h"
#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "engine/core/saturate.h"
#include "engine/core/utf8.h"
#include "items/equip_item_object.h"
#include "items/equip_type_info.h"
#include "items/item_database.h"

namespace qm {
namespace {

// Entries count from 0. Checking here turns a bad index into an Error before it can reach the
// fixed-size array.
int CheckedEquipEntry(int entry) {
  if (entry < 0 || entry >= Character::kEquipSlotCount) throw Error("a character has no equipment slot {}", entry);
  return entry;
}

// EquipSlot values begin at 1 for real slots and array entries at 0, so the slot with value 1 is
// entry 0. A slot with value 0 becomes -1 and throws.
int EquipEntryOf(EquipSlot slot) { return CheckedEquipEntry(static_cast<int>(slot) - 1); }

}  // namespace

// Unlike the two methods below, this leaves the stats as they were; a caller that needs them
// current must run UpdateStats itself.
void Character::ResetEquipment() { equippedEquipment.fill(nullptr); }

void Character::EquipEquipment(EquipPtr newEquip, int overrideSlot) {
  if (!newEquip) throw Error("'{}' was handed nothing to wear", characterName);
  // An override is an array entry, not an EquipSlot value: 2 means entry 2, while a piece whose
  // EquipSlot has the value 2 goes to entry 1. An override of 0 or less means the piece's own
  // slot. The slot has to be read here, before the move below empties newEquip.
  const int entry = overrideSlot > 0 ? CheckedEquipEntry(overrideSlot) : EquipEntryOf(newEquip->GetEquipSlot());
  // The pointer to whatever was worn here is overwritten and not returned, so a caller that wants
  // the old piece back must take hold of it first.
  equippedEquipment[entry] = std::move(newEquip);
  UpdateStats();
}

void Character::RemoveEquipment(int slotToRemoveEquipFrom) {
  // The parameter is an array entry counted from 0. Emptying an entry that is already empty does
  // no harm.
  equippedEquipment[CheckedEquipEntry(slotToRemoveEquipFrom)] = nullptr;
  UpdateStats();
}

const EquipPtr& Character::GetEquipInSlot(EquipSlot slot) const { return equippedEquipment[EquipEntryOf(slot)]; }

// Use this for a single change. To fill several slots, call SetAbilitySlot for each and
// UpdateStats once at the end, as ApplyStartingStuff does.
void Character::EquipAbility(const AbilityInfo& newAbility, int slot) {
  SetAbilitySlot(slot, newAbility.abilityID);
  UpdateStats();
}

// The list grows by whole rows of empty slots until the index exists, so a high slot is not an
// error and the gaps before it hold kEmptySlot. Stats are left to the caller.
void Character::SetAbilitySlot(int slot, std::string_view abilityID) {
  if (slot < 0) throw Error("a character has no ability slot {}", slot);
  std::string id(abilityID);  // the view may point into the list that is about to grow
  while (Count(equippedAbilityIDs) <= slot) AddMoreEquipSlots();
  equippedAbilityIDs[slot] = std::move(id);
}

void Character::AddMoreEquipSlots() {
  equippedAbilityIDs.insert(equippedAbilityIDs.end(), kAbilitySlotsPerRow, std::string(kEmptySlot));
}

bool Character::IsUnarmed() const {
  const EquipPtr& weapon = GetEquipInSlot(EquipSlot::Weapon);
  // Knuckles count as unarmed here, yet GetWeaponAbility still takes the ability from the knuckles
  // and not the punch.
  return !weapon || weapon->GetSubItemType() == SubItemType::Knuckle;
}

const AbilityInfo* Character::GetWeaponAbility() const {
  const EquipPtr& weapon = GetEquipInSlot(EquipSlot::Weapon);
  return weapon ? weapon->GetAbility() : &AbilityDatabase::Instance->GetAbility(AbilityId::kPunch);
}

Sprite Character::GetWeaponIcon() const {
  const EquipPtr& weapon = GetEquipInSlot(EquipSlot::Weapon);
  // Without a weapon GetWeaponAbility returns the punch from the database, so the pointer followed
  // here is not null.
  return weapon ? weapon->GetIcon() : GetWeaponAbility()->abilityIcon;
}

bool Character::IsWearingHeavyArmor() const {
  return std::ranges::any_of(equippedEquipment, [](const EquipPtr& piece) {
    return piece && piece->GetEquipArmorType() == ArmorType::HeavyArmor;
  });
}

bool Character::CanBlockPhysical() const {
  const EquipPtr& offhand = GetEquipInSlot(EquipSlot::Offhand);
  // An innate block of the race works with an empty offhand too, so a null offhand must not end
  // the check early.
  return (offhand && offhand->CanBlockPhysical()) || Race().innatePhysicalBlock;
}

bool Character::CanBlockMagical() const {
  const EquipPtr& offhand = GetEquipInSlot(EquipSlot::Offhand);
  return (offhand && offhand->CanBlockMagical()) || Race().innateMagicalBlock;
}

int Character::GetLetterCountFromAllEquipmentNames() const {
  int letters = 0;
  for (const EquipPtr& piece : equippedEquipment) {
    // Utf8::Length is used because a letter outside ASCII takes several bytes, which the size of
    // the string would count one by one.
    if (piece) letters += static_cast<int>(Utf8::Length(piece->GetName()));
  }
  return letters;
}

// Rebuilds the list from what is worn now. Two pieces with the same effect enter its id twice,
// which does not disturb HasUniqueLegendaryEffectEquipped.
void Character::UpdateUniqueLegendaryEffectsEquipped() {
  equippedUniqueLegendaryEffectIDs.clear();
  for (const EquipPtr& piece : equippedEquipment) {
    if (!piece || !piece->IsUniqueLegendary()) continue;
    for (const UniqueLegendaryEffect* effect : piece->GetUniqueLegendaryEffects()) {
      equippedUniqueLegendaryEffectIDs.push_back(effect->effectID);
    }
  }
}

bool Character::HasUniqueLegendaryEffectEquipped(std::string_view effectID) const {
  // Reads the list as it was last rebuilt, whereas GetUniqueLegendaryEffectAmount asks the worn
  // pieces directly. After a change of equipment the two can differ until
  // UpdateUniqueLegendaryEffectsEquipped has run.
  return Contains(equippedUniqueLegendaryEffectIDs, effectID);
}

// Amounts of the same effect add up across pieces: 0.5 on one and 0.25 on another give 0.75. The
// answer is 0 when no piece contributes.
float Character::GetUniqueLegendaryEffectAmount(std::string_view effectID) const {
  float amount = 0;
  for (const EquipPtr& piece : equippedEquipment) {
    if (piece) amount += piece->GetUniqueLegendaryEffectAmount(effectID);
  }
  return amount;
}

int Character::GetEPFromUniqueLegendaryEffects() const {
  int points = 0;
  for (const EquipPtr& piece : equippedEquipment) {
    // Signed overflow is undefined in C++, so a huge total stops at the limit of int.
    if (piece) points = SaturatingAdd(points, piece->GetUniqueLegendaryEffectEPTotal());
  }
  return points;
}

std::vector<std::string> Character::GetAllUniqueLegendaryEffectsAsStrings() const {
  std::vector<std::string> texts;
  for (const EquipPtr& piece : equippedEquipment) {
    if (!piece || !piece->IsUniqueLegendary()) continue;
    for (const UniqueLegendaryEffect* effect : piece->GetUniqueLegendaryEffects()) {
      // The text depends on the tier of the piece, so an effect worn twice gets a line for each
      // piece.
      texts.push_back(effect->GetDisplay(piece->tier));
    }
  }
  return texts;
}

void Character::ResetEquipBestStats() { wearBestStats.assign(kEquipSlotCount, std::string(StatId::kExpeditionPower)); }

void Character::ResetEquipBestEquipTypes() {
  std::vector<int> equippable;
  for (const EquipTypeInfo* type : ItemDatabase::Instance->equipTypeDatabaseList) {
    if (type->equippableOnCharacter) equippable.push_back(static_cast<int>(type->subItemType));
  }
  AddEquipBestEquipTypes(equippable);
}

const StatInfo* Character::GetEquipBestStat(int statNumber) const {
  const StatDatabase& stats = *StatDatabase::Instance;
  // A number past the last slot reads the first entry. A negative one, or a list that is too
  // short, makes at() throw.
  const StatInfo* stat = stats.GetStat(wearBestStats.at(statNumber >= kEquipSlotCount ? 0 : statNumber));
  // An id that the database does not know falls back to expedition power, so callers need not
  // handle an unknown stat.
  return stat ? stat : stats.expeditionPowerStatInfo;
}

bool Character::HasEquipTypeInEquipBestSettings(SubItemType subType) const {
  return Contains(wearBestEquipTypes, static_cast<int>(subType));
}

bool Character::HasEquipTypesInEquipBestSettings(const std::vector<int>& subTypes) const {
  // An empty list of types gives true, as all_of does for nothing to check.
  return std::ranges::all_of(subTypes, [this](int subType) { return Contains(wearBestEquipTypes, subType); });
}

void Character::AddEquipBestEquipTypes(const std::vector<int>& subTypes) {
  for (const int subType : subTypes) {
    // Keeps each type in the list once. It also makes passing wearBestEquipTypes itself harmless:
    // every type is found, so nothing is pushed while the loop walks the same vector.
    if (!Contains(wearBestEquipTypes, subType)) wearBestEquipTypes.push_back(subType);
  }
}

void Character::RemoveEquipBestEquipTypes(const std::vector<int>& subTypes) {
  std::vector<int> kept = wearBestEquipTypes;  // `subTypes` may be this very list
  for (const int subType : subTypes) {
    // Erasing one place is enough because AddEquipBestEquipTypes lets no type in twice. A type
    // that is not in the list is skipped.
    if (const int place = IndexOf(kept, subType); place >= 0) kept.erase(kept.begin() + place);
  }
  wearBestEquipTypes = std::move(kept);
}

}  // namespace qm
