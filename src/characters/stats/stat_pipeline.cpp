/*
 * Rebuilds a character's stats in two arrays: base_ for what the character has by itself, and
 * total_ for that plus equipment, perks and everything that follows. Run() first fills base_ from
 * skills, race and either monster growth or shrines, then adds it to total_ after the equipment.
 * From there each step reads and changes total_ in place, so moving a step changes the results.
 * Limits are applied at the very end, and earlier steps may therefore see values beyond them. The
 * constructor gathers worn pieces and slotted perks once for all steps.
 */
#include "characters/stats/stat_pipeline.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_database.h"
#include "characters/ids/perk_ids.h"
#include "characters/stats/monster_growth.h"
#include "combat/ids/status_ids.h"
#include "combat/status/current_status_effect.h"
#include "combat/status/status_effect_info.h"
#include "frame/extensions.h"
#include "guild/gods/gods_manager.h"
#include "guild/guild_manager.h"
#include "items/equip_item_object.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

constexpr float kOverallLevelPerkFactor = 1.1f;
constexpr float kMasteredGearFactor = 1.5f;
// Four worn pieces of one class together give the full value of its mastery stat.
constexpr float kArmorMasterySharePerPiece = 0.25f;
constexpr float kBlockChanceAsPoolShare = 0.5f;
constexpr float kBarrierAsMagicShare = 0.25f;
constexpr float kDefenseAsAttackShare = 0.1f;
constexpr float kAgilityAsAttackShare = 0.25f;
constexpr float kAegisControlResistance = 0.5f;
constexpr float kUnarmedDelay = 2;  // seconds
constexpr std::string_view kStatDownSuffix = "_down";

// Ties an armor type to the stat that strengthens its wearer's defences and to the perk that
// raises the base stats of its pieces.
struct ArmorClass {
  ArmorType type;
  NamedStat mastery;
  std::string_view masterPerkID;
};

constexpr ArmorClass kArmorClasses[] = {
    {ArmorType::LightArmor, StatId::kLightArmorMastery, PerkId::kLightArmor5},
    {ArmorType::MediumArmor, StatId::kMediumArmorMastery, PerkId::kMediumArmor5},
    {ArmorType::HeavyArmor, StatId::kHeavyArmorMastery, PerkId::kHeavyArmor5},
};

// Returns null for a type outside the table, which callers treat as a piece without armor bonuses.
const ArmorClass* FindArmorClass(ArmorType type) {
  const auto found = std::ranges::find(kArmorClasses, type, &ArmorClass::type);
  return found == std::end(kArmorClasses) ? nullptr : found;
}

// The stat arrays are indexed by this number, so a stat with a negative index has no place in them
// and must be filtered out before it is used.
bool IsCharacterStat(const StatInfo& stat) { return stat.index >= 0; }

/// Calls `visit` for each character stat that the perk raises.
template <typename Visit>
void ForEachStatOf(const PerkInfo& perk, Visit visit) {
  for (const StatInfo* stat : perk.statsToUpgrade) {
    if (IsCharacterStat(*stat)) visit(*stat);
  }
}

void AddAmounts(StatView to, std::span<const float> amounts) {
  std::ranges::transform(to.All(), amounts, to.All().begin(), std::plus{});
}

// Block chance beyond its maximum scales the defence: with a maximum of 0.75 and a total of 0.95,
// the defence is multiplied by 1.2. The block chance itself stays uncapped until ClampTotals.
void OverflowIntoDefense(const StatInfo* blockChance, StatView total, NamedStat defense) {
  if (blockChance && total[*blockChance] > blockChance->maxAmount) {
    total[defense] *= total[*blockChance] - blockChance->maxAmount + 1;
  }
}

}  // namespace

// Keeps raw pointers to the worn items and a copy of the overall level, so neither equipment nor
// level may change until Run() is done. Empty slots are dropped here, which spares the later steps
// a null check.
StatPipeline::StatPipeline(Character& character)
    : character_(character),
      stats_(*StatDatabase::Instance),
      race_(character.Race()),
      level_(static_cast<float>(character.GetOverallLevel())),
      base_(character.statAmounts.Reset()),
      total_(character.statAmountsWithEquipBonuses.Reset()) {
  worn_.reserve(Character::kEquipSlotCount);
  for (const EquipPtr& item : character.equippedEquipment) {
    if (item) worn_.push_back({item.get(), &item->GetEquipInfo(), item->GetEquipArmorType()});
  }
  slottedPerks_.reserve(Character::kPerkSlotCount);
  for (const std::string& id : character.equippedPerkIDs) {
    if (id != kEmptySlot) slottedPerks_.push_back(SkillDatabase::Instance->GetPerk(id));
  }
}

void StatPipeline::Run() {
  ResetExperienceRates();
  BuildBaseStats();
  // Must come before AddPerks, the first step that asks Wears().
  character_.UpdateUniqueLegendaryEffectsEquipped();

  AddEquipment();
  AddPerks();
  if (character_.IsAdventurer()) GuildManager::Instance->ApplyStatBonuses(total_.All());
  AddArmorBonuses();
  ApplyLifeAndBarrierBonuses();
  // Assigned rather than added, so any delay that the equipment or base stats put into the total
  // is replaced.
  total_[StatId::kMeleeDelay] = GetDelayStat();
  ApplyPerItemPerks();
  TurnSpareBlockIntoDefense();
  ApplyLegendaryConversions();
  ApplyAttackBonuses();
  // Comes after the conversions and attack bonuses, so a defence that ends at zero has already fed
  // agility or melee attack.
  ApplyLegendaryDrawbacks();
  ApplyStatusEffects();
  ClampTotals();
}

bool StatPipeline::HasPerk(std::string_view perkID) const { return character_.HasPerkEquipped(perkID); }

bool StatPipeline::Wears(std::string_view effectID) const {
  return character_.HasUniqueLegendaryEffectEquipped(effectID);
}

void StatPipeline::ResetExperienceRates() {
  character_.skillExpBonuses.assign(SkillDatabase::Instance->skillDatabaseList.size(), 1);
  for (const SkillIncrease& increase : race_.skillIncreases) {
    character_.skillExpBonuses[increase.skillThatIncreases->index] += increase.bonusExpRate;
  }
}

void StatPipeline::BuildBaseStats() {
  for (const StatInfo* stat : stats_.statDatabaseList) base_[*stat] = static_cast<float>(stat->baseAmount);
  AddSkillGains();
  const std::int64_t level = character_.GetOverallLevel();
  base_[StatId::kMaximumLife] += static_cast<float>(race_.maximumLifePerLevel * level);
  base_[StatId::kMaximumBarrier] += static_cast<float>(race_.maximumBarrierPerLevel * level);
  if (character_.IsMonster()) {
    AddMonsterGrowth(character_, base_);
  } else {
    GodsManager::Instance->AddShrineBonuses(base_.All(), character_.GetAscendancyLevel());
  }
  // Last, so that the perk also multiplies what skills, race, and growth or shrines have added.
  if (HasPerk(PerkId::kLevel5)) ApplyOverallLevelPerk();
}

void StatPipeline::AddSkillGains() {
  for (const SkillInfo* skill : SkillDatabase::Instance->skillDatabaseList) {
    if (skill->statIncreases.empty()) continue;
    // A skill that has no level yet gets its race's starting level stored by this call, so a
    // rebuild can add entries to the skill table.
    const int level = character_.skillLevels.Has(*skill) ? character_.skillLevels.Get(*skill)
                                                         : character_.GetSkillLevel(skill->skillID, true);
    for (const auto& [stat, amountPerLevel] : skill->statIncreases) {
      if (IsCharacterStat(*stat)) base_[*stat] += amountPerLevel * static_cast<float>(level);
    }
  }
}

// Multiplies the whole base value of each stat that the overall level raises, not just the part
// owed to the level: 200 becomes 220. Life and barrier are named separately because BuildBaseStats
// raises them per level from the race.
void StatPipeline::ApplyOverallLevelPerk() {
  for (const auto& [stat, amountPerLevel] : SkillDatabase::Instance->OverallSkill().statIncreases) {
    if (IsCharacterStat(*stat)) base_[*stat] *= kOverallLevelPerkFactor;
  }
  base_[StatId::kMaximumLife] *= kOverallLevelPerkFactor;
  base_[StatId::kMaximumBarrier] *= kOverallLevelPerkFactor;
}

// Only a piece's base amounts are raised by mastery. A mastered piece with a base of 10 and a
// bonus of 4 gives 10 * 1.5 + 4 = 19.
void StatPipeline::AddEquipment() {
  // A piece's base and bonus amounts are added to each other before they join the other pieces'.
  std::vector<std::pair<const StatInfo*, float>> ofPiece;
  ofPiece.reserve(stats_.statDatabaseList.size());
  for (const WornPiece& piece : worn_) {
    ofPiece.clear();
    const float factor = BaseStatFactor(piece);
    piece.item->ForEachBaseStat(
        [&](const StatInfo& stat, float amount) { ofPiece.emplace_back(&stat, amount * factor); });
    piece.item->ForEachBonusStat([&](const StatInfo& stat, float amount) {
      // A bonus joins the base entry of the same stat, or starts a new entry if the piece has no
      // base amount for it.
      const auto same = std::ranges::find(ofPiece, &stat, &std::pair<const StatInfo*, float>::first);
      (same == ofPiece.end() ? ofPiece.emplace_back(&stat, 0) : *same).second += amount;
    });
    for (const auto& [stat, amount] : ofPiece) {
      if (IsCharacterStat(*stat)) total_[*stat] += amount;
    }
  }
  // The character's own stats join after all pieces. Float sums depend on their order, so adding
  // them first could change the last digit.
  AddAmounts(total_, base_.All());
}

// The factor is granted once, through the perk for the piece's armor class or, for a weapon held
// in two hands, through kTwoHanding5.
float StatPipeline::BaseStatFactor(const WornPiece& piece) const {
  const ArmorClass* armor = FindArmorClass(piece.armor);
  const bool mastered =
      (armor && HasPerk(armor->masterPerkID)) ||
      (piece.info->equipSlot == EquipSlot::Weapon && character_.IsTwoHanding() && HasPerk(PerkId::kTwoHanding5));
  return mastered ? kMasteredGearFactor : 1;
}

// Perk gains are collected apart from the totals, so the racial bonus multiplies only perk gains
// and not equipment or base stats.
void StatPipeline::AddPerks() {
  std::vector<float> amounts(total_.All().size());
  const StatView gain(amounts);
  const auto addPerk = [&](const PerkInfo& perk) {
    // A perk tied to a kind of item is left to ApplyPerItemPerks, unless it grows with the
    // character's level.
    if (!perk.perCharacterLevel && perk.perSubType != SubItemType::NONE) return;
    const float amount = perk.perCharacterLevel ? perk.statUpgradeAmount * level_ : perk.statUpgradeAmount;
    ForEachStatOf(perk, [&](const StatInfo& stat) { gain[stat] += amount; });
  };

  for (const PerkInfo* perk : race_.startingPerks) {
    if (!perk->racialPerk || !perk->perCharacterLevel) continue;
    ForEachStatOf(*perk, [&](const StatInfo& stat) {
      // The bonus covers the gain so far as well, so it compounds when racial perks share a stat:
      // gains of 10 and 5 at a bonus of 1.2 give (12 + 5) * 1.2 = 20.4. Slotted perks come
      // afterwards and are not multiplied.
      gain[stat] = (gain[stat] + perk->statUpgradeAmount * level_) * character_.GetRacialPerkBonus();
    });
  }
  for (const PerkInfo* perk : slottedPerks_) addPerk(*perk);
  // The effect grants the perk for free, but one that is already slotted is not counted a second
  // time.
  if (Wears(UniqueEffectId::kAllocatesHandToHandPerks) && !Contains(character_.equippedPerkIDs, PerkId::kHandToHand3)) {
    addPerk(*SkillDatabase::Instance->GetPerk(PerkId::kHandToHand3));
  }
  AddAmounts(total_, amounts);
}

// Each piece adds a quarter of its own class's mastery, so mixed armor adds up: two pieces with a
// mastery of 0.2 give 0.1, and both defences are multiplied by 1.1.
void StatPipeline::AddArmorBonuses() {
  float bonus = 0;
  for (const WornPiece& piece : worn_) {
    if (const ArmorClass* armor = FindArmorClass(piece.armor))
      bonus += kArmorMasterySharePerPiece * total_[armor->mastery];
  }
  total_[StatId::kPhysicalDefense] *= 1 + bonus;
  total_[StatId::kMagicalDefense] *= 1 + bonus;
}

// The block share must join the bonuses before they multiply the pools. A block chance of 0.4 and
// a life bonus of 0.1 make 0.3, so 1,000 life becomes 1,300.
void StatPipeline::ApplyLifeAndBarrierBonuses() {
  if (Wears(UniqueEffectId::kGainBlockChanceAsLifeAndBarrier)) {
    total_[StatId::kLifeBonus] += total_[StatId::kPhysicalBlockChance] * kBlockChanceAsPoolShare;
    total_[StatId::kBarrierBonus] += total_[StatId::kMagicalBlockChance] * kBlockChanceAsPoolShare;
  }
  total_[StatId::kMaximumLife] *= 1 + total_[StatId::kLifeBonus];
  total_[StatId::kMaximumBarrier] *= 1 + total_[StatId::kBarrierBonus];
}

float StatPipeline::GetDelayStat() const {
  const EquipPtr& weapon = character_.GetEquipInSlot(EquipSlot::Weapon);
  return weapon ? weapon->GetBaseStat(StatId::kMeleeDelay) : kUnarmedDelay;
}

void StatPipeline::ApplyPerItemPerks() {
  // Each of these perks takes its share of the total as it stood before any of them.
  const auto sharesFor = [this](auto piecesCountedBy) {
    // Shares go into a separate array while the totals stay untouched. A perk worth 0.05 with 3
    // matching pieces and a total of 200 gives 30.
    std::vector<float> shares(total_.All().size());
    for (const PerkInfo* perk : slottedPerks_) {
      const auto pieces = static_cast<float>(
          std::ranges::count_if(worn_, [&](const WornPiece& piece) { return piecesCountedBy(*perk, piece); }));
      if (pieces == 0) continue;
      ForEachStatOf(
          *perk, [&](const StatInfo& stat) { shares[stat.index] += perk->statUpgradeAmount * pieces * total_[stat]; });
    }
    return shares;
  };
  const std::vector<float> byKind = sharesFor([](const PerkInfo& perk, const WornPiece& piece) {
    // Without the NONE check, a perk tied to no kind would match every piece that has no kind
    // either.
    return perk.perSubType != SubItemType::NONE && perk.perSubType == piece.info->subItemType;
  });
  const std::vector<float> byArmor = sharesFor([](const PerkInfo& perk, const WornPiece& piece) {
    return perk.perArmorType != ArmorType::NONE && perk.perArmorType == piece.armor;
  });
  // Added only once both sets of shares are known, because otherwise byArmor would be computed
  // from totals that byKind had already raised.
  AddAmounts(total_, byKind);
  AddAmounts(total_, byArmor);
}

void StatPipeline::TurnSpareBlockIntoDefense() {
  OverflowIntoDefense(stats_.GetStat(StatId::kPhysicalBlockChance), total_, StatId::kPhysicalDefense);
  OverflowIntoDefense(stats_.GetStat(StatId::kMagicalBlockChance), total_, StatId::kMagicalDefense);
  // These copies are taken before ClampTotals, so they can exceed the stat's maximum.
  character_.totalPhysicalBlockChance = total_[StatId::kPhysicalBlockChance];
  character_.totalMagicalBlockChance = total_[StatId::kMagicalBlockChance];
}

// The amount is a percentage: at 30, a magical defence of 200 adds 60 agility. The source stat
// keeps its full value.
void StatPipeline::ApplyLegendaryConversions() {
  const auto convert = [this](std::string_view effectID, NamedStat from, NamedStat to) {
    if (Wears(effectID)) total_[to] += total_[from] * (character_.GetUniqueLegendaryEffectAmount(effectID) / 100);
  };
  convert(UniqueEffectId::kMagicalDefenseAddedToAgility, StatId::kMagicalDefense, StatId::kAgility);
  convert(UniqueEffectId::kThornsIsAddedToReflect, StatId::kThorns, StatId::kReflect);
}

// Shares of defence and agility are added before the two-handed multiplier, which therefore covers
// them too. With 100 attack, 500 defence, 200 agility and both perks, the attack is 100 + 50 + 50
// = 200, and a two-handed mastery of 0.2 makes it 240.
void StatPipeline::ApplyAttackBonuses() {
  float melee = 0;
  if (HasPerk(PerkId::kClubs5)) melee += total_[StatId::kPhysicalDefense] * kDefenseAsAttackShare;
  if (HasPerk(PerkId::kDaggers5)) melee += total_[StatId::kAgility] * kAgilityAsAttackShare;
  total_[StatId::kMeleeAttack] += melee;

  if (HasPerk(PerkId::kRedMagic4)) {
    // The barrier counts twice: once as it is, and once as the whole number that the player sees.
    const float barrier = total_[StatId::kMaximumBarrier];
    total_[StatId::kMagicPower] += barrier * kBarrierAsMagicShare;
    total_[StatId::kMagicPower] += static_cast<float>(Extensions::ToRoundedCappedInt(barrier)) * kBarrierAsMagicShare;
  }

  if (character_.IsTwoHanding()) {
    total_[StatId::kMeleeAttack] *= 1 + total_[StatId::kTwoHandedMastery];
    total_[StatId::kMagicPower] *= 1 + total_[StatId::kTwoHandedMastery];
  }
}

void StatPipeline::ApplyLegendaryDrawbacks() {
  if (Wears(UniqueEffectId::kPhysicalDefenseIsAlwaysZero)) total_[StatId::kPhysicalDefense] = 0;
  if (Wears(UniqueEffectId::kMagicalDefenseIsAlwaysZero)) total_[StatId::kMagicalDefense] = 0;
}

// An effect lowers a stat when its id is the stat's id followed by the suffix; ids that then match
// no character stat are skipped. Several effects on one stat multiply, so 0.2 and 0.1 leave 0.8 *
// 0.9 = 0.72 of it.
void StatPipeline::ApplyStatusEffects() {
  for (const auto& effect : character_.currentStatusEffects) {
    std::string_view id = effect->statusEffectInfo->effectID;
    if (!id.ends_with(kStatDownSuffix)) continue;
    id.remove_suffix(kStatDownSuffix.size());
    if (const StatInfo* stat = stats_.GetStat(id); stat && IsCharacterStat(*stat))
      total_[*stat] *= 1 - effect->currentEffect;
  }
  if (character_.HasStatusEffect(StatusId::kAbyssalAegis))
    total_[StatId::kControlResistance] += kAegisControlResistance;
}

// A maxAmount of 0 or less means that the stat has no upper limit. Only the totals are limited,
// and the base stats keep their raw values.
void StatPipeline::ClampTotals() {
  for (const StatInfo* stat : stats_.statDatabaseList) {
    float& total = total_[*stat];
    total = std::max(total, stat->minAmount);
    if (stat->maxAmount > 0) total = std::min(total, stat->maxAmount);
  }
}

}  // namespace qm
