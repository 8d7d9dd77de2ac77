/*
 * Simulates the runs an expedition had time for and pays out what they yield. `SetUp` derives the
 * success chance and battles per run, `SimulateRun` adds each run's yield to `total_`, and the
 * later steps spend that total on training, items, defeats, mastery and currency. Sold items flow
 * back into `total_.currency`, so all items must be made before `Finish` pays it. The steps share
 * the member fields and the manager's current report, and each relies on the ones before it.
 */
#include "dungeons/expeditions/expedition_resolution.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/monster_info.h"
#include "characters/ids/skill_ids.h"
#include "combat/combat_experience.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/item_drop_list_info.h"
#include "dungeons/expeditions/expedition.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/ids/dungeon_upgrade_ids.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "frame/extensions.h"
#include "guild/guild_manager.h"
#include "guild/quests/quest_manager.h"
#include "items/equip_item_info.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/ids/rarity_ids.h"
#include "items/item_prices.h"
#include "save/save_file.h"

namespace qm {
namespace {

// Sets both the length of a run and, in `DrawRunYield`, the range of skill repeats, so changing it
// shifts both.
constexpr int kMinutesPerRun = 10;
constexpr float kSecondsPerRun = kMinutesPerRun * 60;
constexpr float kEvenBattleSeconds = 20;  // when the party has exactly the recommended points
constexpr float kBaseEncounterRate = 0.25f;
constexpr float kExpeditionMasteryBonus = 1.5f;
constexpr int kMostFromAFailedRun = 999'999;

ExpeditionData& CurrentReport() { return ExpeditionManager::Instance->dungeonExpeditionData; }

}  // namespace

ExpeditionResolution::ExpeditionResolution(std::shared_ptr<Expedition> expedition)
    : expedition_(std::move(expedition)) {}

bool ExpeditionResolution::IsStillInTheGame() const { return Contains(SaveFile::Instance->expeditions, expedition_); }

int ExpeditionResolution::SetUp() {
  DungeonManager& dungeons = *DungeonManager::Instance;
  dungeon_ = dungeons.GetDungeon(expedition_->dungeonID);
  if (!dungeon_) throw Error("an expedition returns from the unknown dungeon '{}'", expedition_->dungeonID);
  // Must precede the training, as the report records the members' levels and points from before
  // it.
  ExpeditionManager::Instance->StartNewDungeonExpeditionData(expedition_->partyCharacterIDs, expedition_->dungeonID);
  dungeons.SetCurrentDungeon(dungeon_);
  timeElapsed_ = expedition_->GetTimeElapsed();
  // An hour gives 6 runs. The quotient is rounded, so 1000 seconds give 2.
  dungeonRuns_ = Extensions::ToRoundedCappedInt(static_cast<float>(timeElapsed_) / kSecondsPerRun);

  const int dungeonPoints = dungeon_->GetSuggestedEP();
  int partyPoints = 0;
  for (const int id : expedition_->partyCharacterIDs) {
    if (CharacterPtr member = SaveFile::Instance->GetCharacterInRoster(id)) {
      partyPoints = SaturatingAdd(partyPoints, member->totalExpeditionPoints);
      party_.push_back(std::move(member));
    }
  }
  // Capped because the chance also serves as the share a failed run pays, which must not exceed
  // the full yield.
  successChance_ = std::min(ExpeditionManager::GetExpeditionChance(partyPoints, dungeonPoints), 1.0f);
  // Guards the division below. For a party without points `battlesPerRun_` stays 0, which makes
  // `SimulateRun` count each run as failed.
  if (partyPoints > 0) {
    const float encounterRate = dungeons.GetDungeonUpgradeEffectStat(DungeonUpgradeId::kEncounterRate);
    const float odds = static_cast<float>(dungeonPoints) / static_cast<float>(partyPoints);
    // A party with twice the dungeon's points has odds of 0.5 and fights 10 seconds a battle. With
    // an encounter rate of 0 that makes 10.75 seconds with the wait, and 600 / 10.75 rounds up to
    // 56 battles.
    scaledBattleTime_ = std::max(odds * kEvenBattleSeconds, 1.0f);
    const float secondsPerBattle = (encounterRate + kBaseEncounterRate) * 3 + scaledBattleTime_;
    battlesPerRun_ = Extensions::ToCappedInt(std::ceil(kSecondsPerRun / secondsPerBattle));
  }
  return dungeonRuns_;
}

ExpeditionResolution::Yield ExpeditionResolution::DrawRunYield() const {
  const int battles = battlesPerRun_;
  const auto monstersMet = static_cast<float>(2 * battles);
  const Vec2 purse = dungeon_->currencyDropRange;
  Yield run;
  // Each battle counts as two monsters, spread evenly over the kinds. 56 battles against 5 kinds
  // give 112 / 5, so 22 each, and the remainder is dropped.
  run.defeatsPerKind = dungeon_->monsters.empty() ? 0 : 2 * battles / Count(dungeon_->monsters);
  // Battle seconds plus one repeat a battle: 56 battles of 10 seconds give 616.
  run.survivalRepeats =
      Extensions::ToCappedInt(std::ceil(scaledBattleTime_ * static_cast<float>(battles) + static_cast<float>(battles)));
  run.skillRepeats = Random::Range(2 * kMinutesPerRun, 4 * kMinutesPerRun);
  run.items = Random::Range(0, 2 * battles);
  run.mastery = Extensions::ToRoundedCappedInt(static_cast<float>(Random::Range(100 * battles, 200 * battles)) *
                                               SaveFile::Instance->worldExperienceRate);
  // The purse range applies to each monster met, so 112 monsters at 2 to 5 draw between 224 and
  // 560.
  run.currency = Extensions::ToRoundedCappedInt(Random::Range(monstersMet * purse.x, monstersMet * purse.y));
  return run;
}

void ExpeditionResolution::SimulateRun(int /*index*/) {
  if (battlesPerRun_ <= 0) {
    ++fails_;
    return;
  }
  const Yield run = DrawRunYield();
  const bool succeeded = successChance_ > Random::Value();
  ++(succeeded ? successes_ : fails_);
  // A field added to `Yield` must be listed here too, or it never reaches `total_`.
  for (const auto part : {&Yield::defeatsPerKind, &Yield::survivalRepeats, &Yield::skillRepeats, &Yield::items,
                          &Yield::mastery, &Yield::currency}) {
    // A failed run still brings home a share as large as its chance was.
    const int share = Extensions::ToRoundedCappedInt(successChance_ * static_cast<float>(run.*part));
    // At a chance of 0.4, a failed run that drew 500 pays 200. The upper limit applies to failed
    // runs only.
    total_.*part += succeeded ? run.*part : std::clamp(share, 0, kMostFromAFailedRun);
  }
}

int ExpeditionResolution::MusterParty() {
  // Leaves the living at indexes 0 up to the returned count, which is how `TrainMember` addresses
  // them. The dead have already counted towards the party's points in `SetUp`.
  std::erase_if(party_, [](const CharacterPtr& member) { return member->isDead; });
  for (const CharacterPtr& member : party_) {
    highestLevel_ = std::max(highestLevel_, member->GetSkillLevel(SkillId::kLevel));
  }
  return Count(party_);
}

void ExpeditionResolution::TrainMember(int index) {
  Character& member = *party_.at(index);
  // Checked again, because frames may pass between mustering and training.
  if (member.isDead) return;
  // The scale follows the gap to the strongest member: with a highest level of 30, a member at 22
  // passes 8. `MusterParty` must have run, or `highestLevel_` is still 1.
  const float scale = CharacterMaker::Instance->GetSurvivalEXPScale(highestLevel_ - member.GetOverallLevel());
  // The totals are 64-bit sums over all runs, so they are limited to what an int holds instead of
  // wrapping.
  CombatExperience{member, SaturateToInt(total_.survivalRepeats), scale}.GainSurvivalExp();
  const CombatExperience exploring{member, SaturateToInt(total_.skillRepeats)};
  for (const std::string_view skillID : {SkillId::kSense, SkillId::kItemLore, SkillId::kSecurity}) {
    exploring.GainSkillExp(skillID, ExpGainAmountType::Normal);
  }
}

int ExpeditionResolution::DrawDrops() {
  // Repeated here because a filter loaded with the expedition does not pass through
  // `AdoptLootFilter`.
  expedition_->filter.SetRarityFilter(RarityId::kCommon, true);
  const float dropRate = DungeonManager::Instance->GetDungeonUpgradeEffectStat(DungeonUpgradeId::kDropRate);
  gainedItems_ = dungeon_->GetExactAmountOfItems(dropRate, SaturateToInt(total_.items));
  // Taken before the first item is stowed; `MakeItem` then asks this one object about each item in
  // turn.
  room_ = StorehouseRoom(SaveFile::Instance->inventory);
  return Count(gainedItems_);
}

void ExpeditionResolution::MakeItem(int index) {
  const ItemInfo& kind = *gainedItems_.at(index);
  ItemPtr item;
  if (const auto* equipKind = dynamic_cast<const EquipItemInfo*>(&kind)) {
    const bool canBeUnique = dungeon_->itemDropList->CanDropUniqueLegendaries();
    item = EquipMaker::Instance->GenerateNewEquipFromSpecificEquip(*equipKind, canBeUnique, 0, 0, 0);
  } else {
    item = std::make_shared<ItemObject>(kind.itemID);
  }
  const EquipItemObject* piece = item->AsEquip();
  // What a save would have no room for is sold as if the filter had caught it.
  if ((piece && expedition_->filter.CheckEquipFilter(*piece)) || !room_.Take(*item)) {
    // Added to the total rather than paid at once, so `Finish` puts it into both the purse and the
    // report. An item the filter catches never reaches `Take`, since the condition stops at its
    // first half.
    total_.currency += GetValueOfItem(*item, InventoryMode::Sell);
    return;
  }
  if (piece && piece->IsUniqueLegendary()) GuildManager::Instance->AddUniqueLegendaryToGuildCollection(piece->itemID);
  SaveFile::Instance->inventory.AddItem(item, 1);
  // Moved last, because the lines above still need `item` and `piece` points into it.
  CurrentReport().AddItemGainedData(std::move(item));
}

void ExpeditionResolution::CreditDefeats(const MonsterInfo& monster, int amount) const {
  QuestManager::Instance->IncrementQuest(&monster, amount);
  CurrentReport().AddMonsterKilledData(monster.GetID(), amount);
  GuildManager::Instance->ReportMonsterDefeat(monster.GetID(), amount);
}

void ExpeditionResolution::PayMastery() const {
  // A total of 1000 pays 1500. The report and the dungeon receive the same raised figure.
  const int mastery = Extensions::ToRoundedCappedInt(static_cast<float>(total_.mastery) * kExpeditionMasteryBonus);
  if (mastery <= 0) return;
  CurrentReport().AddDungeonMasteryGainedData(mastery);
  DungeonManager::Instance->GainDungeonExp(dungeon_->dungeonID, ExpGainAmountType::Little, mastery);
}

void ExpeditionResolution::Finish() {
  // Waits until here so that it covers the materials `MakeItem` has just added.
  SaveFile::Instance->inventory.ConvertMaterialsInInventory();
  // `defeatsPerKind` is already a count for one kind, so each kind gets it in full.
  for (const MonsterInfo* monster : dungeon_->monsters) CreditDefeats(*monster, SaturateToInt(total_.defeatsPerKind));
  if (successes_ > 0) {
    // Only the first boss listed is credited, once for each successful run.
    if (!dungeon_->bossMonsters.empty()) CreditDefeats(*dungeon_->bossMonsters.front(), successes_);
    DungeonManager::Instance->ClearDungeon(dungeon_->dungeonID);
  }
  // What the guild learnt from the defeats strengthens every member now, so every screen shows the same points.
  GuildManager::Instance->UpdateStatsOfAllGuildMembers();
  PayMastery();
  SaveFile::Instance->inventory.ChangeCurrencyAmount(total_.currency);

  ExpeditionData& report = CurrentReport();
  report.AddCurrencyGainedData(total_.currency);
  report.expeditionDungeon = true;
  report.totalSeconds = timeElapsed_;
  // Failed runs count as well: 6 runs of a dungeon with 5 floors add 30.
  report.AddFloors(SaturatingMultiply(dungeonRuns_, dungeon_->floors));
  report.successes = successes_;
  report.fails = fails_;
  report.bossKills = successes_;
  // Relies on the defeats credited above, bosses included, being in the report already.
  GuildManager::Instance->DataAddKills(report.GetTotalMonstersKilled());
  // Comes after the payments, so an exception in one of them means the expedition is not ended
  // here.
  SaveFile::Instance->EndExpedition(*expedition_);
}

}  // namespace qm
