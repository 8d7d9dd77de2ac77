/// A run from beginning to end: its visits, their floors, and what becomes of the loot.

#include <algorithm>
#include <cmath>
#include <utility>

#include "characters/character.h"
#include "characters/ids/perk_ids.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/character_card.h"
#include "combat/effects/total_damage_title.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/dungeon_style.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/floor/dungeon_event_object.h"
#include "dungeons/floor/dungeon_map.h"
#include "dungeons/floor/dungeon_roamer.h"
#include "dungeons/floor/dungeon_stage.h"
#include "dungeons/ids/dungeon_upgrade_ids.h"
#include "dungeons/run/base_chances.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/dungeoning_menu.h"
#include "dungeons/run/run_shorthands.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "frame/audio/audio_manager.h"
#include "frame/extensions.h"
#include "frame/gameplay_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "frame/menu_routes.h"
#include "guild/gods/ui/god_ability_icon.h"
#include "guild/ids/achievement_ids.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "guild/town/town_manager.h"
#include "items/equip_item_object.h"
#include "items/item_prices.h"
#include "items/storehouse_room.h"
#include "save/save_file.h"

namespace qm {
namespace {

// Width of the bands of floors in ShouldSpawnGodVein: each further 50 floors makes the spacing one
// wider.
constexpr int kFloorsPerCheckpointStep = 50;
constexpr int kGroundhogVisits = 50;
constexpr int kHoldersToRevealAFloor = 2;

/// Rebuilds the stats once the effects of the last battle are gone, so that the points every screen shows, and the full
/// life and barrier, are those of the member at home.
void RestoreRoster() {
  for (const CharacterPtr& member : SaveFile::Instance->characterRoster) member->RemoveAllStatusEffects(false);
  GuildManager::Instance->UpdateStatsOfAllGuildMembers();
  for (const CharacterPtr& member : SaveFile::Instance->characterRoster) {
    member->SetLifeToFull();
    member->SetBarrierToFull();
  }
}

// Rounds in favor of the bag for items and against it for money: 7 items lose 3 and keep 4, and a
// single item is never lost, while 101 coins become 50.
void LoseHalfOf(Inventory& bag) {
  for (int toLose = bag.GetTotalAmountOfItems() / 2; toLose > 0; --toLose) {
    // The total is read again on each pass because the bag shrinks, and an upper bound taken
    // before the loop would soon point past its end.
    bag.RemoveItem(Random::Range(0, bag.GetTotalAmountOfItems()));
  }
  // The half kept passes through single precision, so a large purse loses its last digits too.
  const int64_t half = bag.currencyAmount / 2;
  // A float holds whole numbers exactly only up to 16,777,216. A half of 16,777,217 comes back as
  // 16,777,216, and one of 16,777,219 as 16,777,220, so the rounding can go either way.
  bag.currencyAmount = static_cast<int64_t>(static_cast<float>(half));
}

// Moves everything from the run's bag into the save and the report, and leaves the bag empty for
// the next visit. A lost run must be halved before this, since afterwards nothing remains to
// halve.
void BringHome(Inventory& bag) {
  SaveFile& save = *SaveFile::Instance;
  save.inventory.ChangeCurrencyAmount(bag.currencyAmount);
  RunReport().AddCurrencyGainedData(bag.currencyAmount);
  StorehouseRoom room(save.inventory);
  for (const ItemPtr& item : bag.itemInventory) {
    // What a save would have no room for is sold, as the filter sells what it catches.
    if (!room.Take(*item)) {
      const int price = GetValueOfItem(*item, InventoryMode::Sell);
      save.inventory.ChangeCurrencyAmount(price);
      RunReport().AddCurrencyGainedData(price);
      continue;
    }
    save.inventory.AddItem(item);
    RunReport().AddItemGainedData(item);
    const EquipItemObject* piece = item->AsEquip();
    // Materials and other items that are not equipment end here; locking and the guild collection
    // concern equipment alone.
    if (!piece) continue;
    if (piece->IsLegendary() && save.autoLockLegendariesOption) item->LockItem();
    if (piece->IsUniqueLegendary()) GuildManager::Instance->AddUniqueLegendaryToGuildCollection(piece->itemID);
  }
  // Done once all the loot is in, so what was just brought home is converted along with what was
  // already stored.
  save.inventory.ConvertMaterialsInInventory();
  bag.ResetInventory();
}

bool IsStorehouseFull() {
  const Inventory& storehouse = SaveFile::Instance->inventory;
  if (storehouse.CheckIfCanAddToInventory()) return false;
  Log::Info("TOO MANY ITEMS! {} slots are taken", storehouse.GetInventorySlotsTaken());
  return true;
}

}  // namespace

void DungeonManager::SetDungeonVisits(int dungeonVisits, int startingFloor) {
  dungeonVisitsMax = dungeonVisits;
  currentDungeonVisitNumber = 0;
  startingDungeonFloor = startingFloor;
  // One short on purpose, because StartDungeon raises the floor before using it: a start at floor
  // 51 is stored as 50. The visit number starts at 0 for the same reason and is raised by
  // BeginVisit.
  currentDungeonFloor = startingFloor - 1;
  dungeonElapsedTime = totalBattleElapsedTime = 0;
  canCountElapsedTime = true;
}

// Sets up one floor, not a whole run, and is called again for each floor and each visit. The party
// numbers are taken by value because RestartDungeon passes currentPartyNumbers itself, and the
// move must assign from a separate copy.
void DungeonManager::StartDungeon(const DungeonInfo& dungeonToStart, std::vector<int> partyNumbers) {
  if (BattleManager::Instance->IsBattleHappening()) BattleManager::Instance->EndFight();
  currentPartyNumbers = std::move(partyNumbers);
  currentDungeon = &dungeonToStart;
  currentDungeonFloorsMax = dungeonToStart.floors;
  ++currentDungeonFloor;

  // The style comes first because BuildFloor reads it to decide on the bottom sky.
  ChooseFloorStyle();
  // True only on the first floor of a visit, so the belt is set up once per visit and not on each
  // floor.
  if (currentDungeonFloor <= startingDungeonFloor) BeginVisit();
  RollForTreasureFloor();
  BuildFloor();
  dungeonRoamer->StartRoamer();

  SetDungeonState(DungeonState::Exploring);
  MenuManager::Instance->GoToMenu(MenuId::kDungeoning);
  ChangeToDungeonMusic();
  RunReport().AddFloors(1);
  // Needs the finished map, whose markers it searches, and a roamer that has already started,
  // because it stops the roamer while its message is shown. One holder is not enough.
  if (DoesSomeoneInThePartyHavePerk(PerkId::kSense5) >= kHoldersToRevealAFloor) RevealHiddenEventsOnFloor();
  for (CharacterCard* card : FillTempCharacterList(true, false)) card->OnDungeonStart();
}

// Whether this goes deeper or begins a new visit depends on currentDungeonFloor. NextFloor leaves
// it alone, so StartDungeon moves one down; EndDungeon first sets it to one before the starting
// floor.
void DungeonManager::RestartDungeon() {
  if (!currentDungeon) throw Error("no dungeon is chosen");
  StartDungeon(*currentDungeon, currentPartyNumbers);
}

void DungeonManager::ChooseFloorStyle() {
  if (currentDungeon->endlessDungeon) {
    // A reference into the save, so the assignment below updates the stored record directly.
    int& highestFloor = SaveFile::Instance->highestEndlessDungeonFloor;
    highestFloor = std::max(highestFloor, currentDungeonFloor);
    currentEndlessDungeonStyle = Extensions::GetRandomItem(dungeonStyleDatabase);
  }
  const DungeonStyle& style = *GetCurrentDungeonStyle();
  GameplayManager::Instance->ChangeEnvironmentLighting(style.lightingColor, style.fogColor, style.skyColor);
}

void DungeonManager::BeginVisit() {
  ++currentDungeonVisitNumber;
  SetupDungeonUtilityLoadout(currentDungeon->bossDungeon);
  DrawEnteredTheDungeonToDungeonLog();
}

void DungeonManager::RollForTreasureFloor() {
  // Reads and clears the flag in one step. The floors that can't be treasure floors, which are the
  // first, the last and those of boss-only dungeons, thus end up false without a branch of their
  // own.
  const bool followsOne = std::exchange(isTreasureFloor, false);
  if (!currentDungeon->bossOnlyDungeon && currentDungeonFloor > startingDungeonFloor && !IsFinalDungeonFloor()) {
    float chance = kTreasureFloorChance + GetDungeonUpgradeEffectStat(DungeonUpgradeId::kTreasureFloorChance);
    // Only a treasure floor directly after another gets the guild's bonus.
    if (followsOne) chance += GuildBonus(GuildUpgradeId::kAnotherTreasureFloorChance);
    isTreasureFloor = Helper::RollChance(chance);
  }
  DungeoningMenu::Instance->treasureFloorTitle->SetActive(isTreasureFloor);
  if (!isTreasureFloor) return;
  RunReport().AddTreasureFloors(1);
  Achieve(AchievementId::kWonderland);
}

void DungeonManager::BuildFloor() {
  TearDownFloor();
  stage->Show();
  stage->dungeonBottomSky->SetActive(GetCurrentDungeonStyle()->enableBottomSky);
  const Template map(
      Extensions::GetRandomItem(currentDungeon->bossOnlyDungeon ? bossDungeonMapDatabase : dungeonMapDatabase));
  currentDungeonMap = &map.Instantiate<DungeonMap>(stage->Owner());
  currentDungeonMap->BuildMap();
}

// Can be called with nothing built: the registry is then empty and the map null. BuildFloor relies
// on this for the first floor, and EndDungeon calls it before the next BuildFloor does so again.
void DungeonManager::TearDownFloor() {
  // The registry is emptied before the first prop is destroyed, so the loop walks a list of its
  // own whatever happens to the member meanwhile. Props that are already gone are skipped.
  for (const Ref<Object>& prop : std::exchange(miscObjectsRegistry_, {})) {
    if (prop) prop->Destroy();
  }
  if (currentDungeonMap) currentDungeonMap->Owner().Destroy();
  currentDungeonMap = nullptr;
}

void DungeonManager::RevealHiddenEventsOnFloor() {
  int revealed = 0;
  for (DungeonEventObject* marker : currentDungeonMap->GetDungeonEventObjects()) {
    // Each hidden marker gets its own roll, and one that fails stays hidden.
    if (!marker->IsAnInvisibleEvent() || !marker->RollToFind()) continue;
    GainSenseSkillExp(ExpGainAmountType::High);
    marker->ForceRevealHiddenEvent();
    DrawFoundInvisibleToDungeonLog();
    Achieve(AchievementId::kASecret);
    ++revealed;
  }
  if (revealed > 0) AudioManager::Instance->PlaySound(SoundId::kSecretFound);
  dungeonRoamer->StopRoamer();
  // Announced even when nothing was found, with 0 as the number. The roamer stopped above walks on
  // when the message closes.
  Announce(ImportantDungeonMessageType::RevealAllHiddenEventsOnFloor, revealed);
}

void DungeonManager::NextFloor() {
  if (IsFinalDungeonFloor()) return EndDungeon(false, false);
  DungeoningMenu::Instance->OnEndDungeon();
  RestartDungeon();
  DrawNextFloorToDungeonLog();
}

// Closes one visit and then either starts the next or ends the run. A defeat counts as a fail and
// a completed visit as a success; leaving prematurely counts as neither and also cancels the
// visits that remain.
void DungeonManager::EndDungeon(bool lost, bool endPrematurely) {
  GodAbilityIcon::Instance->FinishAnimation();
  TotalDamageTitle::Instance->StopDisplay();
  RestoreRoster();

  Inventory& bag = SaveFile::Instance->dungeonInventory;
  if (lost) {
    LoseHalfOf(bag);
    ++RunReport().fails;
  } else if (!endPrematurely) {
    ++RunReport().successes;
  }
  BringHome(bag);
  // The report keeps the lines that the screen is hiding too.
  const auto hiddenTypes = std::exchange(hiddenLogTypes_, {});
  RunReport().AddDungeonLog(GetDungeonLogString());
  hiddenLogTypes_ = hiddenTypes;
  // Checked after the loot has come home, so the storehouse is judged with this visit's items in
  // it. Runs planned for fewer than kVisitsUntilFull visits are not cut short by a full
  // storehouse.
  const bool stopsEarly = endPrematurely || (dungeonVisitsMax >= kVisitsUntilFull && IsStorehouseFull());

  BattleManager::Instance->EndFight();
  dungeonRoamer->EndRoamer();
  // Stops OnFrame from counting time or using the belt until StartDungeon sets the state to
  // Exploring.
  currentDungeonState = DungeonState::Display;
  // However the visit ends, lost, fled, at a stalemate or walking, its encounter is over: a belt used in it must teach
  // nothing to the next, nor to an expedition that comes home meanwhile. A won battle clears it in FinishEncounter.
  usedUtilityItemThisEncounter = false;
  TearDownFloor();
  stage->Hide();
  currentDungeonFloor = startingDungeonFloor - 1;

  // With three visits planned, ending the second restarts and ending the third falls through.
  // Everything above must be done by now, because the restart builds a new floor at once.
  if (currentDungeonVisitNumber < dungeonVisitsMax && !stopsEarly) return RestartDungeon();
  FinishRun();
  // A run that was broken off or stopped by a full storehouse neither restocks the town nor earns
  // the achievement.
  if (stopsEarly) return;
  TownManager::Instance->RestockTown();
  if (currentDungeonVisitNumber >= kGroundhogVisits) Achieve(AchievementId::kGroundhogDungeon);
}

void DungeonManager::FinishRun() {
  // Each exchange hands the time to the report and resets the counter, so nothing carries over to
  // another run.
  RunReport().totalSeconds = Extensions::ToRoundedCappedInt(std::exchange(dungeonElapsedTime, 0));
  RunReport().totalBattleSeconds = Extensions::ToRoundedCappedInt(std::exchange(totalBattleElapsedTime, 0));
  canCountElapsedTime = false;

  const std::vector<CharacterCard*> cards = FillTempCharacterList(true, false);
  // The list includes cards without a character, so that is tested first. The answer is worked out
  // for the whole party before the loop below, as each card is told the same thing.
  const bool dealtDamage = std::ranges::any_of(cards, [](const CharacterCard* card) {
    return card->DoesCharacterExist() && card->characterOnCard->damageDealtThisDungeon > 0;
  });
  for (CharacterCard* card : cards) card->OnDungeonEndsForGood(dealtDamage);

  GameplayManager::Instance->SetGameplaySpeed(1);
  MenuManager::Instance->GoToMenu(MenuId::kDungeonResultsMenu);
  MenuRoutes::Instance->FlashTransition();
  ClearDungeonLog();
}

void DungeonManager::OnFrame() {
  if (currentDungeonState == DungeonState::Display) return;
  const BattleManager& battle = *BattleManager::Instance;
  // The belt timer uses Delta and stands still while a battle is paused, whereas the reported
  // durations below use UnscaledDelta. It restarts from 0 after a check, so a long frame causes
  // one check and not several.
  if (!battle.IsBattlePaused()) nextUtilityCheckTimer += Time::Delta();
  if (nextUtilityCheckTimer >= 1) {
    nextUtilityCheckTimer = 0;
    CheckIfCanUseUtilityItem();
  }
  if (!canCountElapsedTime) return;
  dungeonElapsedTime += Time::UnscaledDelta();
  if (battle.IsBattleHappening()) totalBattleElapsedTime += Time::UnscaledDelta();
}

void DungeonManager::SetDungeonState(DungeonState state) {
  currentDungeonState = state;
  if (state == DungeonState::Exploring) ChangeToDungeonMusic();
}

void DungeonManager::ChangeToDungeonMusic() const {
  const DungeonStyle* style = currentDungeon ? currentDungeon->dungeonStyle : nullptr;
  // A missing dungeon, a missing style and an empty song ID all end in silence.
  if (!style || style->songID.empty()) return AudioManager::Instance->StopSong();
  AudioManager::Instance->PlaySong(style->songID);
}

void DungeonManager::UpdateWaypointNumber(int waypointNumber) {
  currentWaypointNumber = waypointNumber;
  DungeoningMenu::Instance->UpdateMenu();
  DungeoningMenu::Instance->FlashDungeonProgressBar();
  GetMasteryExp(ExpGainAmountType::Little);
}

// The spacing is (floor - 1) / 50 + 1: each floor up to 50, even floors from 51 to 100, multiples
// of 3 from 101 to 150. Floor 75 has spacing 2 and gets none; floor 120 has spacing 3 and does.
// The first test keeps out floor 0, which would otherwise pass, and negative floors, where the
// divisor can become 0.
bool DungeonManager::ShouldSpawnGodVein(int floor) {
  return floor > 0 && floor % ((floor - 1) / kFloorsPerCheckpointStep + 1) == 0;
}

std::string DungeonManager::GetCurrentDungeonDiveText() const {
  const auto line = [](std::string_view key, int number, int most) {
    return Localize(key, {{"x1", std::to_string(number)}, {"x2", std::to_string(most)}});
  };
  const bool isBottomless = currentDungeon && currentDungeon->IsAbyss();
  std::string text;
  if (dungeonVisitsMax >= 2)
    text = line("DungeonManagerDungeonDiveNumber", currentDungeonVisitNumber, dungeonVisitsMax);
  // The line break is added even when a single visit leaves the first line empty, so the floor
  // stays on the second line.
  return text + "\n" +
         line(isBottomless ? "DungeonManagerDungeonFloorNumberEndless" : "DungeonManagerDungeonFloorNumber",
              currentDungeonFloor, currentDungeonFloorsMax);
}

}  // namespace qm
