/*
 * Loads the races, monsters and titles from the definitions and builds characters from them.
 * OnWake has to run first, since it fills the lists and maps that lookups and random picks read. A
 * character is given its name and race, then SetUpCharacter gives it its starting skills; recruits
 * may get random skill levels on top, after which their stats are computed again. Roster ids are
 * worked out from the save file at each call and not reserved, and survival experience is scaled
 * by the gap in levels to the strongest member.
 */
#include "characters/character_maker.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "characters/character.h"
#include "characters/definitions/skill_database.h"
#include "combat/cards/character_card.h"
#include "engine/core/log.h"
#include "engine/data/definitions.h"
#include "frame/extensions.h"
#include "save/save_file.h"

namespace qm {
namespace {

constexpr int kSkillLevelsPerRecruitLevel = 10;
constexpr int kFocusSkillCount = 8;
constexpr float kFocusChance = 0.5f;

// Adds up how many levels the skills can still take. A skill above its maximum counts as 0 and
// does not eat the room of others: with a maximum of 100, levels of 90 and 105 leave 10, not 5.
// The sum is 64-bit because many large gaps could overflow an int.
std::int64_t RoomForLevels(const SkillTable& levels, const std::vector<const SkillInfo*>& skills) {
  std::int64_t room = 0;
  for (const SkillInfo* skill : skills) room += std::max(0, skill->maxLevel - levels.Get(*skill));
  return room;
}

/// Half of the levels go to a few skills, so that a recruit has strengths of its own.
void HandOutLevels(SkillTable& levels, std::int64_t count) {
  const std::vector<const SkillInfo*>& pool = SkillDatabase::Instance->trainableSkills;
  std::array<const SkillInfo*, kFocusSkillCount> focus;
  // The picks are independent, so a skill can be drawn twice and then gets a larger share. The
  // pool must not be empty.
  for (const SkillInfo*& skill : focus) skill = Extensions::GetRandomItem(pool);

  // The count is cut to the room that is left. Without that, the loop would spin for ever once
  // every skill is full, because a full skill does not lower `left`.
  for (std::int64_t left = std::min(count, RoomForLevels(levels, pool)); left > 0;) {
    const SkillInfo* skill = Extensions::GetRandomItem(pool);
    if (Helper::RollChance(kFocusChance)) skill = Extensions::GetRandomItem(focus);
    // Landing on a full skill costs a roll but no level, so once the focus skills are full the
    // remaining levels flow to the rest of the pool.
    if (levels.Get(*skill) >= skill->maxLevel) continue;
    levels.Set(*skill, levels.Get(*skill) + 1);
    --left;
  }
}

// The race id must be set before SetUpCharacter runs, which reads the race's skill increases.
CharacterPtr MakeOfRace(std::string_view name, const RaceInfo& race) {
  auto character = std::make_shared<Character>();
  character->characterName = name;
  character->characterRaceID = race.GetID();
  return character;
}

}  // namespace

void CharacterMaker::OnWake() {
  Singleton::OnWake();
  // An object that did not become the instance stops here and loads nothing.
  if (!IsInstance()) return;
  const Definitions& definitions = Definitions::Current();
  definitions.ReadSettings("CharacterMaker", *this);
  characterStartingTitlesDatabase = definitions.All<TitleInfo>();
  characterRaceDatabase = definitions.All<RaceInfo>();
  monsterRaceDatabase = definitions.All<MonsterInfo>();
  // Player races go in first, and emplace does not replace an existing key, so a monster with the
  // same id would not displace a race in races_.
  for (const RaceInfo* race : characterRaceDatabase) races_.emplace(race->GetID(), race);
  for (const MonsterInfo* monster : monsterRaceDatabase) {
    races_.emplace(monster->GetID(), monster);
    monsters_.emplace(monster->GetID(), monster);
  }
}

void CharacterMaker::Read(RecordReader& in) {
  in.Field("customizationColorDatabase", customizationColorDatabase);
  in.Field("MaxLevel", MaxLevel);
  in.Field("MaxAscendency", MaxAscendency);
  in.Field("powerLevelingScale", powerLevelingScale);
}

const RaceInfo* CharacterMaker::GetRace(std::string_view raceID) const {
  const auto found = races_.find(Lowercased(raceID));
  return found == races_.end() ? nullptr : found->second;
}

const MonsterInfo* CharacterMaker::GetMonsterRace(std::string_view monsterID) const {
  const auto found = monsters_.find(monsterID);
  return found == monsters_.end() ? nullptr : found->second;
}

Color CharacterMaker::GetRandomColorFromDatabase() const {
  return Extensions::GetRandomItem(customizationColorDatabase);
}

CharacterPtr CharacterMaker::CreateCharacter(std::string_view characterName, const RaceInfo& race, int level) const {
  CharacterPtr character = MakeOfRace(characterName, race);
  character->SetUpCharacter();
  // Level 5 hands out 50 skill levels on top of the starting skills; level 1 or less hands out
  // none. The product is 64-bit so that a very high level cannot overflow it.
  if (level > 1) HandOutLevels(character->skillLevels, std::int64_t{level} * kSkillLevelsPerRecruitLevel);
  character->UpdateStats();
  return character;
}

CharacterPtr CharacterMaker::CreateRandomCharacter(int level) const {
  const RaceInfo& race = *Extensions::GetRandomItem(characterRaceDatabase);
  return CreateCharacter(race.GetRandomName(), race, level);
}

CharacterPtr CharacterMaker::CreateRandomCandidate(int level) const {
  CharacterPtr candidate = CreateRandomCharacter(1);
  // The gap is measured after the race's skills are in place. Wanting level 5 from a candidate who
  // starts at 1 leaves 4 missing, or 40 skill levels. One who is already there is returned
  // unchanged.
  const int missing = level - candidate->GetOverallLevel();
  if (missing > 0) {
    HandOutLevels(candidate->skillLevels, std::int64_t{missing} * kSkillLevelsPerRecruitLevel);
    candidate->UpdateStats();
  }
  return candidate;
}

CharacterPtr CharacterMaker::CreateMonster(const RaceInfo& race, int levelOverride) const {
  CharacterPtr monster = MakeOfRace(race.GetName(), race);
  // Must come before SetUpCharacter, which would otherwise treat it as a main character: skills
  // starting from 1, no roll for elite and no starting kit.
  monster->characterType = CharacterType::Monster;
  monster->SetUpCharacter(levelOverride);
  return monster;
}

CharacterPtr CharacterMaker::CreateSampleMonster(const RaceInfo& race) const {
  CharacterPtr sample = MakeOfRace(race.GetName(), race);
  sample->characterType = CharacterType::Monster;
  // Set before SetUpCharacter, because this flag is what holds back the roll for elite.
  sample->isEPClone = true;
  sample->SetUpCharacter();
  return sample;
}

int CharacterMaker::FindUnusedCharacterID() const {
  const std::vector<CharacterPtr>& roster = SaveFile::Instance->characterRoster;
  // Finds the lowest free id from 1 upwards, filling gaps: with 1, 2 and 4 taken the answer is 3.
  int id = 1;
  while (std::ranges::find(roster, id, &Character::characterID) != roster.end()) ++id;
  return id;
}

// The id is not stored anywhere. Calling this twice before the first character joins the roster
// gives the same id twice.
int CharacterMaker::AssignCharacterID() const {
  const int id = FindUnusedCharacterID();
  Log::Info("ID CREATED: {}", id);
  return id;
}

CharacterPtr CharacterMaker::GetCharacterThatSharesID(int id) const {
  int holders = 0;
  for (const CharacterPtr& member : SaveFile::Instance->characterRoster) {
    // The counter goes up just for a matching id, so with ids 7, 3, 7 a search for 7 returns the
    // third member.
    if (member->characterID == id && ++holders == 2) return member;
  }
  return nullptr;
}

float CharacterMaker::GetSurvivalEXPScale(const CharacterCard& card,
                                          const std::vector<Ref<CharacterCard>>& party) const {
  // Starting at 1 gives a party of empty cards a usable level.
  int highest = 1;
  for (const Ref<CharacterCard>& member : party) {
    if (member && member->characterOnCard) highest = std::max(highest, member->characterOnCard->GetOverallLevel());
  }
  return GetSurvivalEXPScale(card, highest);
}

float CharacterMaker::GetSurvivalEXPScale(const CharacterCard& card, int highestlevel) const {
  if (!card.characterOnCard) throw Error("an empty card earns no experience");
  // With the strongest at 30 and this member at 12 the curve is read at 18. The gap is negative if
  // the card is above the level passed in.
  return powerLevelingScale.Evaluate(static_cast<float>(highestlevel - card.characterOnCard->GetOverallLevel()));
}

}  // namespace qm
