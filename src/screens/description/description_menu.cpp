/*
 * Opens the detail panel on a single subject and fills the page that suits it. Each display method
 * here first goes through StartPage, directly or by way of ShowText, which drops the state of the
 * last subject, hides the optional parts and shows the panel. Only then may a method store
 * callbacks, swap the main page for another or offer buttons, because StartPage would wipe them.
 * The stored item, offer, skill and hire callback decide what the bottom row does when it is
 * pressed, so at most one kind of subject should be held at a time.
 */
#include "screens/description/description_menu.h"

#include <fmt/format.h>

#include "characters/character.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_info.h"
#include "characters/definitions/title_info.h"
#include "characters/ui/portraits/change_character_menu.h"
#include "characters/ui/portraits/character_display_panel.h"
#include "combat/status/status_effect_info.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/scroll_view.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "frame/ui/text_color.h"
#include "guild/town/location_info.h"
#include "guild/town/town_manager.h"
#include "screens/compendium/monster_page.h"
#include "screens/description/description_page.h"
#include "screens/description/description_texts.h"
#include "screens/description/description_widgets.h"
#include "screens/description/recruit_page.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

void DescriptionMenu::Bind(Binder& bind) {
  bind.Field("descriptionPanel", descriptionPanel_);
  bind.Field("equippedDescriptionPanel", equippedDescriptionPanel_);
  bind.Field("mainPage", mainPage_);
  bind.Field("comparison", comparison_);
  bind.Field("characterDisplayPanel", characterDisplayPanel_);
  bind.Field("utilityLoadoutButtons", utilityLoadoutButtons_);
  bind.Field("statusEffectPanel", statusEffectPanel_);
  bind.Field("characterDescriptionPanel", characterDescriptionPanel_);
  bind.Field("monsterDescriptionPanel", monsterDescriptionPanel_);
  bind.Field("quantityMenuPanel", quantityMenuPanel_);
  bind.Field("bottomButton", bottomButton_);
  bind.Field("bottomBuyAndEquipButton", bottomBuyAndEquipButton_);
  bind.Field("lockButton", lockButton_);
  bind.Field("bottomAscendSkillButton", bottomAscendSkillButton_);
  bind.Field("purchaseSpriteIcon", purchaseSpriteIcon_);
  bind.Field("equipSpriteIcon", equipSpriteIcon_);
  bind.Field("unequipSpriteIcon", unequipSpriteIcon_);
  bind.Field("dismantleSpriteIcon", dismantleSpriteIcon_);
  bind.Field("lockSprite", lockSprite_);
  bind.Field("unlockSprite", unlockSprite_);

  bind.Handler("ButtonCloseMenu", &DescriptionMenu::ButtonCloseMenu);
  bind.Handler("ButtonBottom", &DescriptionMenu::ButtonBottom);
  bind.Handler("ButtonBuyAndEquip", &DescriptionMenu::ButtonBuyAndEquip);
  bind.Handler("ButtonLock", &DescriptionMenu::ButtonLock);
  bind.Handler("ButtonAscendSkill", &DescriptionMenu::ButtonAscendSkill);
  bind.Handler("ButtonChangeToUtilitySlot", &DescriptionMenu::ButtonChangeToUtilitySlot);
  // Picking a member there raises memberPicked, which OnWake has tied to drawing the item again.
  bind.Handler("ButtonChangeCharacter", [] { MenuManager::Instance->changeCharacterMenu->TurnOnMenu(); });
  // The panel does not choose a pack itself. It raises the signal and leaves the choice to whoever
  // listens.
  bind.Handler("ButtonChangeUtilityLoadout", [this] { utilityPackWanted.Raise(); });
}

void DescriptionMenu::OnWake() {
  // A new quantity changes the price, and with it what can be paid, so only the buttons are set up
  // again. SetupBottomButtons dereferences the current item, so the quantity row may be open only
  // while an item is held.
  quantityMenuPanel_->changed.Connect(*this, [this] { SetupBottomButtons(); });
  // The comparison and the equip button both depend on the current member, so the whole item is
  // drawn again.
  MenuManager::Instance->changeCharacterMenu->memberPicked.Connect(*this, [this] { GetDescriptionOfLastItem(); });
}

// The state is dropped even when the panel is already hidden, so no old callback stays behind.
// Code that still needs an item or callback after this call must have copied it first.
void DescriptionMenu::ButtonCloseMenu() {
  Forget();
  if (IsActive()) ButtonMappingManager::ClosePanel(Owner());
}

// Leftovers would misdirect the bottom row: a stored hire_ makes ButtonBottom hire, and a stored
// skill makes ButtonLock act on the skill instead of the item. hireCost_ may stay, since it is
// read only after a new hire has set it or while hire_ is held.
void DescriptionMenu::Forget() {
  currentItemObject_ = nullptr;
  currentInventoryMode_ = InventoryMode::Default;
  offer_ = {};
  itemIsWorn_ = false;
  skillToAscend_.clear();
  hire_ = nullptr;
}

void DescriptionMenu::StartPage() {
  Forget();
  ResetDescriptions();
  // The page covers whatever the pointer was resting on, and that one's tooltip with it.
  TooltipMenu::TurnOffTooltips();
  Show();
}

// Touches only what is visible, not the stored item or offer, which is why DrawItem can call it to
// draw the same item again. Each redraw therefore also scrolls back to the top. A new optional
// part must be hidden here, or it would stay on the next page.
void DescriptionMenu::ResetDescriptions() {
  mainPage_->Show();
  mainPage_->ScrollToTop();
  comparison_->Hide();
  characterDisplayPanel_->Hide();
  utilityLoadoutButtons_->Hide();
  statusEffectPanel_->Hide();
  characterDescriptionPanel_->Hide();
  monsterDescriptionPanel_->Hide();
  quantityMenuPanel_->Hide();
  bottomButton_->Hide();
  bottomBuyAndEquipButton_->Hide();
  lockButton_->Hide();
  bottomAscendSkillButton_->Hide();
}

void DescriptionMenu::ShowText(Sprite icon, std::string_view text) {
  StartPage();
  descriptionPanel_->Display(icon, text);
}

void DescriptionMenu::DisplayAbilityDescription(const AbilityInfo& ability, const CharacterPtr& character) {
  StartPage();
  // DisplayAbility draws the page and returns what the effects panel is to show, so both come from
  // one call. The character is dereferenced and must not be null.
  statusEffectPanel_->Open(descriptionPanel_->DisplayAbility(ability, *character), character);
}

void DescriptionMenu::ShowStatusEffectDescription(const StatusEffectInfo& effect) {
  ShowText(effect.icon, fmt::format("{}\n\n{}", DescriptionTexts::GetHeading(Utf8::Uppercased(effect.GetName())),
                                    effect.GetDescription(0)));
}

void DescriptionMenu::DisplaySkillDescription(const SkillInfo& skill) {
  ShowText(skill.skillIcon, GetSkillDescription(skill));
  // Must follow ShowText, which clears skillToAscend_ and hides the very buttons that this call
  // sets up.
  SetupBottomButtonsForSkill(skill.skillID);
}

void DescriptionMenu::DisplayStatDescription(const StatInfo& stat) { ShowText({}, GetStatDescription(stat)); }

void DescriptionMenu::DisplayRaceDescription(const RaceInfo& race) {
  ShowText(race.raceIcon, DescriptionTexts::GetRaceDescription(race));
}

void DescriptionMenu::DisplayTitleDescription(const TitleInfo& title) {
  ShowText(title.icon, fmt::format("{}\n\n{}", DescriptionTexts::GetHeading(Localize(title.displayName)),
                                   Localize(title.description)));
}

// The order matters: StartPage would clear hire_, so it is stored afterwards, and the cost must be
// in place before SetupHireButton reads it for the label and the check.
void DescriptionMenu::DisplayCharacterDescription(const Character& recruit, int cost, std::function<void()> hire) {
  StartPage();
  mainPage_->Hide();
  characterDescriptionPanel_->Display(recruit);
  hire_ = std::move(hire);
  hireCost_ = cost;
  SetupHireButton();
}

void DescriptionMenu::DisplayMonsterDescription(const MonsterInfo& monster) {
  StartPage();
  // StartPage has just shown the main page, and the monster has a page of its own in its place.
  mainPage_->Hide();
  monsterDescriptionPanel_->Show();
  // Set on every visit, so a state left by an earlier use of the page does not carry over.
  monsterDescriptionPanel_->monsterState = BeastiaryMonsterState::DefaultInfo;
  monsterDescriptionPanel_->ViewMonsterInfo(monster);
}

// The main text stays empty, because the description goes into the bottom text instead.
void DescriptionMenu::ShowAscendancyDescription(const Character& character) {
  ShowText({}, "");
  descriptionPanel_->SetBottomText(GetAscendancyDescription(character), TextColor::White());
}

void DescriptionMenu::DisplayLocationUpgradeDescription(const LocationInfo& location) {
  const int level = TownManager::Instance->GetLevelOfLocation(location);
  // The picture is that of the next level: a location at level 2 shows sprite 3. at() throws when
  // there is no such sprite, so ask only for a location that has a next level.
  ShowText(location.locationSprites.at(level + 1), GetLocationUpgradeDescription(location));
  descriptionPanel_->SetIconScale(2);
}

// The rates are passed on in the order received. All five are floats, so a swapped pair would
// compile without a word.
void DescriptionMenu::DisplayWorldSettingsDescription(float worldsetting1, float worldsetting2, float worldsetting3,
                                                      float worldsetting4, float worldsetting5) {
  ShowText({}, GetWorldSettingsDescription(worldsetting1, worldsetting2, worldsetting3, worldsetting4, worldsetting5));
}

void DescriptionMenu::DisplayGenericDescription(std::string_view text) { ShowText({}, text); }

}  // namespace qm
