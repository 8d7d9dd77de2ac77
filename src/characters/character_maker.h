#pragma once

#include <string_view>
#include <vector>

#include "characters/character_types.h"
#include "characters/definitions/monster_info.h"
#include "characters/definitions/title_info.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/ref.h"
#include "engine/core/strings.h"
#include "frame/singleton.h"

namespace qm {

class CharacterCard;

/// The registry of races, monsters and titles, and the one place where characters are made and given roster ids.
class CharacterMaker : public Singleton<CharacterMaker> {
 public:
  /// The first so many customisation colours are those of natural fur and skin.
  static constexpr int kNaturalColorCount = 13;

  void Read(RecordReader& in);

  /// A player race or a monster, in any letter case; null when there is none.
  const RaceInfo* GetRace(std::string_view raceID) const;
  /// By its id in lower case; null when there is none.
  const MonsterInfo* GetMonsterRace(std::string_view monsterID) const;
  Color GetRandomColorFromDatabase() const;

  /// Its type is MainCharacter until the caller says otherwise, and it has no starting kit yet.
  CharacterPtr CreateCharacter(std::string_view characterName, const RaceInfo& race, int level) const;
  CharacterPtr CreateRandomCharacter(int level) const;
  /// A tavern's candidate: a random character whose overall level is exactly `level`. Its race's starting skills
  /// already make the first level, so only the levels above them are handed out.
  CharacterPtr CreateRandomCandidate(int level) const;
  /// With a `levelOverride` of 0 the monster keeps the level of its kind.
  CharacterPtr CreateMonster(const RaceInfo& race, int levelOverride = 0) const;
  /// An ordinary monster of the kind, to be read about. It is never an elite, even during a run.
  CharacterPtr CreateSampleMonster(const RaceInfo& race) const;

  int FindUnusedCharacterID() const;
  int AssignCharacterID() const;
  bool AnotherCharacterSharesID(int id) const { return GetCharacterThatSharesID(id) != nullptr; }
  /// The second member of the roster who holds the id, or null.
  CharacterPtr GetCharacterThatSharesID(int id) const;

  /// The rate at which a member earns survival experience beside the strongest of its party.
  float GetSurvivalEXPScale(const CharacterCard& card, const std::vector<Ref<CharacterCard>>& party) const;
  float GetSurvivalEXPScale(const CharacterCard& card, int highestlevel) const;
  float GetSurvivalEXPScale(int levelsBehind) const {
    return powerLevelingScale.Evaluate(static_cast<float>(levelsBehind));
  }

  std::vector<const TitleInfo*> characterStartingTitlesDatabase;
  std::vector<const RaceInfo*> characterRaceDatabase;
  std::vector<const MonsterInfo*> monsterRaceDatabase;
  std::vector<Color> customizationColorDatabase;
  int MaxLevel = 1'000'000;  ///< of an elite monster
  int MaxAscendency = 999'999'999;
  Curve powerLevelingScale;  ///< by the gap in levels to the strongest member

 protected:
  void OnWake() override;

 private:
  StringMap<const RaceInfo*> races_;
  StringMap<const MonsterInfo*> monsters_;
};

}  // namespace qm
