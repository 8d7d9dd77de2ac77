/// What happens when the party reaches a marker.

#include "dungeons/definitions/dungeon_event.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/floor/dungeon_event_object.h"
#include "dungeons/floor/dungeon_roamer.h"
#include "dungeons/ids/dungeon_upgrade_ids.h"
#include "dungeons/run/base_chances.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/dungeoning_menu.h"
#include "dungeons/run/run_shorthands.h"
#include "dungeons/run/widgets/screen_effect_flash.h"
#include "frame/audio/audio_manager.h"
#include "frame/extensions.h"
#include "frame/ids/song_ids.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"
#include "save/save_file.h"

namespace qm {
namespace {

constexpr float kMimicLootMultiplier = 1.25f;
constexpr float kFountainHealShare = 0.5f;

// The announcement is made even when the shrine gives no status effect; only the buff and its
// flash are skipped. Ordinary and god shrines share this and differ in the colour they pass.
void Bless(const DungeonEvent& shrine, float effectBonus, Color flashColor) {
  Announce(ImportantDungeonMessageType::Shrine);
  if (!shrine.statusEffectGiven) return;
  DungeoningMenu::Instance->GivePartyShrineBuff(*shrine.statusEffectGiven, effectBonus, flashColor);
}

}  // namespace

// Mastery experience and the event count are given before the event type is looked at, so a chest
// that proves to be a mimic still earns them. Battles are not started here: the boss and mimic
// cases only announce themselves. The marker is kept as a plain pointer for
// FadeCurrentDungeonEventObject, so it must outlive that use.
void DungeonManager::StartEvent(DungeonEventObject& marker, float eventEffectBonus) {
  dungeonRoamer->StopRoamer();
  currentDungeonEventObject = &marker;
  GetMasteryExp(ExpGainAmountType::Normal);

  const DungeonEvent& event = marker.GetDungeonEvent();
  // The three bonuses are simply added: 0.5 from the event, 0.2 from the dungeon upgrade and 0.1
  // from the caller make 0.8.
  const float dropBonus =
      event.dropChanceBonus + GetDungeonUpgradeEffectStat(DungeonUpgradeId::kDropRate) + eventEffectBonus;
  const float magicFind = event.magicFindBonus + GetPartyMagicFind();
  // A sound ID that is empty or only blanks means the event is silent.
  if (!Trimmed(event.soundID).empty()) AudioManager::Instance->PlaySound(event.soundID);
  RunReport().AddEvents(1);
  // The roll has to come before the switch, because a mimic replaces the event's normal result.
  // Returning here keeps the party from also receiving the chest's loot.
  if (RollForMimic(event, dropBonus, magicFind)) {
    marker.FadeDungeonEvent(true);
    return Announce(ImportantDungeonMessageType::MimicEncounter);
  }

  DungeoningMenu& screen = *DungeoningMenu::Instance;
  switch (event.eventType) {
    case DungeonEventType::Chest:
      GiveDungeonLoot(dropBonus, marker.GetExtraChestItems(), magicFind, event.currencyBonus);
      RunReport().AddChestsOpened(1);
      break;
    case DungeonEventType::MaterialGatheringSpot:
      // A gathering spot draws from the event's own items, not the dungeon's, and gives no
      // currency.
      screen.GainLoot(event.GetDroppableItems(dropBonus), magicFind, 0);
      break;
    case DungeonEventType::BossBattle:
      Announce(ImportantDungeonMessageType::BossEncounter);
      PlayEncounterSong(currentDungeon->playFinalBossTheme ? SongId::kFinalBossBattle : SongId::kBossBattle);
      break;
    case DungeonEventType::HealingFountain:
      Announce(ImportantDungeonMessageType::FountainHeal);
      // The base share is half, and the effect bonus travels as a separate argument instead of
      // being added to it here.
      screen.RestoreLifeAndBarrierToEntirePartyByPercent(kFountainHealShare, eventEffectBonus);
      screen.screenEffectFlash->TurnOnFlash1(screen.healFlashColor);
      break;
    case DungeonEventType::Shrine:
      Bless(event, eventEffectBonus, screen.shrineFlashColor);
      break;
    case DungeonEventType::RestockUtilitiesFountain:
      Announce(ImportantDungeonMessageType::UtilitiesRestocked);
      dungeonUtilityLoadout.Restock();
      screen.UpdateMenu();
      break;
    case DungeonEventType::Trap:
      // Having the tools ends the event with the disarming message, so SpringTrap is never
      // reached.
      if (HasUtilityEquipType(SubItemType::ThievesTools)) return Announce(ImportantDungeonMessageType::TrapDisarming);
      SpringTrap();
      break;
    case DungeonEventType::Mimic:
      Announce(ImportantDungeonMessageType::MimicEncounter);
      break;
    case DungeonEventType::GodShrine:
      Bless(event, eventEffectBonus, screen.godFlashColor);
      // The event's specificType selects the god, so it must match an entry of godDatabaseList.
      // The experience comes on top of the blessing, even if the shrine has no status effect to
      // give.
      GodsManager::Instance->GainGodExp(GodsManager::Instance->godDatabaseList.at(event.specificType)->godID,
                                        ExpGainAmountType::High, 0, true);
      break;
    case DungeonEventType::GodVein:
      Announce(ImportantDungeonMessageType::AbyssCheckpoint);
      break;
  }
}

// Besides answering, a successful roll stores the loot bonuses that FinishEncounter pays out once
// the mimic is beaten. A failed roll leaves the stored values as they were. Events that cannot
// hold a mimic return before any chance is rolled.
bool DungeonManager::RollForMimic(const DungeonEvent& event, float dropBonus, float magicFind) {
  if (!event.canHaveMimic) return false;
  // The dungeon upgrade is added to the base chance, not multiplied with it.
  if (!Helper::RollChance(kMimicChance + GetDungeonUpgradeEffectStat(DungeonUpgradeId::kMimicSpawnChance)))
    return false;
  RunReport().AddMimics(1);
  // Each bonus grows by a quarter: a drop bonus of 0.8 is stored as 1.0, and a magic find of 0.4
  // as 0.5.
  mimicChestDropChance = kMimicLootMultiplier * dropBonus;
  mimicChestMagicFind = kMimicLootMultiplier * magicFind;
  mimicChestCurrencyBonus = kMimicLootMultiplier * event.currencyBonus;
  return true;
}

// Shared by chests and won battles. The drop bonus and extra items shape the item list, the
// currency bonus sets the money, and magic find is passed along to the menu with the items.
void DungeonManager::GiveDungeonLoot(float dropBonus, int extraItems, float magicFind, float currencyBonus) const {
  const std::vector<const ItemInfo*> items = currentDungeon->GetDroppableItems(dropBonus, extraItems);
  DungeoningMenu::Instance->GainLoot(items, magicFind, currentDungeon->GetCurrencyAmount(currencyBonus));
}

// A secret event has no marker, so currentDungeonEventObject is not touched. It earns the same
// mastery experience as a visible event but is counted separately in the run report.
void DungeonManager::StartInvisibleEvent() {
  dungeonRoamer->StopRoamer();
  GetMasteryExp(ExpGainAmountType::Normal);
  Announce(ImportantDungeonMessageType::InvisibleEvent);
  RunReport().AddSecretEvents(1);
}

// The pointer is null until an event has set it, in which case there is nothing to fade.
void DungeonManager::FadeCurrentDungeonEventObject(bool useTriggeredSprite) {
  if (currentDungeonEventObject) currentDungeonEventObject->FadeDungeonEvent(useTriggeredSprite);
}

void DungeonManager::CheckPartyWipe() {
  // Without a menu, or in the Display state, an empty party is not treated as a defeat.
  if (!DungeoningMenu::Instance || currentDungeonState == DungeonState::Display) return;
  // Checking IsDefeatAnnounced lets this be called repeatedly without announcing the same wipe
  // again.
  if (LivingPartyCards().empty() && !IsDefeatAnnounced()) Announce(ImportantDungeonMessageType::PartyWipedOut);
}

}  // namespace qm
