/*
 * Turns a monster's record into its definition, and the definition into the texts and pictures
 * that are shown. Read lets the race part load first, then adds growth and compendium facts; the
 * getters work from what it stored. Facts become text keys, and the unknown ones share a single
 * text. The battle picture also depends on the current run, and one population figure on the save
 * file, so those results can change during play.
 */
#include "characters/definitions/monster_info.h"

#include "characters/definitions/stat_info.h"
#include "characters/ids/monster_ids.h"
#include "characters/ids/skill_ids.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/number_format.h"
#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"
#include "save/save_file.h"

namespace qm {
namespace {

constexpr std::string_view kUnknownFactKey = "BeastiaryMenuInfoTypeUnknown";

// Builds the text key from the prefix and the enumerator's name: "BeastiaryMenuInfoDiet" with
// Herbivore gives "BeastiaryMenuInfoDietHerbivore". Renaming an enumerator therefore changes the
// key it needs. Fact must have an Unknown value.
template <typename Fact>
std::string FactText(std::string_view keyPrefix, Fact fact) {
  if (fact == Fact::Unknown) return Localize(kUnknownFactKey);
  return Localize(std::string(keyPrefix).append(EnumName(fact)));
}

// Chooses between two texts: [2, 5] uses the range key with x1 as 2 and x2 as 5, while [3, 3] uses
// the single key. The ends are compared before formatting. A low end of 0 gives the unknown text
// whatever the high end is.
std::string MeasureText(std::string_view rangeKey, std::string_view singleKey, MonsterMeasure measure) {
  if (measure.low <= 0) return Localize(kUnknownFactKey);
  return Localize(measure.low == measure.high ? singleKey : rangeKey,
                  {{"x1", FormatNumber(measure.low, "0")}, {"x2", FormatNumber(measure.high, "0")}});
}

void ReadMeasure(RecordReader& in, std::string_view name, MonsterMeasure& measure) {
  // Starts from the present ends, so that a record without this field passes the size check and
  // keeps its values.
  std::vector<float> ends = {measure.low, measure.high};
  in.Field(name, ends);
  // The indexing below counts on Fail not returning when the list is short.
  if (ends.size() != 2) in.Fail(std::string(name) + " must be [low, high]");
  measure = {ends[0], ends[1]};
}

}  // namespace

void MonsterInfo::Read(RecordReader& in) {
  RaceInfo::Read(in);
  in.Sound("deathcryid", deathcryid);
  // Must follow RaceInfo::Read, which loads raceIcon, and precede the field's own read, which
  // replaces this default.
  beastiaryIcon = raceIcon;
  in.Field("beastiaryIcon", beastiaryIcon);
  in.Field("monsterIconAlt", monsterIconAlt);
  in.Field("monsterIconAbyss", monsterIconAbyss);
  in.Field("statDefeatBonus", statDefeatBonus);
  in.Field("statPerDefeatBonus", statPerDefeatBonus);
  ReadGrowth(in);
  ReadCompendiumFacts(in);
}

void MonsterInfo::ReadGrowth(RecordReader& in) {
  // An authored level becomes an ordinary skill increase, so the race's lookup of starting levels
  // finds it. It is appended, and FindIncrease takes the first match, so an increase for the same
  // skill already in the list would win.
  if (int level = 0; in.Field("level", level))
    skillIncreases.push_back({in.Resolve<SkillInfo>(SkillId::kLevel), level});
  // Scales that are not authored keep their defaults: 1, or 0 for the two steals and the two
  // resistances.
  in.Field("maximumLifeScale", maximumLifeScale);
  in.Field("maximumBarrierScale", maximumBarrierScale);
  in.Field("meleeAttackScale", meleeAttackScale);
  in.Field("meleeAccuracyScale", meleeAccuracyScale);
  in.Field("meleeSpeedBonusScale", meleeSpeedBonusScale);
  in.Field("meleeCritChanceScale", meleeCritChanceScale);
  in.Field("magicPowerScale", magicPowerScale);
  in.Field("magicAccuracyScale", magicAccuracyScale);
  in.Field("magicSpeedBonusScale", magicSpeedBonusScale);
  in.Field("magicCritChanceScale", magicCritChanceScale);
  in.Field("agilityScale", agilityScale);
  in.Field("physicalDefenseScale", physicalDefenseScale);
  in.Field("magicalDefenseScale", magicalDefenseScale);
  in.Field("lifeStealScale", lifeStealScale);
  in.Field("barrierStealScale", barrierStealScale);
  in.Field("ailmentResistanceScale", ailmentResistanceScale);
  in.Field("controlResistanceScale", controlResistanceScale);
}

// An absent type, diet or climate keeps its first enumerator, such as Mammal, so Unknown has to be
// authored. Absent measures and population stay 0, which does read as unknown.
void MonsterInfo::ReadCompendiumFacts(RecordReader& in) {
  in.Field("monsterType", monsterType);
  in.Field("monsterDiet", monsterDiet);
  in.Field("monsterFavoredClimate", monsterFavoredClimate);
  ReadMeasure(in, "monsterWeight", monsterWeight);
  ReadMeasure(in, "monsterHeight", monsterHeight);
  ReadMeasure(in, "monsterLifeSpan", monsterLifeSpan);
  in.Field("monsterEstimatedPopulation", monsterEstimatedPopulation);
  in.Field("monsterPopulationTrend", monsterPopulationTrend);
  in.Field("monsterPopulationStatus", monsterPopulationStatus);
  in.Field("monsterSpriteSize", monsterSpriteSize);
  in.Field("monsterRelativeSize", monsterRelativeSize);
}

const Sprite& MonsterInfo::GetMonsterSprite(bool getAlt) const {
  const DungeonManager& run = *DungeonManager::Instance;
  // The run manager must exist even outside a dungeon. Without an abyss picture, the choice falls
  // through to the ordinary ones.
  if (monsterIconAbyss && run.IsInADungeon() && run.currentDungeon && run.currentDungeon->IsAbyss()) {
    return monsterIconAbyss;
  }
  return getAlt && monsterIconAlt ? monsterIconAlt : raceIcon;
}

std::string MonsterInfo::GetMonsterType() const { return FactText("BeastiaryMenuInfoType", monsterType); }

std::string MonsterInfo::GetMonsterDiet() const { return FactText("BeastiaryMenuInfoDiet", monsterDiet); }

std::string MonsterInfo::GetMonsterFavoredClimate() const {
  return FactText("BeastiaryMenuInfoFavoredClimate", monsterFavoredClimate);
}

std::string MonsterInfo::GetMonsterPopulationTrend() const {
  return FactText("BeastiaryMenuInfoPopulationTrend", monsterPopulationTrend);
}

std::string MonsterInfo::GetMonsterPopulationStatus() const {
  return FactText("BeastiaryMenuInfoPopulationStatus", monsterPopulationStatus);
}

std::string MonsterInfo::GetMonsterWeight() const {
  return MeasureText("BeastiaryMenuInfoWeight", "BeastiaryMenuInfoWeightSingle", monsterWeight);
}

std::string MonsterInfo::GetMonsterHeight() const {
  return MeasureText("BeastiaryMenuInfoHeight", "BeastiaryMenuInfoHeightSingle", monsterHeight);
}

std::string MonsterInfo::GetMonsterLifeSpan() const {
  return MeasureText("BeastiaryMenuInfoLifespan", "BeastiaryMenuInfoLifespanSingle", monsterLifeSpan);
}

std::string MonsterInfo::GetMonsterPopulation() const {
  // Tested before the special case below, so the ghost's live count shows only if its record has a
  // population above 0.
  if (monsterEstimatedPopulation <= 0) return Localize(kUnknownFactKey);
  // Every hedgehog that the guild has defeated is now a ghost.
  if (raceID == MonsterId::kGhostHedgehog) {
    // Defeat counts are kept under lower-case ids, hence the lowering.
    return FormatNumber(SaveFile::Instance->totalMonsterKills.GetOr(Lowercased(MonsterId::kHedgehog)), "N0");
  }
  return FormatNumber(monsterEstimatedPopulation, "N0");
}

}  // namespace qm
