/*
 * Runs a visit to the training screen: choose a member, choose a skill, buy levels. Changing the
 * member goes through TurnOnMenu, which drops the chosen skill and the recorded gains; choosing a
 * skill and buying go through UpdateMenu, which redraws from currentCharacter_, skillSelected_ and
 * skillLevelsBefore_. Skill buttons call SelectSkillToTrain, and upgrade buttons call
 * ButtonUpgrade once they have taken the price. ButtonUpgrade needs a chosen skill, and ShowOffers
 * keeps the offers hidden until there is one.
 */
#include "guild/ui/training/skill_training_menu.h"

#include "characters/character.h"
#include "characters/definitions/skill_database.h"
#include "characters/ids/skill_ids.h"
#include "characters/ui/portraits/change_character_menu.h"
#include "characters/ui/portraits/character_display_panel.h"
#include "engine/core/lists.h"
#include "engine/data/definitions.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/extensions.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/currency_panel.h"
#include "guild/guild_manager.h"
#include "guild/training_offer.h"
#include "guild/ui/training/skill_training_buttons.h"
#include "items/ui/equipment/expedition_points_change_panel.h"
#include "save/save_file.h"

namespace qm {

void SkillTrainingMenu::Bind(Binder& bind) {
  bind.Field("characterDisplayPanel", characterDisplayPanel_);
  bind.Field("characterSkillButtons", characterSkillButtons_);
  bind.Field("upgradeButtons", upgradeButtons_);
  bind.Field("hintText", hintText_);
  bind.Field("yard", yard_);
  bind.Handler("ButtonChangeCharacter", [] { MenuManager::Instance->changeCharacterMenu->TurnOnMenu(); });
  bind.Handler("ButtonNextCharacter", [this] { StepCharacter(1); });
  bind.Handler("ButtonBackCharacter", [this] { StepCharacter(-1); });
}

void SkillTrainingMenu::OnWake() {
  MenuManager::Instance->changeCharacterMenu->memberPicked.Connect(*this, [this] {
    // A pick made while this menu is hidden is ignored.
    if (IsShown()) TurnOnMenu();
  });
}

void SkillTrainingMenu::TurnOnMenu() {
  MainMenu::TurnOnMenu();
  GuildManager::Instance->UpdateStatsOfAllGuildMembers();
  // A reference, so falling back to the first of the roster also changes the current character
  // held by MenuManager. An empty roster makes at(0) throw.
  CharacterPtr& member = MenuManager::Instance->currentCharacter;
  if (!Contains(SaveFile::Instance->characterRoster, member)) member = SaveFile::Instance->characterRoster.at(0);
  currentCharacter_ = member;
  skillSelected_ = nullptr;
  // The levels belong to the member shown before, and comparing them with another's would show
  // false gains.
  skillLevelsBefore_.reset();
  Show();
  UpdateMenu();
}

void SkillTrainingMenu::StepCharacter(int step) {
  MenuManager::Instance->StepCurrentCharacter(step);
  TurnOnMenu();
}

void SkillTrainingMenu::SelectSkillToTrain(const SkillInfo& skillToTrain) {
  skillSelected_ = &skillToTrain;
  UpdateMenu();
}

void SkillTrainingMenu::UpdateMenu() {
  characterDisplayPanel_->UpdatePanel(currentCharacter_);
  ShowSkills();
  ShowOffers();
  MenuManager::Instance->currencyPanel->UpdatePanel();
}

void SkillTrainingMenu::ShowSkills() {
  const std::vector<const SkillInfo*>& skills = SkillDatabase::Instance->trainableSkills;
  for (int place = 0; place < Count(characterSkillButtons_); ++place) {
    SkillTrainingSkillButton& button = *characterSkillButtons_[place];
    button.SetActive(HasIndex(skills, place));
    if (!HasIndex(skills, place)) continue;

    const SkillInfo& skill = *skills[place];
    // Goes first, because it resets the colour to blue and shows the experience rate, which the
    // lines below then override.
    button.UpdateSkillInfo(skill, *currentCharacter_);
    // From 12 before to 15 now shows +3; a skill raised by a bonus roll shows its gain too.
    if (skillLevelsBefore_)
      button.ShowLevelUps(currentCharacter_->skillLevels.Get(skill) - skillLevelsBefore_->Get(skill));
    // Comparing addresses works because the button passes back the very SkillInfo it was given
    // from this list.
    if (skillSelected_ == &skill) button.SetColor(ButtonColor::Yellow());
    if (skillSelected_ && skillSelected_->IsARelatedTrainingSkill(skill)) button.SetColor(ButtonColor::Green());
  }
}

void SkillTrainingMenu::ShowOffers() {
  // Buttons beyond the number of offers stay hidden; more offers than buttons would make at()
  // throw.
  for (const Ref<SkillTrainingUpgradeButton>& button : upgradeButtons_) button->Hide();
  yard_->SetActive(!skillSelected_);
  if (!skillSelected_) return hintText_->SetKey("SkillTrainingMenuPickASkill");

  const int level = currentCharacter_->GetSkillLevel(skillSelected_->skillID);
  const std::vector<const TrainingOffer*> offers = Definitions::Current().All<TrainingOffer>();
  for (int place = 0; place < Count(offers); ++place) {
    const TrainingOffer& offer = *offers[place];
    upgradeButtons_.at(place)->UpdateButton(offer,
                                            GetTrainingCostsInRange(level, offer.upgrades, skillSelected_->maxLevel));
  }
  // The first offer speaks for the rest: if it buys no level, the skill is shown as mastered.
  hintText_->SetText(
      Localize(upgradeButtons_.at(0)->IsActive() ? "SkillTrainingMenuLessons" : "SkillTrainingMenuMastered",
               {{"x1", skillSelected_->GetName()}}));
}

void SkillTrainingMenu::ButtonUpgrade(int upgrades, float bonusChance) {
  Character& member = *currentCharacter_;
  const int pointsBefore = member.totalExpeditionPoints;
  // Copied before any level is added, so that ShowSkills can subtract it.
  skillLevelsBefore_ = member.skillLevels;

  const auto countTowardsOverallLevel = [&] { member.GainSkillExp(SkillId::kLevel, ExpGainAmountType::Normal, 1); };
  for (int level = 0; level < upgrades; ++level) {
    member.AddSkillLevel(skillSelected_->skillID, 1);
    countTowardsOverallLevel();
    // Rolled once per paid level: 5 levels at a chance of 0.2 give one extra on average. An extra
    // counts towards the overall level when AddRandomNonLevelSkillLevel reports success.
    if (Helper::RollChance(bonusChance) && member.AddRandomNonLevelSkillLevel()) countTowardsOverallLevel();
  }
  // Before the panel and the redraw, so that both show the member as recalculated.
  member.UpdateStats();

  MenuManager::Instance->epChangePanel->Display(pointsBefore, member.totalExpeditionPoints);
  AudioManager::Instance->PlaySound(SoundId::kBuy);
  UpdateMenu();
}

}  // namespace qm
