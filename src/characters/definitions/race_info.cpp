/*
 * Loads what races and monsters have in common and answers questions about names and starting
 * skills. Read keeps the id in two forms: as authored for text keys, and in lower case for
 * comparisons. Only ids listed in RaceId::kAll have random names; skill questions are answered
 * from the increases in the starting kit, with 0 where there is none.
 */
#include "characters/definitions/race_info.h"

#include <algorithm>

#include "characters/definitions/perk_info.h"
#include "characters/ids/race_ids.h"
#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"

namespace qm {

void RaceInfo::Read(RecordReader& in) {
  raceID = in.Id();
  loweredID_ = Lowercased(raceID);
  in.Text("name", nameKey_, "RaceName" + raceID);
  in.Text("description", descriptionKey_, "RaceDesc" + raceID);
  in.Field("raceIcon", raceIcon);
  in.Field("maximumLifePerLevel", maximumLifePerLevel);
  in.Field("maximumBarrierPerLevel", maximumBarrierPerLevel);
  in.Field("innatePhysicalBlock", innatePhysicalBlock);
  in.Field("innateMagicalBlock", innateMagicalBlock);
  in.Field("moveFacePortaitUp", moveFacePortaitUp);
  in.Field("startingPerks", startingPerks);
  in.Field("disallowRandomization", disallowRandomization);
  ReadKit(in);
  ReadFaces(in);
  // The keys of random names are composed from a number and appear in no field, so they are noted
  // here one by one. loweredID_ must already be set.
  if (Contains(RaceId::kAll, loweredID_)) {
    for (int number = 1; number <= kRandomNameCount; ++number) in.Note(AssetKind::Text, RandomNameKey(number));
  }
}

// A folder "x" yields "x/1_base", "x/1_a" and so on up to "x/6_c", 24 sprites in all. File numbers
// start at 1, while faceIcons is indexed from 0. Without the field the list stays empty.
void RaceInfo::ReadFaces(RecordReader& in) {
  std::string folder;
  if (!in.Field("faces", folder)) return;
  for (int face = 1; face <= kFaceCount; ++face) {
    const auto layer = [&](std::string_view name) {
      const Sprite sprite(fmt::format("{}/{}_{}", folder, face, name));
      in.Note(AssetKind::Sprite, sprite.Name());
      return sprite;
    };
    faceIcons.push_back({layer("base"), layer("a"), layer("b"), layer("c")});
  }
}

std::string RaceInfo::GetName() const { return Localize(nameKey_); }

std::string RaceInfo::GetNameInSentence() const { return LocalizeInSentence(nameKey_); }

std::string RaceInfo::GetDescription() const { return Localize(descriptionKey_); }

std::string RaceInfo::DescribeGainsPerLevel() const {
  const std::string life = FormatNumber(std::int64_t{maximumLifePerLevel}, "0");
  const std::string barrier = FormatNumber(std::int64_t{maximumBarrierPerLevel}, "0");
  return Localize("RaceGainsPerLevel", {{"life", life}, {"barrier", barrier}});
}

float RaceInfo::GetExpRateBonus(std::string_view skillID) const {
  const SkillIncrease* increase = FindIncrease(skillID);
  return increase ? increase->bonusExpRate : 0;
}

int RaceInfo::GetStartingSkillLevelOfSkill(std::string_view skillID) const {
  const SkillIncrease* increase = FindIncrease(skillID);
  return increase ? increase->increaseAmount : 0;
}

int RaceInfo::GetStartingSkillLevelOfSkill(const SkillInfo& skill) const {
  // Compares the address of the definition, so the caller must pass the registered skill itself
  // and not a copy.
  const auto increase = std::ranges::find(skillIncreases, &skill, &SkillIncrease::skillThatIncreases);
  return increase == skillIncreases.end() ? 0 : increase->increaseAmount;
}

std::string RaceInfo::GetRandomName() const {
  if (!Contains(RaceId::kAll, loweredID_)) return {};
  // The upper bound is taken as exclusive: passing 51 lets the 50th name be drawn.
  return Localize(RandomNameKey(Random::Range(1, kRandomNameCount + 1)));
}

std::size_t RaceInfo::GetLongestRandomName() const {
  if (!Contains(RaceId::kAll, loweredID_)) return 0;
  std::size_t longest = 0;
  for (int number = 1; number <= kRandomNameCount; ++number) {
    // Measured on the localized text, so the result depends on the language in use.
    longest = std::max(longest, Utf8::Length(Localize(RandomNameKey(number))));
  }
  return longest;
}

std::string RaceInfo::RandomNameKey(int number) const {
  return fmt::format("Random{}Name{}", Capitalized(loweredID_), number);
}

// The pointer leads into skillIncreases and holds only until that list changes.
const SkillIncrease* RaceInfo::FindIncrease(std::string_view skillID) const {
  for (const SkillIncrease& increase : skillIncreases) {
    if (increase.skillThatIncreases->skillID == skillID) return &increase;
  }
  return nullptr;
}

}  // namespace qm
