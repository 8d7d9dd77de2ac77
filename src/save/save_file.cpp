/*
 * Sets up, clears and keeps time for the one open game. A new game starts from a cleared state and
 * gains its hero, money, loadouts and first town levels in turn, while a loaded game is filled
 * from outside and then needs its members' stats and ids put in order. The game's state and the
 * player's options share one object, so clearing has to touch only the first. The time of saving
 * is kept as text, which has to parse again on loading.
 */
#include "save/save_file.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/ids/race_ids.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/date_time.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "guild/ids/location_ids.h"
#include "guild/town/town_manager.h"
#include "items/item_database.h"

namespace qm {
namespace {

constexpr int kStartingCurrency = 800;
// In seconds, a little over eleven and a half days.
constexpr double kLongestTimeAway = 999'999;

CharacterPtr MakeMainCharacter() {
  const CharacterMaker& maker = *CharacterMaker::Instance;
  const RaceInfo* race = maker.GetRace(RaceId::kWaykin);
  if (!race) throw Error("there is no race '{}'", RaceId::kWaykin);
  CharacterPtr hero = maker.CreateCharacter("Hero", *race, 1);
  hero->characterType = CharacterType::MainCharacter;
  hero->characterID = maker.AssignCharacterID();
  return hero;
}

}  // namespace

void SaveFile::OnFrame() { TotalPlayTime(Time::UnscaledDelta()); }

void SaveFile::Initialize() {
  CloseGame();
  characterRoster.push_back(MakeMainCharacter());
  inventory.ChangeCurrencyAmount(kStartingCurrency);
  // Has to precede `GiveStartingUtilities`, whose `at` throws when a loadout is missing.
  AddMissingLoadouts();
  GiveStartingUtilities();
  StampTimeSaved();
  TownManager::Instance->LevelUpLocation(LocationId::kTavern);
  TownManager::Instance->LevelUpLocation(LocationId::kAdventurerGuild);
}

// Assigns through the base class, so the options in the same object keep their values.
void SaveFile::CloseGame() { static_cast<GameState&>(*this) = GameState(); }

void SaveFile::UpdateAllCharacters() {
  const auto giveNewID = [](Character& member) {
    Log::Info("{:?} was {}", member.characterName, member.characterID);
    member.characterID = CharacterMaker::Instance->AssignCharacterID();
    Log::Info("{:?} now {}", member.characterName, member.characterID);
  };
  for (const CharacterPtr& member : characterRoster) member->UpdateStats();
  for (const CharacterPtr& member : characterRoster) {
    // A party keeps 0 for an empty place, so a member without a positive id could never join one.
    if (member->characterID < 1) giveNewID(*member);
    // Follows the check above, so that a member just renumbered is compared under the new id.
    if (const CharacterPtr second = CharacterMaker::Instance->GetCharacterThatSharesID(member->characterID)) {
      giveNewID(*second);
    }
  }
}

void SaveFile::InitializeCurrentPartyIndices() { currentPartyIndices = GameState().currentPartyIndices; }

void SaveFile::AddMissingLoadouts() {
  while (Count(partyLoadouts) < kPartyLoadoutCount) partyLoadouts.emplace_back(/*blankParty=*/partyLoadouts.empty());
  while (Count(utilityLoadouts) < kUtilityLoadoutCount) utilityLoadouts.emplace_back();
}

void SaveFile::GiveStartingUtilities() {
  utilityLoadouts.at(0).Fill(ItemDatabase::Instance->startingUtilities);
  utilityLoadouts.at(1).Fill(ItemDatabase::Instance->startingUtilities2);
}

CharacterPtr SaveFile::GetCharacterInRoster(int id) const {
  const auto found = std::ranges::find(characterRoster, id, &Character::characterID);
  // 0 stands for an empty party place, so it gives null whatever the roster holds.
  return id == 0 || found == characterRoster.end() ? nullptr : *found;
}

void SaveFile::SetHighestAbyssCheckpoint() {
  // On floor 12 with a record of 10 this stores 13; a later run on floor 5 leaves it there.
  highestAbyssFloor = std::max(highestAbyssFloor, SaturatingAdd(DungeonManager::Instance->currentDungeonFloor, 1));
}

void SaveFile::SetUIScale(int value) {
  // -2 stays -2 on a desktop but becomes 0 on mobile; 9 becomes 6 on both.
  uiScaleOption = std::clamp(value, Platform::Current().IsMobile() ? 0 : kLowestUIScale, kHighestUIScale);
}

void SaveFile::TotalPlayTime(float seconds) {
  totalPlayTimeSeconds += seconds;
  // A loop, since one step can span minutes: 59.5 plus 61 seconds gives two minutes and leaves
  // 0.5.
  while (totalPlayTimeSeconds >= 60) {
    totalPlayTimeSeconds -= 60;
    if (++totalPlayTimeMinutes < 60) continue;
    totalPlayTimeMinutes = 0;
    totalPlayTimeHours = SaturatingAdd(totalPlayTimeHours, 1);
  }
}

// A fixed culture keeps the text in one form whatever the device's language.
void SaveFile::StampTimeSaved() { timeSaved = WallClock::Now().ToGeneralText(Culture::EnglishUS()); }

void SaveFile::CalculateTimeSinceLastSave() {
  const std::optional<DateTime> saved = DateTime::Parse(timeSaved);
  if (!saved) throw Error("the time of the last save, '{}', is not a date", timeSaved);
  // Clamped before the cast, so the value fits an int. A save stamped later than the present clock
  // counts as 0 seconds.
  timeSinceLastSave = static_cast<int>(std::clamp(WallClock::Now().SecondsSince(*saved), 0.0, kLongestTimeAway));
}

// With offset 3 and count 2 the number is 3 or 4.
std::string SaveFile::GetRandomID(std::string_view baseID, int count, int offset) {
  return Concat(baseID, std::to_string(offset + Random::Range(0, count)));
}

}  // namespace qm
