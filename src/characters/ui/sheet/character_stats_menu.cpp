/*
 * Runs a member's sheet: a row of tabs, of which the chosen one is visible and filled, and a panel
 * that asks before the member is let go. UpdateMenu redraws the header, portrait and shortcuts and
 * ends in ShowTab, which fills the current tab from Member(). Turning the menu on, a changed skill
 * and Ascend All each come back through UpdateMenu. Letting go takes two steps: the first fills
 * and shows the panel, the second acts on whoever is the current member by then.
 */
#include "characters/ui/sheet/character_stats_menu.h"

#include "characters/character.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_database.h"
#include "characters/definitions/stat_database.h"
#include "characters/ui/portraits/character_face_display.h"
#include "characters/ui/sheet/race_summary.h"
#include "characters/ui/stat_texts.h"
#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/data/definitions.h"
#include "engine/locale/localization.h"
#include "engine/render/text/rich_text.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/ids/sound_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/ui/menu_buttons.h"
#include "frame/ui/pager.h"
#include "frame/ui/tab_row.h"
#include "guild/dismissal.h"
#include "guild/guild_manager.h"
#include "guild/town/town_manager.h"
#include "save/save_file.h"
#include "screens/description/description_menu.h"
#include "screens/description/description_widgets.h"
#include "screens/story/text_cutscene_info.h"
#include "screens/story/text_cutscene_menu.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {
namespace {

/// Block chance past its cap still counts for something, so the sheet adds the whole of it in brackets.
std::string GetSheetText(const Character& member, const StatInfo& stat) {
  // Stays 0 for every stat but the two block chances, which sends the others to the plain text.
  float uncapped = 0;
  if (stat.statID == StatId::kPhysicalBlockChance) uncapped = member.totalPhysicalBlockChance;
  if (stat.statID == StatId::kMagicalBlockChance) uncapped = member.totalMagicalBlockChance;
  // The first test turns the other stats away whatever their maxAmount is. With a maxAmount of
  // 0.75, a total of 0.75 and 0.9 uncapped, the text becomes "75(90)%"; at 0.75 uncapped or less
  // there is nothing to add in brackets.
  if (uncapped <= 0 || uncapped <= stat.maxAmount) return GetStatTotalText(member, stat);
  return Concat(FormatNumber(member.GetTotalStatFloat(stat.statID) * 100, "0.#"), "(",
                FormatNumber(uncapped * 100, "0.#"), ")%");
}

/// In the order of the data tab's labels.
constexpr std::string (LifetimeStatistics::*kDeedTexts[])() const = {
    &Character::DataGetTotalDungeonTime,   &Character::DataGetTotalKills,          &Character::DataGetTotalDeaths,
    &Character::DataGetTotalDamageDealt,   &Character::DataGetHighestDamageDealt,  &Character::DataGetTotalDamageTaken,
    &Character::DataGetHighestDamageTaken, &Character::DataGetTotalCrits,          &Character::DataGetHighestCrit,
    &Character::DataGetTotalHeals,         &Character::DataGetHighestHeal,         &Character::DataGetTotalAbilityUses,
    &Character::DataGetFavoriteAbility,    &Character::DataGetFavoriteAbilityUses, &Character::DataGetTotalBlocks,
    &Character::DataGetTotalDodges,        &Character::DataGetTotalMisses,         &Character::DataGetStatusesGained,
    &Character::DataGetTotalSkillLevelUps, &Character::DataGetTotalSkillExpGained, &Character::GetAverageDPSString,
    &Character::GetLastDPSString,
};

}  // namespace

void CharacterStatsMenu::Bind(Binder& bind) {
  // Binds the header panel and the buttons that turn to another member, which the base class owns.
  MemberMenu::Bind(bind);
  bind.Field("tabs", categoryButtons_);
  bind.Field("section", statSections_);
  bind.Field("shortcuts", shortcuts_);
  bind.Field("raceSummary", raceSummary_);
  bind.Field("overall", overallLevelSkillInfo_);
  characterStatsSkills_.Bind(bind, "skills");
  bind.Field("ascendancyButtonText", ascendancyButtonText_);
  bind.Field("ascendAll", ascendAllButton_);
  bind.Field("skillsDisplayText", skillsDisplayText_);
  mainStats_.Bind(bind, "mainStats");
  bonusStats_.Bind(bind, "bonusStats");
  bind.Field("dataAmount", dataAmounts_);
  bind.Field("notes", notesInputField_);
  bind.Field("likeness", likeness_);
  bind.Field("deleteCharacterPanel", deleteCharacterPanel_);
  bind.Field("deleteCharacterMessageText", deleteCharacterMessageText_);
  bind.Field("deleteCharacterFace", deleteCharacterFace_);
  // The ID is resolved while binding, so the scene is at hand when a main character is let go.
  bind.Parsed("LeavingOstvaleEnd",
              [this](std::string_view id) { leavingOstvaleEnd_ = &Definitions::Current().Get<TextCutsceneInfo>(id); });

  bind.Handler("ShowTab", &CharacterStatsMenu::ShowTab);
  bind.Handler<int>("StepTab", [this](int step) { ShowTab(Pager::Wrap(currentTab_, step, Count(statSections_))); });
  bind.Handler("ButtonAscendAll", &CharacterStatsMenu::ButtonAscendAll);
  bind.Handler("ButtonDeleteCharacter", &CharacterStatsMenu::ButtonDeleteCharacter);
  bind.Handler("ButtonConfirmDeleteCharacterYes", &CharacterStatsMenu::ButtonConfirmDeleteCharacterYes);
  bind.Handler("ButtonConfirmDeleteCharacterNo", [this] { ButtonMappingManager::ClosePanel(*deleteCharacterPanel_); });
  bind.Handler("ButtonEditCharacter", [] { MenuManager::Instance->GoToMenu(MenuId::kCharacterEditMenu); });
  // Written to the member at each change, so there is no separate step that stores the notes.
  bind.Handler("OnNotesInputChange", [this] { Member().characterNotes = notesInputField_->Text(); });
  bind.Handler("ButtonAscendancyInfo",
               [] { MenuManager::Instance->descriptionMenu->ShowAscendancyDescription(Member()); });
  bind.Handler("ButtonAscendancyOver", [] { TooltipMenu::Instance->DisplayAscendancyInfoTooltip(Member()); });
  bind.Handler("ButtonAscendancyExit", [] { TooltipMenu::TurnOffTooltips(); });
  bind.Handler("ButtonChangeSkillsDisplay", [this] {
    showSkillExpRate_ = !showSkillExpRate_;
    // The switch affects this tab alone, so the rest of the sheet is not redrawn.
    ShowSkills();
  });
}

void CharacterStatsMenu::OnWake() {
  // Connects the member picker; without it a pick would not redraw the sheet.
  MemberMenu::OnWake();
  MenuManager::Instance->descriptionMenu->skillChanged.Connect(*this, [this] {
    // A hidden sheet can skip this, as TurnOnMenu redraws it anyway.
    if (IsShown()) UpdateMenu();
  });
}

void CharacterStatsMenu::TurnOnMenu() {
  // Comes before UpdateMenu because the tabs read stat totals and do not work them out again.
  GuildManager::Instance->UpdateStatsOfAllGuildMembers();
  // Takes away a question left open earlier, which may have been about another member.
  deleteCharacterPanel_->Hide();
  Show();
  UpdateMenu();
}

void CharacterStatsMenu::GoBackOneStep() {
  // The first step back closes only the question; the next one leaves the sheet.
  if (deleteCharacterPanel_->IsShown()) return ButtonMappingManager::ClosePanel(*deleteCharacterPanel_);
  MainMenu::GoBackOneStep();
}

void CharacterStatsMenu::UpdateMenu() {
  UpdateHeader();
  likeness_->GetCharactersFace(Member());
  for (const auto& shortcut : shortcuts_) shortcut->SetActive(TownManager::Instance->IsMenuUnlocked(shortcut->menuID));
  // Passes the remembered tab, so a redraw leaves the player where they were.
  ShowTab(currentTab_);
}

void CharacterStatsMenu::ShowTab(int tab) {
  currentTab_ = tab;
  categoryButtons_->Select(tab);
  for (int section = 0; section < Count(statSections_); ++section) statSections_[section]->SetActive(section == tab);
  // Hidden tabs are not filled and may hold old content, but each is filled again when turned to.
  // A tab without a case here would show its section with whatever it last held.
  switch (tab) {
    case kRaceTab:
      return raceSummary_->ShowRaceInfo(Member().Race());
    case kSkillsTab:
      return ShowSkills();
    case kMainStatsTab:
      return ShowStats(mainStats_, StatGroup::MainStat);
    case kBonusStatsTab:
      return ShowStats(bonusStats_, StatGroup::BonusStat);
    case kDataTab:
      return ShowData();
    case kNotesTab:
      return notesInputField_->SetText(Member().characterNotes);
  }
}

void CharacterStatsMenu::ShowSkills() {
  const Character& member = Member();
  ascendancyButtonText_->SetText(
      Concat(Localize("CharacterStatsMenuAscendancyLevel"), "\n", std::to_string(member.GetAscendancyLevel())));
  skillsDisplayText_->SetText(
      Localize(showSkillExpRate_ ? "CharacterStatsMenuShowingRate" : "CharacterStatsMenuShowingExp"));
  // Passes false whatever showSkillExpRate_ says, so the switch changes only the rows of trainable
  // skills.
  overallLevelSkillInfo_->UpdateSkillInfo(SkillDatabase::Instance->OverallSkill(), member, false);
  // Emptied before the loop, so that Next starts the list afresh instead of adding to the last
  // member's rows.
  characterStatsSkills_.Clear();
  for (const SkillInfo* skill : SkillDatabase::Instance->trainableSkills) {
    characterStatsSkills_.Next().UpdateSkillInfo(*skill, member, showSkillExpRate_);
  }
  ascendAllButton_->SetActive(member.CanAscendAnySkill());
  // As the Ascend of one skill: shown for a skill at its top, refused while none of them could ascend.
  ascendAllButton_->SetAllowed(member.CouldAscendAnySkill());
}

void CharacterStatsMenu::ShowStats(RowPool<CharacterMenuStat>& rows, StatGroup group) {
  const Character& member = Member();
  rows.Clear();
  for (const StatInfo* stat : StatDatabase::Instance->statDatabaseList) {
    // A main stat also needs displayInItemDescriptions to be listed; a bonus stat is listed
    // without regard to that flag.
    if (stat->statGroup != group || (group == StatGroup::MainStat && !stat->displayInItemDescriptions)) continue;
    // The row gets the plain number to test against the cap, and the text apart from it because
    // block chance may add brackets.
    rows.Next().UpdateStat(*stat, member.GetTotalStatFloat(stat->statID), GetSheetText(member, *stat));
  }
}

void CharacterStatsMenu::ShowData() {
  // Pairs texts and labels by position, so a new entry in kDeedTexts needs a label at the same
  // place in the scene. With fewer labels than texts, at throws.
  for (size_t deed = 0; deed < std::size(kDeedTexts); ++deed)
    dataAmounts_.at(deed)->SetText(std::invoke(kDeedTexts[deed], Member()));
}

void CharacterStatsMenu::ButtonAscendAll() {
  // The same test that sets whether the button is allowed, so a refused press makes no sound and
  // changes nothing.
  if (!Member().CouldAscendAnySkill()) return;
  AudioManager::Instance->PlaySound(SoundId::kAscend);
  Member().AscendAllSkills();
  // The whole sheet is redrawn, as the header shows the ascendancy level too.
  UpdateMenu();
}

void CharacterStatsMenu::ButtonDeleteCharacter() {
  const Character& member = Member();
  // The name goes into a rich text message, so markup in it must not take effect there.
  const std::string name = EscapeRichText(member.characterName);
  const std::string race = member.Race().GetName();
  const auto tell = [&](std::string_view key) { return Localize(key, {{"charName", name}, {"raceName", race}}); };
  deleteCharacterMessageText_->SetText(
      Concat(tell("CharacterStatsMenuLetGoAreYouSure"), "\n\n", tell("CharacterStatsMenuLetGoEquipsReturned")));
  deleteCharacterFace_->GetCharactersFace(member);
  // Shown last, once the message and the face are those of this member.
  deleteCharacterPanel_->Show();
}

void CharacterStatsMenu::ButtonConfirmDeleteCharacterYes() {
  MenuManager& menus = *MenuManager::Instance;
  // Closed before either way out, so that the question does not stay open behind the next screen.
  ButtonMappingManager::ClosePanel(*deleteCharacterPanel_);
  // A main character is not dismissed here: the cutscene starts, and the roster and the current
  // character stay untouched by this method.
  if (Member().characterType == CharacterType::MainCharacter)
    return menus.textCutsceneMenu->StartCutscene(*leavingOstvaleEnd_);
  DismissMember(Member());
  // The current character is still the dismissed member, so the head of the roster takes over
  // before another screen can read it. The roster must not be empty here, as front has no check of
  // its own.
  menus.currentCharacter = SaveFile::Instance->characterRoster.front();
  menus.GoToMenu(MenuId::kRosterMenu);
}

}  // namespace qm
