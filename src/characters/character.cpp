/*
 * Settles who a character is: its race, its name in lists and sentences, its boss standing and its
 * card. The race is looked up by id through CharacterMaker and remembered, and Race adds the error
 * for callers that cannot do without one. A clone takes over build and equipment, but no life,
 * status effects or card.
 */
#include "characters/character.h"

#include "characters/character_maker.h"
#include "characters/ids/perk_ids.h"
#include "combat/cards/character_card.h"
#include "engine/core/error.h"

namespace qm {

Character::Character() : equippedPerkIDs(kPerkSlotCount, std::string(kEmptySlot)) {
  AddMoreEquipSlots();
  ResetEquipBestStats();
  ResetEquipBestEquipTypes();
}

bool Character::IsBoss() const {
  return isBoss || HasPerkEquipped(PerkId::kBoss1) || HasPerkEquipped(PerkId::kBoss2) ||
         HasPerkEquipped(PerkId::kBoss3);
}

const RaceInfo& Character::Race() const {
  const RaceInfo* race = FindRace();
  if (!race) throw Error("'{}' is of the unknown race '{}'", characterName, characterRaceID);
  return *race;
}

const RaceInfo* Character::FindRace() const {
  // The remembered race is checked against the id, so changing `characterRaceID` needs no reset.
  if (!race_ || race_->GetID() != characterRaceID) race_ = CharacterMaker::Instance->GetRace(characterRaceID);
  return race_;
}

std::string Character::GetNameAndPartyPosition() const {
  // Positions count from 0 but are shown from 1.
  return fmt::format("{} ({})", characterName, partyPosition + 1);
}

std::string Character::GetNameInSentenceAndPartyPosition() const {
  // Uses FindRace so that a monster of unknown race falls back to its own name instead of
  // throwing.
  const RaceInfo* kind = IsMonster() ? FindRace() : nullptr;
  return fmt::format("{} ({})", kind ? kind->GetNameInSentence() : characterName, partyPosition + 1);
}

void Character::SetCard(CharacterCard* newCard) { card = newCard; }

bool Character::IsOnPartyCard() const { return card ? !card->opponentCard : clonedFromPartyCard_; }

void Character::ApplyClone(const Character& other) {
  characterRaceID = other.characterRaceID;
  statAmounts = other.statAmounts;
  statAmountsWithEquipBonuses = other.statAmountsWithEquipBonuses;
  skillLevels = other.skillLevels;
  skillAscends = other.skillAscends;
  equippedAbilityIDs = other.equippedAbilityIDs;
  equippedEquipment = other.equippedEquipment;
  equippedPerkIDs = other.equippedPerkIDs;
  // Racial perks are stronger on a party card; without this, trying on the very same item would show a loss.
  clonedFromPartyCard_ = other.IsOnPartyCard();
}

}  // namespace qm
