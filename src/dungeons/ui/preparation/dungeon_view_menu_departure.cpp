/// Whether the chosen party may leave, and seeing it off.

#include <algorithm>

#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/ui/preparation/dungeon_view_menu.h"
#include "engine/core/date_time.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "frame/ui/button_color.h"
#include "frame/ui/pager.h"
#include "frame/ui/text_color.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/ids/achievement_ids.h"
#include "guild/town/town_manager.h"
#include "save/save_file.h"
#include "save/save_manager.h"

namespace qm {
namespace {

// Pairs a check with the line that is logged when it stops a departure. The member pointer lets
// CanEnterDungeon and UpdateDepartureButtons run the same list, so the warnings on screen and the
// refusal cannot drift apart.
struct DepartureCheck {
  bool (DungeonViewMenu::*fails)() const;
  std::string_view logLine;
};

// The position of a check is also the index of its object in warnings_, so a new or moved check
// needs the same change in the bound list. The order also decides which line is logged when
// several checks fail, because CanEnterDungeon stops at the first.
constexpr DepartureCheck kDepartureChecks[] = {
    {&DungeonViewMenu::NeedAtleastACharacterError, "Need Atleast 1 Character"},
    {&DungeonViewMenu::ACharacterOnExpeditionError, "Theres a Character on an Expedition"},
    {&DungeonViewMenu::DoDuplicateCharactersExistError, "Duplicate Characters Exists"},
    {&DungeonViewMenu::AreTheUtilityLoadoutsTheSame, "Both Utility Loadouts Are The Same"},
};

// Counts below kVisitsUntilFull are written out, so 3 visits end in "(x3)" if that limit is
// higher. From the limit upwards the number is left out and the message about a full inventory
// takes its place.
std::string DescribeVisits(int visits) {
  if (visits < DungeonManager::kVisitsUntilFull) {
    return fmt::format("{} (x{})", Localize("DungeonViewMenuEnterDungeonButton"), visits);
  }
  return fmt::format("{} ({})", Localize("DungeonViewMenuEnterButton"),
                     Localize("DungeonViewMenuUntilFullInventoryMessage"));
}

// Whole division drops the remainder: 600 seconds read as 10 minutes, 3600 as 1 hour, and 5400
// also as 1 hour.
std::string DescribeTimeAway(int seconds) {
  constexpr int kHour = 3600;
  return seconds >= kHour ? Localize("DungeonViewMenuNumberOfHours", {{"x", std::to_string(seconds / kHour)}})
                          : Localize("DungeonViewMenuNumberOfMinutes", {{"x", std::to_string(seconds / 60)}});
}

}  // namespace

void DungeonViewMenu::BindDeparture(Binder& bind) {
  bind.Field("dungeonVisitChoices", dungeonVisitChoices_);
  bind.Field("dungeonExpeditionTimeChoices", dungeonExpeditionTimeChoices_);
  // StepVisitChoice reads both lists with one unchecked index, so they must be equally long and
  // hold at least one entry.
  if (dungeonVisitChoices_.empty() || dungeonVisitChoices_.size() != dungeonExpeditionTimeChoices_.size()) {
    bind.Fail("each choice of visits needs a choice of time");
  }
  bind.Field("warnings", warnings_);
  bind.Field("enterButton", enterButton_);
  bind.Field("enterText", enterText_);
  bind.Field("sendButton", sendButton_);
  bind.Field("sendText", sendText_);
  bind.Field("endlessFloorButton", endlessFloorButton_);
  bind.Field("abyssFloorButton", abyssFloorButton_);
  bind.Field("abyssFloorText", abyssFloorText_);
  bind.Field("abyssFloorIcon", abyssFloorIcon_);
  bind.Field("abyssHighestFloorSprite", abyssHighestFloorSprite_);
  bind.Field("abyssStartingFloorSprite", abyssStartingFloorSprite_);
  bind.Field("expeditionPanel", expeditionPanel_);
  bind.Field("expeditionText", expeditionText_);
  bind.Handler("ButtonGoToDungeon", &DungeonViewMenu::ButtonGoToDungeon);
  bind.Handler("ButtonSendOnExpedition", &DungeonViewMenu::ButtonSendOnExpedition);
  bind.Handler("ButtonCloseExpeditionPanel", &DungeonViewMenu::ButtonCloseExpeditionPanel);
  bind.Handler("ButtonIncreaseDungeonVisits", &DungeonViewMenu::ButtonIncreaseDungeonVisits);
  bind.Handler("ButtonDecreaseDungeonVisits", &DungeonViewMenu::ButtonDecreaseDungeonVisits);
}

// An empty list counts as an error too, because none_of is true for an empty range.
bool DungeonViewMenu::NeedAtleastACharacterError() const {
  return std::ranges::none_of(currentPartyCharacterIDs, [](int id) { return id > 0; });
}

// An id that yields no roster member counts as not being away, so empty places do not block the
// party.
bool DungeonViewMenu::ACharacterOnExpeditionError() const {
  return std::ranges::any_of(currentPartyCharacterIDs, [](int id) {
    const CharacterPtr member = SaveFile::Instance->GetCharacterInRoster(id);
    return member && ExpeditionManager::Instance->IsCharacterOnAnExpedition(*member);
  });
}

// Counts each id over the whole list, so a character placed in two different parties is found as
// well. Zeros are skipped because several places may be empty: 4, 0, 0 passes, while 4, 7, 4
// fails.
bool DungeonViewMenu::DoDuplicateCharactersExistError() const {
  return std::ranges::any_of(currentPartyCharacterIDs,
                             [this](int id) { return id > 0 && std::ranges::count(currentPartyCharacterIDs, id) > 1; });
}

// Compares addresses, not contents: two separate loadouts that hold the same items pass. Outside
// boss dungeons the second loadout is not looked at and the check passes.
bool DungeonViewMenu::AreTheUtilityLoadoutsTheSame() const {
  MenuManager& menus = *MenuManager::Instance;
  return currentDungeonSelected->bossDungeon && &menus.GetCurrentUtilityLoadout() == &menus.GetSecondUtilityLoadout();
}

// Both departure buttons ask this again when pressed, as UpdateDepartureButtons merely colours
// them. An expedition that is still being resolved also blocks leaving, but that has neither a
// warning object nor a log line.
bool DungeonViewMenu::CanEnterDungeon() const {
  for (const DepartureCheck& check : kDepartureChecks) {
    if (!(this->*check.fails)()) continue;
    Log::Info("{}", check.logLine);
    return false;
  }
  return !ExpeditionManager::Instance->IsResolvingExpedition();
}

// Runs all the checks without stopping at a failure, unlike CanEnterDungeon, so that each warning
// is switched on or off to match the present state.
void DungeonViewMenu::UpdateDepartureButtons() {
  bool mayLeave = true;
  for (int check = 0; check < Count(kDepartureChecks); ++check) {
    const bool fails = std::invoke(kDepartureChecks[check].fails, this);
    warnings_.at(check)->SetActive(fails);
    mayLeave &= !fails;
  }

  const DungeonInfo& dungeon = *currentDungeonSelected;
  enterButton_->SetActive(!dungeon.expeditionOnlyDungeon);
  enterButton_->SetColor(ButtonColor::Allowed(mayLeave));
  enterText_->SetText(DescribeVisits(dungeonVisits));
  // A dungeon that is for expeditions alone shows this button even while expeditions are locked,
  // since its enter button is hidden. Other dungeons need expeditions unlocked and must not be
  // endless.
  sendButton_->SetActive(dungeon.expeditionOnlyDungeon ||
                         (!dungeon.endlessDungeon && TownManager::Instance->AreExpeditionsUnlocked()));
  sendButton_->SetColor(ButtonColor::Allowed(mayLeave));
  sendText_->SetText(
      fmt::format("{} ({})", Localize("DungeonViewMenuSendExpeditionButton"), DescribeTimeAway(dungeonExpeditionTime)));

  // At most one of the two floor buttons shows: an abyss gets its own even if it is also marked
  // endless.
  endlessFloorButton_->SetActive(dungeon.endlessDungeon && !dungeon.IsAbyss());
  abyssFloorButton_->SetActive(dungeon.IsAbyss());
  abyssFloorText_->SetText(Localize(useabysshighestfloor_ ? "DungeonViewMenuAbyssButtonHighestFloor"
                                                          : "DungeonViewMenuAbyssButtonStartingFloor"));
  abyssFloorText_->SetColor(useabysshighestfloor_ ? TextColor::Yellow() : TextColor::White());
  abyssFloorIcon_->SetSprite(useabysshighestfloor_ ? abyssHighestFloorSprite_ : abyssStartingFloorSprite_);
}

// UpdateMenu comes last so that it finds the visits and the time of the new choice already stored.
void DungeonViewMenu::StepVisitChoice(int step) {
  currentDungeonVisitChoice = Pager::Wrap(currentDungeonVisitChoice, step, Count(dungeonVisitChoices_));
  dungeonVisits = dungeonVisitChoices_[currentDungeonVisitChoice];
  dungeonExpeditionTime = dungeonExpeditionTimeChoices_[currentDungeonVisitChoice];
  UpdateMenu();
}

void DungeonViewMenu::ButtonGoToDungeon() {
  // The menu test goes first, so a press while no new menu can open logs no failed check.
  if (!MenuManager::Instance->CanEnterANewMenu() || !CanEnterDungeon()) return;
  SaveFile& save = *SaveFile::Instance;
  // Done before the autosave, so that a save made here includes the change, and before the run
  // starts, so that this call does not touch the loot still to come.
  save.inventory.SetAllItemsAsOld();
  SaveManager::Instance->SaveIfAutosaving();
  ExpeditionManager::Instance->StartNewDungeonExpeditionData(currentPartyCharacterIDs,
                                                             currentDungeonSelected->dungeonID);
  // A copy, because it is cut to the number of parties that go and then moved away, while the save
  // keeps its own list. With three places to a party, 3 ids leave one index and 9 leave three.
  std::vector<int> parties = save.currentPartyIndices;
  parties.resize(currentPartyCharacterIDs.size() / PartyLoadout::kSize);
  // Visits and starting floor are handed over before StartDungeon, so they are in place when the
  // run begins.
  DungeonManager::Instance->SetDungeonVisits(dungeonVisits, currentFloorChosen);
  DungeonManager::Instance->StartDungeon(*currentDungeonSelected, std::move(parties));
  AudioManager::Instance->PlaySound(SoundId::kTitleStart);
  TownManager::Instance->RestockTown();
}

// A boss expedition takes the first three party indices and any other takes the first alone. They
// are read without a bounds check, so the save's list must be long enough for the kind of dungeon.
void DungeonViewMenu::ButtonSendOnExpedition() {
  if (!CanEnterDungeon()) return;
  const DungeonInfo& dungeon = *currentDungeonSelected;
  const std::string place = Tinted(TextColorId::kHighlight, dungeon.GetNameInSentence());
  // The return time is worked out here for the message: the present time plus the chosen seconds.
  // The expedition itself is given the duration, not this moment.
  expeditionText_->SetText(Localize("DungeonViewMenuWillReturnMessage", {{"dungeonLocation", place}}) + "\n\n" +
                           WallClock::Now().AddSeconds(dungeonExpeditionTime).ToGeneralText());
  expeditionPanel_->Show();

  SaveFile& save = *SaveFile::Instance;
  const std::vector<int>& parties = save.currentPartyIndices;
  if (dungeon.bossDungeon) {
    save.StartBigExpedition(parties[0], parties[1], parties[2], dungeon.dungeonID, dungeonExpeditionTime);
  } else {
    save.StartExpedition(parties[0], dungeon.dungeonID, dungeonExpeditionTime);
  }
  AchievementManager::Instance->CompleteAchievement(AchievementId::kSendOff);
  // Follows the start of the expedition, so the screen is redrawn from the save as it now stands.
  UpdateMenu();
  AudioManager::Instance->PlaySound(SoundId::kTitleStart);
}

void DungeonViewMenu::ButtonCloseExpeditionPanel() { ButtonMappingManager::ClosePanel(*expeditionPanel_); }

}  // namespace qm
