#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "characters/definitions/starting_kit.h"
#include "engine/core/sprite.h"

namespace qm {

struct PerkInfo;

/// One face of a race. The three layers are tinted with the character's face colours.
struct RaceFaceInfo {
  Sprite faceSprite;
  Sprite layerSpriteA;
  Sprite layerSpriteB;
  Sprite layerSpriteC;
};

/// The definition of a people of Ostvale, and the base of every kind of monster: how its members start out and grow.
struct RaceInfo : StartingKit {
  static constexpr std::string_view kKind = "race";
  static constexpr int kFaceCount = 6;
  static constexpr int kRandomNameCount = 50;

  void Read(RecordReader& in);

  /// The id in lower case, as characters and defeat counts store it.
  const std::string& GetID() const { return loweredID_; }
  std::string GetName() const;
  /// A monster kind's name as a sentence holds it, which in English and Portuguese may bring the article in lower case
  /// ("Defeat the Cheese Baron").
  std::string GetNameInSentence() const;
  std::string GetDescription() const;
  /// The life and barrier a member of this race gains with each level, as the race's summary shows them.
  std::string DescribeGainsPerLevel() const;
  float GetExpRateBonus(std::string_view skillID) const;
  int GetStartingSkillLevelOfSkill(std::string_view skillID) const;
  int GetStartingSkillLevelOfSkill(const SkillInfo& skill) const;

  /// A name for a member of a player race; empty for any other.
  std::string GetRandomName() const;
  /// In characters; 0 for a race that draws no names.
  std::size_t GetLongestRandomName() const;
  /// The text key of one of the race's names, from 1 to `kRandomNameCount`.
  std::string RandomNameKey(int number) const;

  std::string raceID;  ///< as authored; text keys are built from it
  Sprite raceIcon;
  std::vector<RaceFaceInfo> faceIcons;  ///< authored as `faces`, the folder that holds their pictures
  int maximumLifePerLevel = 0;
  int maximumBarrierPerLevel = 0;
  bool innatePhysicalBlock = false;
  bool innateMagicalBlock = false;
  bool moveFacePortaitUp = false;
  std::vector<const PerkInfo*> startingPerks;
  bool disallowRandomization = false;  ///< such a monster keeps its own abilities in endless dungeons

 private:
  void ReadFaces(RecordReader& in);
  const SkillIncrease* FindIncrease(std::string_view skillID) const;

  std::string loweredID_;
  std::string nameKey_;
  std::string descriptionKey_;
};

}  // namespace qm
