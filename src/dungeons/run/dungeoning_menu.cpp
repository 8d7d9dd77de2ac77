/*
 * Opens the run's screen on a floor, picks the layout and cards that fit the dungeon, and keeps
 * what is shown in step with the run. ShowLayout sets `bossingMode`, which decides the cards and
 * belt items in use, so it has to come before either is touched. Signals connected in OnWake and
 * changes of speed or panels lead to UpdateMenu, or to one of its parts, and UpdateMenu does
 * nothing while the screen is hidden. OnFrame works apart from that: it counts down the belt's
 * cooldowns and credits the living members with time spent in the dungeon.
 */
#include "dungeons/run/dungeoning_menu.h"

#include "characters/character.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/ability_card.h"
#include "combat/cards/character_card.h"
#include "dungeons/belt/dungeoning_utility_belt_item.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/floor/dungeon_map.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/widgets/dungeon_mastery_bar.h"
#include "dungeons/run/widgets/dungeon_quest_log.h"
#include "dungeons/run/widgets/dungeon_speed_buttons.h"
#include "dungeons/run/widgets/item_loot_panel.h"
#include "dungeons/run/widgets/screen_effect_flash.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/gameplay_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "frame/widgets/flashes.h"
#include "guild/gods/gods_manager.h"
#include "guild/gods/ui/god_ability_icon.h"
#include "guild/gods/ui/god_dungeon_exp_status.h"
#include "items/ui/grid/inventory_menu_manager.h"
#include "save/save_file.h"

namespace qm {
namespace {

/// Cooldowns fall by this much at a time, and at most once a frame.
constexpr float kUtilityUseTime = 0.1f;

}  // namespace

// The speed buttons, quest log, loot bag and quit panel are bound in BindControls, along with the
// handlers that buttons call by name.
void DungeoningMenu::Bind(Binder& bind) {
  bind.Field("dungeoningPartyCards", dungeoningPartyCards_);
  bind.Field("bossingPartyCards", bossingPartyCards_);
  bind.Field("dungeoningUtilityBeltItem", dungeoningUtilityBeltItem_);
  bind.Field("bossingUtilityBeltItem", bossingUtilityBeltItem_);
  bind.Field("dungeoningMenuObjects", dungeoningMenuObjects_);
  bind.Field("bossingMenuObjects", bossingMenuObjects_);
  bind.Field("abyssBackgroundFade", abyssBackgroundFade_);
  bind.Field("enemyPartyCardsParent", enemyPartyCardsParent_);
  bind.Field("bossLayoutLift", bossLayoutLift_);

  bind.Field("dungeonNameText", dungeonNameText_);
  bind.Field("currentDungeonDiveText", currentDungeonDiveText_);
  bind.Field("dungeonProgressBar", dungeonProgressBar_);
  bind.Field("dungeonProgressBarFlasher", dungeonProgressBarFlasher_);
  bind.Field("dungeonFloorIcon", dungeonFloorIcon_);
  bind.Field("dungeonFloorExitIconSprite", dungeonFloorExitIconSprite_);
  bind.Field("dungeonFloorBossIconSprite", dungeonFloorBossIconSprite_);
  bind.Field("masteryBar", masteryBar_);
  bind.Field("godExpStats", godExpStats_);
  bind.Field("godExpStatuses", godExpStatuses_);

  bind.Field("importantMessagePanel", importantMessagePanel);
  bind.Field("lootAquiredPanel", lootAquiredPanel_);
  bind.Field("encounterBackground", encounterBackground_);
  bind.Field("treasureFloorTitle", treasureFloorTitle);
  bind.Field("ambushTitle", ambushTitle);
  bind.Field("advantageTitle", advantageTitle);
  bind.Field("ambushEventBar", ambushEventBar);
  bind.Field("advantageEventBar", advantageEventBar);
  bind.Field("screenEffectFlash", screenEffectFlash);
  bind.Field("healFlashColor", healFlashColor);
  bind.Field("shrineFlashColor", shrineFlashColor);
  bind.Field("godFlashColor", godFlashColor);
  BindControls(bind);
}

void DungeoningMenu::OnWake() {
  Singleton::OnWake();
  GameplayManager::Instance->speedKeyPressed.Connect(*this, &DungeoningMenu::ButtonChangeSpeed);
  GameplayManager::Instance->pauseKeyPressed.Connect(*this, &DungeoningMenu::ButtonPauseSpeed);
  GodsManager::Instance->godExpGained.Connect(*this, &DungeoningMenu::UpdateGodExp);
  // Wrapped in a lambda because a pointer to UpdateMenu would not carry its default argument.
  InventoryMenuManager::Instance->inventoriesChanged.Connect(*this, [this] { UpdateMenu(); });
  DungeonManager& run = *DungeonManager::Instance;
  // UpdateMastery checks for itself whether the screen shows; the flash is asked for either way.
  run.masteryGained.Connect(*this, [this] {
    masteryBar_->Flash();
    UpdateMastery();
  });
  // The belt is looked up when the signal comes, not when it is connected, so the animation plays
  // in the layout that is current by then.
  run.dungeonUtilityLoadout.itemAnimationPlayed.Connect(*this,
                                                        [this](int slot) { BeltItems().at(slot)->PlayUseAnimation(); });
}

// The order matters. Show comes before ChangeSpeed and UpdateMenu, which return at once on a
// hidden screen, and ShowLayout comes before UpdateParty, which picks its cards by `bossingMode`.
void DungeoningMenu::TurnOnMenu() {
  const DungeonManager& run = *DungeonManager::Instance;
  // The screen is opened again on every floor, so a panel or title left over from the last one is
  // put away first.
  for (Object* closed :
       {&lootAquiredPanel_->Owner(), &*quitPanel_, &*ambushTitle, &*advantageTitle, &importantMessagePanel->Owner()}) {
    closed->Hide();
  }
  screenEffectFlash->TurnOff();
  Show();
  ShowLayout();
  encounterBackground_->Play("idle");

  // Going from floor to floor keeps what the buttons know about locks; only coming from another
  // menu makes them forget it.
  if (MenuManager::Instance->lastMenuID != MenuId::kDungeoning) speedButtons_->ForgetLocks();
  const int storedSpeed = run.GetDungeonSpeed();
  // A stored speed outside 1 to kHighestSpeed, such as 0, becomes 1. The `false` is needed because
  // the stored speed may be the one already running, which would otherwise count as a request to
  // pause.
  ChangeSpeed(storedSpeed >= 1 && storedSpeed <= GameplayManager::kHighestSpeed ? storedSpeed : 1, false);
  UpdateParty();
  UpdateMenu(true);
  utilityUseTimer_ = dungeoningTimer_ = 0;
  godExpStats_->SetActive(GodsManager::Instance->AreGodShrinesUnlocked());
  GodAbilityIcon::Instance->SetGodAbility();
}

void DungeoningMenu::TurnOffMenu() {
  CloseLootAquiredPanel();
  Hide();
}

void DungeoningMenu::ShowLayout() {
  const DungeonInfo& dungeon = *DungeonManager::Instance->currentDungeon;
  bossingMode = dungeon.bossDungeon;
  for (const Ref<Object>& part : dungeoningMenuObjects_) part->SetActive(!bossingMode);
  for (const Ref<Object>& part : bossingMenuObjects_) part->SetActive(bossingMode);
  enemyPartyCardsParent_->SetPosition({0, bossingMode ? -bossLayoutLift_ : 0, 0});
  abyssBackgroundFade_->SetActive(dungeon.IsAbyss());
  dungeonNameText_->SetText(dungeon.GetName());
}

// Lines up the members of all parties in the run, in the order of their party numbers, and deals
// them out to the cards of the current layout.
void DungeoningMenu::UpdateParty() {
  const SaveFile& save = *SaveFile::Instance;
  std::vector<int> memberIDs;
  for (const int partyNumber : DungeonManager::Instance->currentPartyNumbers) {
    for (const int id : save.partyLoadouts.at(partyNumber).characterIDs) memberIDs.push_back(id);
  }
  partyCards = bossingMode ? bossingPartyCards_ : dungeoningPartyCards_;
  // The battle works with the same cards, so it has to be told whenever the layout may have
  // changed.
  BattleManager::Instance->partyCards = partyCards;
  // Makes one ID for each card: 4 IDs on 9 cards gain five zeros, and IDs beyond the last card are
  // dropped. The loop below relies on this when it indexes by place.
  memberIDs.resize(partyCards.size());
  for (int place = 0; place < Count(partyCards); ++place) {
    partyCards[place]->InitializeCard(save.GetCharacterInRoster(memberIDs[place]), place);
  }
  // Only now, since a fallen member's card asks whether anybody else still stands.
  for (const Ref<CharacterCard>& card : partyCards) card->UpdateCard();
  for (const Ref<CharacterCard>& card : partyCards) {
    for (const Ref<AbilityCard>& slot : card->abilityCards) slot->ResetDelayMax();
  }
}

// Redraws everything but the party's cards, which UpdateParty and the cards themselves look after.
void DungeoningMenu::UpdateMenu(bool firstTimeUpdate) {
  if (!IsShown()) return;
  UpdateFloorProgress();
  UpdateLootBag();
  const std::optional<int> unlockedSpeed = speedButtons_->Refresh();
  // ChangeSpeed calls UpdateMenu again if it accepts the speed, so the parts below are then drawn
  // twice. The nesting ends once Refresh reports no new speed.
  if (unlockedSpeed && !firstTimeUpdate) ChangeSpeed(*unlockedSpeed, false);
  UpdateBelt();
  UpdateMastery();
  UpdateQuestLog();
  // With an empty god name the statuses are redrawn but the ability icon gains nothing.
  UpdateGodExp({}, true);
}

void DungeoningMenu::UpdateFloorProgress() {
  const DungeonManager& run = *DungeonManager::Instance;
  currentDungeonDiveText_->SetText(Trimmed(run.GetCurrentDungeonDiveText()));
  // Without a map the count is 1, which keeps the division below defined. With 12 pieces, waypoint
  // 3 fills the bar to 0.25.
  const int slots = run.currentDungeonMap ? Count(run.currentDungeonMap->dungeonPieceLocations) : 1;
  const float progress = static_cast<float>(run.currentWaypointNumber) / static_cast<float>(slots);
  dungeonProgressBar_->SetFill(progress);
  dungeonProgressBarFlasher_->FillTo(progress);
  dungeonFloorIcon_->SetSprite(run.IsFinalDungeonFloor() ? dungeonFloorBossIconSprite_ : dungeonFloorExitIconSprite_);
}

void DungeoningMenu::FlashDungeonProgressBar() { dungeonProgressBarFlasher_->FlashBar(); }

void DungeoningMenu::UpdateMastery() {
  if (IsShown()) masteryBar_->Refresh();
}

// Refresh also returns the number that goes on the button. There is no check for a hidden screen
// here, unlike in UpdateMastery and UpdateGodExp.
void DungeoningMenu::UpdateQuestLog() { questLogButtonText_->SetText(std::to_string(questLogPanel_->Refresh())); }

bool DungeoningMenu::IsQuestLogShown() const { return questLogPanel_->IsShown(); }

// Every god's status is redrawn, but the icon rises, by 1, only when the god who gained is the one
// whose ability it shows.
void DungeoningMenu::UpdateGodExp(std::string_view godThatGainedExp, bool increasebar) {
  if (!IsShown()) return;
  for (const Ref<GodDungeonExpStatus>& status : godExpStatuses_) status->UpdateStatus();
  GodAbilityIcon& icon = *GodAbilityIcon::Instance;
  if (increasebar && !godThatGainedExp.empty() && icon.GetGodIDOnAbility() == godThatGainedExp) icon.Increase(1, true);
}

void DungeoningMenu::EncounterBackgroundFadeIn() { encounterBackground_->Play("fade in"); }

// Fades out only from the faded-in state, so a second call, or one without a fade-in before it,
// does not start the animation again.
void DungeoningMenu::EncounterBackgroundFadeOut() {
  if (encounterBackground_->CurrentState() == "fade in") encounterBackground_->Play("fade out");
}

// Callers index the result with at(), so each layout needs a belt item for every slot of the
// loadout.
const std::vector<Ref<DungeoningUtilityBeltItem>>& DungeoningMenu::BeltItems() const {
  return bossingMode ? bossingUtilityBeltItem_ : dungeoningUtilityBeltItem_;
}

void DungeoningMenu::UpdateBelt() {
  const auto& slots = DungeonManager::Instance->dungeonUtilityLoadout.slots;
  for (int slot = 0; slot < Count(slots); ++slot) {
    BeltItems().at(slot)->UpdateUtilityBeltItem(slots[slot].item, slots[slot].quantity);
  }
}

// In the Display state neither timer moves, so cooldowns and dungeon time both stand still.
void DungeoningMenu::OnFrame() {
  if (DungeonManager::Instance->currentDungeonState == DungeonState::Display) return;
  TickBelt();
  TickDungeonTime();
}

void DungeoningMenu::TickBelt() {
  utilityUseTimer_ += Time::Delta();
  if (utilityUseTimer_ < kUtilityUseTime) return;
  // Whatever has built up beyond the step is dropped. At 0.06 seconds a frame the step falls on
  // every second frame, at 0.12, and takes 0.1 off.
  utilityUseTimer_ = 0;
  auto& slots = DungeonManager::Instance->dungeonUtilityLoadout.slots;
  for (int index = 0; index < Count(slots); ++index) {
    DungeonUtilityLoadout::Slot& slot = slots[index];
    // The last step can end a little below 0, as 0.05 becomes -0.05. Such a slot counts as ready
    // here and is not lowered further.
    if (slot.cooldownTime > 0) slot.cooldownTime -= kUtilityUseTime;
    BeltItems().at(index)->UpdateCooldown(slot.cooldownTime, slot.cooldownMaxTime);
  }
}

// Credits whole seconds, at most one a frame. Fallen members collect none while they are down.
void DungeoningMenu::TickDungeonTime() {
  dungeoningTimer_ += Time::Delta();
  if (dungeoningTimer_ < 1) return;
  dungeoningTimer_ = 0;
  for (const CharacterCard* card : LivingCards(partyCards)) card->characterOnCard->DataAddDungeonTime(1);
}

}  // namespace qm
