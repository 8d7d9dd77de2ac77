/*
 * Reports on the run held in RunReport. TurnOnMenu resets the section and page numbers and calls
 * SetUpMenu, which fills the totals, the loot and the monsters, enters the run in the lifetime
 * statistics if that has not been done, and checks achievements. It ends in UpdateMenu, which
 * redraws what depends on the chosen section, party page and log page. The buttons for those
 * change a number and call UpdateMenu alone, so they do not repeat the setup.
 */
#include "dungeons/ui/results/dungeon_results_menu.h"

#include <algorithm>

#include "characters/character_maker.h"
#include "characters/definitions/monster_info.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/ids/dungeon_ids.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/run_shorthands.h"
#include "dungeons/ui/dungeon_badge.h"
#include "dungeons/ui/dungeon_lists.h"
#include "dungeons/ui/results/results_menu_character_card.h"
#include "dungeons/ui/world_map/dungeon_select_menu.h"
#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "frame/ui/pager.h"
#include "frame/ui/tab_row.h"
#include "guild/ids/achievement_ids.h"
#include "items/ui/grid/inventory_menu.h"
#include "save/save_manager.h"

namespace qm {
namespace {

// 47 hours, 56 minutes and 40 seconds, compared with the total time of a single report.
constexpr int kPilgrimageSeconds = 172'600;
constexpr int kRunsOfAGroundhog = 50;

// Zero and negative numbers are muted whatever colour is passed, so an empty result does not look
// like a gain or a loss.
std::string GetTextColor(int64_t number, std::string_view colorString) {
  return Tinted(number > 0 ? colorString : TextColorId::kMuted, std::to_string(number));
}

// The names of the left column's figures, in the order that `ShowTotals` fills them.
constexpr std::string_view kTotalNames[] = {"successesText", "failuresText", "masteryText", "monstersText",
                                            "itemsText",     "valtsText",    "timeText"};

// Adds to running totals, so a second call with the same report would count it twice; SetUpMenu
// prevents that with a flag kept in the report. The level-ups come separately because they are
// worked out there from the dungeon's present level.
void AddToLifetimeStatistics(const ExpeditionData& report, int levelUps) {
  GuildManager& guild = *GuildManager::Instance;
  guild.DataAddDungeonTime(report.totalSeconds);
  // Widened before the addition, so that the sum is formed in 64 bits.
  guild.DataAddDungeonRuns(int64_t{report.successes} + report.fails);
  guild.DataAddDungeonFloors(report.floors);
  guild.DataAddDungeonSuccesses(report.successes);
  guild.DataAddDungeonFailures(report.fails);
  guild.DataAddDungeonLevelUps(levelUps);
  guild.DataAddDungeonExp(report.dungeonMasteryGained);
  guild.DataAddDungeonEvents(report.events);
  guild.DataAddSecretEvents(report.secretEvents);
  guild.DataAddEncounters(report.encounters);
  guild.DataAddAmbushes(report.ambushes);
  guild.DataAddAdvantages(report.advantages);
  guild.DataAddMimicsFound(report.mimics);
  guild.DataAddChestsOpened(report.chestsOpened);
  guild.DataAddChestsUnlocked(report.chestsUnlocked);
  guild.DataAddTrapsDisarmed(report.trapsDisarmed);
  guild.DataAddTrapsSprung(report.trapsSprung);
  guild.DataAddTreasureFloors(report.treasurefloors);
  guild.DataAddItemsGained(Count(report.itemsGained));
  guild.DataAddLegendariesFound(report.GetLegendariesFound());
  guild.DataAddBossKills(report.bossKills);
  guild.DataAddEliteKills(report.eliteKills);
  guild.DataAddRevives(report.revives);
  guild.DataAddCurrencyGained(report.currencyGained);
  guild.DataAddUtilityUses(report.utilityUses);
}

}  // namespace

void DungeonResultsMenu::Bind(Binder& bind) {
  bind.Own(badge_);
  bind.Field("dungeonLevelUpsText", dungeonLevelUpsText_);
  // Binds by position, so the index of a name here is the index of its figure in ShowTotals.
  for (int total = 0; total < Count(totals_); ++total) bind.Field(kTotalNames[total], totals_[total]);
  bind.Field("sectionButtonImages", sectionButtonImages_);
  bind.Field("sectionPanels", sectionPanels_);
  bind.Field("characterCards", characterCards_);
  bind.Field("partyPager", partyPager_);
  bind.Field("statsInventory", statsInventory_);
  bind.Field("monsters", monsters_);
  bind.Field("dungeonLogButton", dungeonLogButton_);
  bind.Field("dungeonLogPager", dungeonLogPager_);
  bind.Field("dungeonLogText", dungeonLogText_);
  bind.Field("dungeonLogScrollRect", dungeonLogScrollRect_);

  bind.Handler("ButtonSection", &DungeonResultsMenu::ButtonSection);
  bind.Handler("ButtonExit", &DungeonResultsMenu::ButtonExit);
  bind.Handler("ButtonGoToDungeon", &DungeonResultsMenu::ButtonGoToDungeon);
  bind.Handler<int>("ButtonStepSection", [this](int step) {
    // While the log button is hidden the last section is left out of the stepping: with five
    // panels, the steps wrap over the first four.
    ButtonSection(Pager::Wrap(currentSection, step, Count(sectionPanels_) - (dungeonLogButton_->IsActive() ? 0 : 1)));
  });
  bind.Handler<int>("ButtonPartyPage", [this](int step) {
    // The number of pages is taken from the report on each press, since the party count differs
    // from run to run.
    partyPage = Pager::Wrap(partyPage, step, Pager::PageCount(Count(RunReport().partyData), Count(characterCards_)));
    UpdateMenu();
  });
  bind.Handler<int>("ButtonDungeonLogs", [this](int step) {
    dungeonLogPage = Pager::Wrap(dungeonLogPage, step, RunReport().GetDungeonLogAmount());
    UpdateMenu();
  });
}

void DungeonResultsMenu::TurnOnMenu() {
  MainMenu::TurnOnMenu();
  Show();
  // Must come before SetUpMenu, which draws with these numbers; pages left from a longer report
  // could lie outside the new one.
  currentSection = partyPage = dungeonLogPage = 0;
  SetUpMenu();
}

void DungeonResultsMenu::SetUpMenu() {
  ExpeditionData& report = RunReport();
  // Stops here when no run was recorded, before the pointer is stored and dereferenced.
  if (!report.dungeonInfo) throw Error("there is no run to report on");
  completedDungeon = report.dungeonInfo;
  // Comes before the level is read below, so that there is dungeon data to read it from.
  DungeonManager::Instance->MakeDungeonDataIfNoneExist(report.dungeonID);
  badge_->ShowDungeon(*completedDungeon);
  // A level of 3 before and 5 now gives 2. Anything below zero becomes 0, which leaves the text
  // empty.
  const int levelUps =
      std::max(DungeonManager::Instance->GetDungeonLevel(report.dungeonID) - report.dungeonLevelBefore, 0);
  dungeonLevelUpsText_->SetText(
      levelUps > 0 ? fmt::format("{} +{}", Localize("DungeonResultsMenuMasteryLevelUp"), levelUps) : "");
  ShowTotals(report);
  // The player can come back here from a screen that the overview led to.
  if (!std::exchange(report.isInLifetimeStatistics, true)) AddToLifetimeStatistics(report, levelUps);
  ShowFindings(report);
  // Outside the statistics guard, so it runs again each time the screen is set up.
  CheckForAchievements(report);
  UpdateMenu();
}

void DungeonResultsMenu::ShowTotals(const ExpeditionData& report) {
  const std::string figures[] = {
      GetTextColor(report.successes, TextColorId::kGain),
      GetTextColor(report.fails, TextColorId::kLoss),
      GetTextColor(report.dungeonMasteryGained, TextColorId::kGain),
      GetTextColor(report.GetTotalMonstersKilled(), TextColorId::kGain),
      GetTextColor(Count(report.itemsGained), TextColorId::kGain),
      GetTextColor(report.currencyGained, TextColorId::kGain),
      Tinted(TextColorId::kGain, ExpeditionManager::Instance->FullTimeLeftInExpedition(nullptr, report.totalSeconds)),
  };
  // Ties the figures to the names at compile time. The length of totals_ is set separately in the
  // header and has to change along with them.
  static_assert(std::size(figures) == std::size(kTotalNames));
  for (int total = 0; total < Count(totals_); ++total) totals_[total]->SetText(figures[total]);
}

void DungeonResultsMenu::ShowFindings(const ExpeditionData& report) {
  // The list is copied into a member, so the inventory view gets an Inventory of its own and the
  // report keeps its list.
  loot_.itemInventory = report.itemsGained;
  statsInventory_->ResetPage();
  statsInventory_->SetUpSoloInventoryMenu(Localize("DungeoningMenuLootObtainedTitle"), InventoryMode::Default,
                                          InventoryBottomNumberDisplayMode::Value, false, false, {}, loot_);

  std::vector<DungeonMonsterList::Entry> kills;
  for (const auto& [monsterID, amount] : report.monstersKilled) {
    // The ids are lowercased first because the kill counts may spell them with capitals that the
    // lookup key does not have.
    kills.push_back({CharacterMaker::Instance->GetMonsterRace(Lowercased(monsterID)), amount});
  }
  monsters_->ShowMonsters(kills);
  // This also decides whether ButtonStepSection can reach the last section.
  dungeonLogButton_->SetActive(report.GetDungeonLogAmount() > 0);
}

// Looks at this one report and not at the lifetime totals: 30 successes and 20 failures in it
// reach the 50 runs, while two reports of 25 runs do not.
void DungeonResultsMenu::CheckForAchievements(const ExpeditionData& report) {
  if (report.totalSeconds >= kPilgrimageSeconds) Achieve(AchievementId::kPilgrimage);
  if (int64_t{report.successes} + report.fails >= kRunsOfAGroundhog) Achieve(AchievementId::kGroundhogDungeon);
}

void DungeonResultsMenu::UpdateMenu() {
  sectionButtonImages_->Select(currentSection);
  for (int section = 0; section < Count(sectionPanels_); ++section)
    sectionPanels_[section]->SetActive(section == currentSection);
  UpdatePartyPage(RunReport());
  UpdateLogPage(RunReport());
}

// With three cards, page 1 shows slots 3 to 5. Slots past the end of the party data pass null,
// which makes the card hide its contents, so a half-filled page shows no one from the page before.
// The damage panel is left out for an expedition.
void DungeonResultsMenu::UpdatePartyPage(const ExpeditionData& report) {
  const int perPage = Count(characterCards_);
  const int pages = Pager::PageCount(Count(report.partyData), perPage);
  partyPager_->SetActive(pages > 1);
  partyPager_->ShowPage(partyPage, pages);
  for (int card = 0; card < perPage; ++card) {
    const int slot = partyPage * perPage + card;
    characterCards_[card]->UpdateCard(HasIndex(report.partyData, slot) ? &report.partyData[slot] : nullptr,
                                      !report.expeditionDungeon);
  }
}

// Without logs the pager is still told of one page, and GetDungeonLog is not called. The scroll
// comes after the new text is set, so that it goes to the end of that text.
void DungeonResultsMenu::UpdateLogPage(const ExpeditionData& report) {
  const int logs = report.GetDungeonLogAmount();
  dungeonLogPager_->SetActive(logs > 1);
  dungeonLogPager_->ShowPage(dungeonLogPage, std::max(logs, 1));
  dungeonLogText_->SetText(logs > 0 ? Trimmed(report.GetDungeonLog(dungeonLogPage)) : "");
  dungeonLogScrollRect_->ScrollToBottom();
}

void DungeonResultsMenu::ButtonSection(int sectionNumber) {
  currentSection = sectionNumber;
  UpdateMenu();
}

// The pointer is null until SetUpMenu has run, hence the first test. The rest asks for the right
// dungeon, the achievement and credits not yet seen.
bool DungeonResultsMenu::CanSeeEndCredits() const {
  return completedDungeon && completedDungeon->dungeonID == DungeonId::kBossDungeon10 &&
         AchievementManager::Instance->HasCompletedAchievement(AchievementId::kVantorel) &&
         !SaveFile::Instance->sawEndCredits;
}

void DungeonResultsMenu::ButtonExit() {
  MenuManager& menus = *MenuManager::Instance;
  // Returns to the expeditions menu if the player came from there, and otherwise to the dungeon
  // selection.
  if (!CanSeeEndCredits()) {
    return menus.GoToMenu(menus.lastMenuID == MenuId::kExpeditionsMenu ? MenuId::kExpeditionsMenu
                                                                       : MenuId::kDungeonSelectMenu);
  }
  // Set before SaveGame so that the save records it; from then on CanSeeEndCredits is false and
  // leaving takes the usual way.
  SaveFile::Instance->sawEndCredits = true;
  menus.GoToMenu(MenuId::kCreditsMenu);
  SaveManager::Instance->SaveGame();
}

// Relies on SetUpMenu having stored the dungeon, as the pointer is dereferenced unchecked.
void DungeonResultsMenu::ButtonGoToDungeon() { DungeonSelectMenu::SelectDungeonIfThereIsRoom(*completedDungeon); }

}  // namespace qm
