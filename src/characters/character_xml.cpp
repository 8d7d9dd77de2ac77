// A Character in the saved game. Stats are rebuilt on loading, and the state of a fight is not kept.

#include <algorithm>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/skill_database.h"
#include "characters/definitions/stat_database.h"
#include "combat/abilities/ability_database.h"
#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "items/equip_slots_xml.h"
#include "save/xml_helper.h"

namespace qm {
namespace {

// Ties an attribute name to a member, so that SaveToXml and LoadStatistics walk one table and
// cannot disagree on a name. A new tally needs just one more row here.
struct SavedTally {
  const char* name;
  std::int64_t LifetimeStatistics::*field;
};

// These names are part of the save format: a renamed one no longer matches the attribute in saves
// already written. The C++ members can be renamed freely.
constexpr SavedTally kSavedTallies[] = {
    {"totaldungeontime", &Character::totalDungeonTime},
    {"totalkills", &Character::totalKills},
    {"totaldeaths", &Character::totalDeaths},
    {"totaldamagedealt", &Character::totalDamageDealt},
    {"highestdamagedealt", &Character::highestDamageDealt},
    {"totaldamagetaken", &Character::totalDamageTaken},
    {"highestdamagetaken", &Character::highestDamageTaken},
    {"totalcrits", &Character::totalCrits},
    {"highestcrit", &Character::highestCrit},
    {"totalhealing", &Character::totalHealing},
    {"highestheal", &Character::highestHeal},
    {"totalblocks", &Character::totalBlocks},
    {"totaldodges", &Character::totalDodges},
    {"totalmisses", &Character::totalMisses},
    {"totalstatusesgained", &Character::totalStatusesGained},
    {"totalskilllevelups", &Character::totalSkillLevelUps},
    {"totalskillexp", &Character::totalSkillExp},
};

// The three attributes that hold one colour. There is none for alpha, which LoadFace sets to 1.
struct SavedFaceColor {
  const char* red;
  const char* green;
  const char* blue;
  Color Character::*field;
};

constexpr SavedFaceColor kSavedFaceColors[] = {
    {"facecolorar", "facecolorag", "facecolorab", &Character::faceColorA},
    {"facecolorbr", "facecolorbg", "facecolorbb", &Character::faceColorB},
    {"facecolorcr", "facecolorcg", "facecolorcb", &Character::faceColorC},
};

// Pairs each stat's id with its amount, in the order of the stat database. Keying by id keeps the
// saved names independent of a stat's position. The ids are views into the stat definitions, which
// must outlive the entries. LoadFromXml does not read these amounts back but ends in UpdateStats.
std::vector<std::pair<std::string_view, float>> StatEntries(const StatTable& table) {
  std::vector<std::pair<std::string_view, float>> entries;
  for (const StatInfo* stat : StatDatabase::Instance->statDatabaseList)
    entries.emplace_back(stat->statID, table.Get(*stat));
  return entries;
}

// What to do with a saved skill id that the database does not know. Skip drops the entry, while
// Fail hands it to the table like any other and leaves the matter to SkillTable::Set.
enum class UnknownSkill { Skip, Fail };

// Reads into a temporary table keyed by id, then copies it across entry by entry, since a
// SkillTable takes only skills that are defined. The table is cleared first, so a skill that the
// save does not mention keeps nothing from before the load.
void LoadSkillTable(XmlElement element, SkillTable& table, const char* name, UnknownSkill onUnknown) {
  OrderedTable<int> saved;
  XmlHelper::LoadStringIntDictionary(element, saved, name);
  table.Clear();
  for (const auto& [skillID, value] : saved) {
    // Under Fail the lookup is never made. Under Skip, a save that lists two known skills and one
    // unknown fills two entries and raises no error.
    if (onUnknown == UnknownSkill::Fail || SkillDatabase::Instance->FindSkill(skillID)) table.Set(skillID, value);
  }
}

CharacterType LoadCharacterType(XmlElement element) {
  const auto type = static_cast<CharacterType>(XmlHelper::LoadIntAttribute(element, "charactertype"));
  // The test relies on the enumerators running from 0 to 2 without a gap: -1 and 3 both throw. A
  // type added after Monster must also become the upper bound here.
  if (type < CharacterType::MainCharacter || type > CharacterType::Monster) {
    throw Error("there is no character type {}", static_cast<int>(type));
  }
  return type;
}

// Restores the tallies that SaveToXml wrote. Each goes through ClampLongData, so a number edited
// or damaged in the save is held to the same limits as the rest.
void LoadStatistics(XmlElement element, LifetimeStatistics& statistics) {
  for (const SavedTally& tally : kSavedTallies) {
    statistics.*tally.field = Character::ClampLongData(XmlHelper::LoadLongAttribute(element, tally.name));
  }
  XmlHelper::LoadStringLongDictionary(element, statistics.totalAbilityUses, "totalabilityuses");
  // The loop binds by reference because it writes the clamped count back into the table; a copy
  // would leave the loaded value in place.
  for (auto& [abilityID, uses] : statistics.totalAbilityUses) uses = Character::ClampLongData(uses);
  XmlHelper::LoadFloatList(element, statistics.dpsList, "dpslist");
}

void LoadFace(XmlElement element, Character& character) {
  character.characterFaceNumber = XmlHelper::LoadIntAttribute(element, "characterfacenumber");
  character.customFaceID = XmlHelper::LoadStringAttribute(element, "customfaceid");
  for (const SavedFaceColor& color : kSavedFaceColors) {
    // The member pointer is taken from the row first and then applied to the character, so this
    // assigns faceColorA, faceColorB and faceColorC in turn. The final 1 is the alpha.
    character.*color.field = {XmlHelper::LoadFloatAttribute(element, color.red),
                              XmlHelper::LoadFloatAttribute(element, color.green),
                              XmlHelper::LoadFloatAttribute(element, color.blue), 1};
  }
}

void SaveFace(XmlElement element, const Character& character) {
  XmlHelper::AddNewAttribute(element, character.characterFaceNumber, "characterfacenumber");
  XmlHelper::AddNewAttribute(element, character.customFaceID, "customfaceid");
  for (const SavedFaceColor& color : kSavedFaceColors) {
    // The parentheses are needed: without them the compiler would look for r in the member pointer
    // and not in the colour.
    XmlHelper::AddNewAttribute(element, (character.*color.field).r, color.red);
    XmlHelper::AddNewAttribute(element, (character.*color.field).g, color.green);
    XmlHelper::AddNewAttribute(element, (character.*color.field).b, color.blue);
  }
}

}  // namespace

// Adds a "character" node under the parent and returns it. Every name written here must match the
// one LoadFromXml reads.
XmlElement Character::SaveToXml(XmlElement parent) const {
  XmlElement element = parent.append_child("character");
  XmlHelper::AddNewAttribute(element, characterName, "charactername");
  XmlHelper::AddNewAttribute(element, characterID, "characterid");
  XmlHelper::AddNewAttribute(element, characterNotes, "notes");
  XmlHelper::AddNewAttribute(element, characterRaceID, "racename");
  // Saved as its number, so the values of CharacterType must not be reassigned: a Monster is
  // stored as 2 and is read back as whatever 2 then means.
  XmlHelper::AddNewAttribute(element, static_cast<int>(characterType), "charactertype");
  for (const SavedTally& tally : kSavedTallies) XmlHelper::AddNewAttribute(element, this->*tally.field, tally.name);
  SaveFace(element, *this);

  XmlHelper::SaveDictionaryToXml(element, StatEntries(statAmounts), "statamounts");
  XmlHelper::SaveDictionaryToXml(element, skillLevels.Entries(), "skilllevels");
  XmlHelper::SaveDictionaryToXml(element, skillExps.Entries(), "skillexps");
  XmlHelper::SaveDictionaryToXml(element, skillAscends.Entries(), "skillascends");
  XmlHelper::AddBuiltInList(element, skillLocks, "skilllocks");
  XmlHelper::AddBuiltInList(element, equippedAbilityIDs, "equippedabilityids");
  XmlHelper::AddBuiltInList(element, equippedPerkIDs, "equippedperkids");
  XmlHelper::AddBuiltInList(element, wearBestStats, "wearbeststats");
  XmlHelper::AddBuiltInList(element, wearBestEquipTypes, "wearbestequiptypes");
  XmlHelper::SaveDictionaryToXml(element, totalAbilityUses, "totalabilityuses");
  XmlHelper::AddBuiltInList(element, dpsList, "dpslist");
  SaveEquipment(element);
  return element;
}

// A null element leaves the character untouched, while a node of another name is an error. Fields
// are assigned as they are read, so an error thrown later, by the type or the id checks, leaves
// the character partly loaded.
void Character::LoadFromXml(XmlElement element) {
  if (!element) return;
  if (!XmlHelper::NameEquals(element, "character")) throw Error("Node is not a character node.");

  characterName = XmlHelper::LoadStringAttribute(element, "charactername");
  characterID = XmlHelper::LoadIntAttribute(element, "characterid");
  characterNotes = XmlHelper::LoadStringAttribute(element, "notes");
  characterRaceID = XmlHelper::LoadStringAttribute(element, "racename");
  characterType = LoadCharacterType(element);
  LoadSkillTable(element, skillLevels, "skilllevels", UnknownSkill::Skip);
  LoadSkillTable(element, skillExps, "skillexps", UnknownSkill::Skip);
  // Unlike levels and experience, ascensions are not filtered, so an unknown skill is not silently
  // dropped here.
  LoadSkillTable(element, skillAscends, "skillascends", UnknownSkill::Fail);
  XmlHelper::LoadStringList(element, skillLocks, "skilllocks");
  XmlHelper::LoadStringList(element, equippedAbilityIDs, "equippedabilityids");
  XmlHelper::LoadStringList(element, equippedPerkIDs, "equippedperkids");
  XmlHelper::LoadStringList(element, wearBestStats, "wearbeststats");
  XmlHelper::LoadIntList(element, wearBestEquipTypes, "wearbestequiptypes");
  LoadStatistics(element, *this);
  LoadEquipment(element);
  LoadFace(element, *this);

  // The order matters. Repair brings lists and numbers into shape, the check then refuses ids that
  // no definition backs, and UpdateStats comes last, when the fields it may draw on are settled.
  RepairLoadedFields();
  CheckLoadedIDs();
  UpdateStats();
}

// The node and index names given here must stay the same as those in LoadEquipment.
void Character::SaveEquipment(XmlElement parent) const {
  SaveEquipSlots(parent, equippedEquipment, "equipment", "equipindex");
}

void Character::LoadEquipment(XmlElement parent) {
  LoadEquipSlots(parent, equippedEquipment, "equipment", "equipindex");
}

void Character::RepairLoadedFields() {
  CheckAndLimitSkillLevels();
  // This both pads and cuts: missing slots are filled with "none", and perks beyond kPerkSlotCount
  // are dropped.
  equippedPerkIDs.resize(kPerkSlotCount, std::string(kEmptySlot));
  // A list that is too short is reset as a whole, not padded, so the choices it held are lost. A
  // longer one is left alone.
  if (Count(wearBestStats) < kEquipSlotCount) ResetEquipBestStats();
  if (wearBestEquipTypes.empty()) ResetEquipBestEquipTypes();
  // Valid faces are 0 to 5, as kFaceCount is 6: a saved 5 stays, while 6 or -1 becomes 0.
  if (characterFaceNumber < 0 || characterFaceNumber >= RaceInfo::kFaceCount) characterFaceNumber = 0;
}

// Throws on the first id that has no definition. Monsters and other characters take their races
// from different places, so the lookup depends on the kind of character. Empty slots are passed
// over, because "none" marks a free slot and is not looked up.
void Character::CheckLoadedIDs() const {
  if (IsMonster() ? !CharacterMaker::Instance->GetMonsterRace(characterRaceID) : !FindRace()) {
    throw Error("'{}' cannot be of the race '{}'", characterName, characterRaceID);
  }
  for (const std::string& id : equippedPerkIDs) {
    if (id != kEmptySlot && !SkillDatabase::Instance->FindPerk(id)) {
      throw Error("'{}' has the unknown perk '{}'", characterName, id);
    }
  }
  for (const std::string& id : equippedAbilityIDs) {
    if (id != kEmptySlot && !AbilityDatabase::Instance->FindAbility(id)) {
      throw Error("'{}' has the unknown ability '{}'", characterName, id);
    }
  }
}

}  // namespace qm
