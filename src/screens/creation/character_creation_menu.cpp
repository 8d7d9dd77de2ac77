/*
 * Runs the character creation screen in three modes: making a new character, editing one and
 * changing its race. StartMenu picks the character and sets up the controls for the mode,
 * UpdateMenu redraws from the character after each change, and confirming leads to the mode's next
 * menu. A new character receives a starting kit on confirmation; the inventory from before is
 * kept, so that coming back to the screen can undo the kit. Initialize prepares a new game and has
 * to run before a new character is started.
 */
#include "screens/creation/character_creation_menu.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/ui/portraits/character_face_display.h"
#include "engine/core/lists.h"
#include "engine/data/definitions.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "frame/audio/audio_manager.h"
#include "frame/custom_images/modding_manager.h"
#include "frame/custom_images/modding_ui_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/ids/sound_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "frame/ui/button_color.h"
#include "save/save_file.h"
#include "screens/creation/character_preview.h"
#include "screens/creation/creation_widgets.h"
#include "screens/creation/name_input_menu.h"
#include "screens/story/text_cutscene_info.h"
#include "screens/story/text_cutscene_menu.h"

namespace qm {

void CharacterCreationMenu::Bind(Binder& bind) {
  bind.Field("inputNameInput", inputNameInput);
  bind.Field("titleText", titleText_);
  bind.Field("nameInputMessageText", nameInputMessageText_);
  bind.Field("raceNameText", raceNameText_);
  bind.Field("confirmationInfoText", confirmationInfoText_);
  bind.Field("characterFaceDisplay", characterFaceDisplays_);
  bind.Field("colorButtonImages", colorButtonImages_);
  bind.Field("raceButtons", raceButtons_);
  bind.Field("finishCharacterButtonImage", finishCharacterButtonImage_);
  bind.Field("pipsSelectionIndicatorRaces", pipsSelectionIndicatorRaces_);
  bind.Field("pipsSelectionIndicatorFaces", pipsSelectionIndicatorFaces_);
  bind.Field("preview", preview_);
  bind.Field("customImagePages", customFaces_);
  bind.Field("customFolderText", customFolderText_);
  bind.Field("backButton", backButton_);
  bind.Field("customFaceButton", customFaceButton_);
  bind.Field("confirmationPanel", confirmationPanel_);
  bind.Field("colorPanel", colorPanel_);
  bind.Field("customFacePanel", customFacePanel_);
  bind.Field("howToCustomFacePanel", howToCustomFacePanel_);
  bind.Parsed("textCutscene",
              [this](std::string_view id) { textCutscene_ = &Definitions::Current().Get<TextCutsceneInfo>(id); });

  bind.Handler("ButtonOpenColorPanel", &CharacterCreationMenu::ButtonOpenColorPanel);
  bind.Handler("ButtonCloseColorPanel", [this] { ButtonMappingManager::ClosePanel(*colorPanel_); });
  bind.Handler("ButtonOpenCustomFacePanel", &CharacterCreationMenu::ButtonOpenCustomFacePanel);
  bind.Handler("ButtonCloseCustomFacePanel", [this] { ButtonMappingManager::ClosePanel(*customFacePanel_); });
  bind.Handler("ButtonOpenHowToCustomFacePanel", &CharacterCreationMenu::ButtonOpenHowToCustomFacePanel);
  bind.Handler("ButtonCloseHowToCustomFacePanel", &CharacterCreationMenu::ButtonCloseHowToCustomFacePanel);
  bind.Handler("ButtonOpenNameInputMenu", [] { MenuManager::Instance->nameInputMenu->TurnOnMenu(); });
  bind.Handler("ButtonConfirmCharacter", &CharacterCreationMenu::ButtonConfirmCharacter);
  bind.Handler("ButtonConfirmYes", &CharacterCreationMenu::ButtonConfirmYes);
  bind.Handler("ButtonConfirmNo", [this] { ButtonMappingManager::ClosePanel(*confirmationPanel_); });
  bind.Handler("ButtonHandleBack", &CharacterCreationMenu::ButtonHandleBack);
  BindChoices(bind);
}

// A chosen custom image is stored by its key alone. The numbered face stays as it was, ready for
// when the key is cleared.
void CharacterCreationMenu::OnWake() {
  customFaces_->chosen.Connect(*this, [this](const std::string& key) {
    currentCharacter_->customFaceID = key;
    UpdateMenu();
  });
}

void CharacterCreationMenu::Initialize() {
  // Set before the rolls: RandomRace does nothing in edit mode, and ChangeRace sets the character
  // up just in this mode.
  mode_ = Mode::CreateNew;
  hasseencutscene_ = false;
  // A snapshot left from an earlier game would otherwise be put into this one's inventory by
  // TakeBackStartingKit.
  inventoryBeforeKit_.reset();
  currentCharacter_ = MenuManager::Instance->currentCharacter = SaveFile::Instance->characterRoster.at(0);
  RandomRace();
  RandomFace();
  RandomColors();
  AudioManager::Instance->PlaySound(SoundId::kDiceRoll);
  // Comes after the race roll, because the name is drawn from the race.
  RandomName();
}

void CharacterCreationMenu::StartMenu(Mode mode) {
  // Indexed by the mode's number, so the order must match the values of Mode, as must that of
  // kNextMenus.
  constexpr std::string_view kTitleKeys[] = {"CharacterCreationMenuTitle", "CharacterCreationMenuEditTitle",
                                             "CharacterCreationMenuChangeRaceTitle"};
  MenuManager& menus = *MenuManager::Instance;
  MainMenu::TurnOnMenu();
  // Drops a trial race left from an earlier visit, whose saved choice might belong to another
  // character.
  beforePointing_.reset();
  mode_ = mode;
  currentCharacter_ = mode == Mode::CreateNew ? SaveFile::Instance->characterRoster.at(0) : menus.currentCharacter;
  // Needs currentCharacter_ set to the new character first, since it strips that character's
  // equipment and abilities.
  if (mode == Mode::CreateNew) TakeBackStartingKit();

  // Panels left open on the last visit are closed, so the screen starts on its bottom layer.
  for (const Ref<Object>& panel : {confirmationPanel_, colorPanel_, customFacePanel_, howToCustomFacePanel_}) {
    panel->Hide();
  }
  for (const Ref<Object>& control : raceButtons_) control->SetActive(mode != Mode::EditCharacter);
  backButton_->SetActive(mode != Mode::ChangeRace);
  customFaceButton_->SetActive(!ModdingManager::IsCustomContentDisabled());
  titleText_->SetKey(kTitleKeys[static_cast<int>(mode)]);
  inputNameInput->SetText(currentCharacter_->characterName);
  Show();
  UpdateMenu();

  // The mode is tested first, so opening the screen to edit does not use up the cutscene. The
  // exchange sets the flag as it reads it, and the scene plays once until Initialize clears the
  // flag.
  if (mode == Mode::CreateNew && !std::exchange(hasseencutscene_, true)) {
    menus.textCutsceneMenu->StartCutscene(*textCutscene_);
  }
}

// Safe to call after any change to the character, as it reads the character and writes to the
// widgets. It leaves the name field alone, which StartMenu and RandomName fill.
void CharacterCreationMenu::UpdateMenu() {
  const Character& character = *currentCharacter_;
  const bool hasName = !character.characterName.empty();
  // An empty name colours the button as not allowed, but it can still be pressed;
  // ButtonConfirmCharacter does the refusing.
  finishCharacterButtonImage_->SetColor(ButtonColor::Allowed(hasName));
  nameInputMessageText_->SetText(hasName ? "" : Tinted(TextColorId::kWarning, Localize("NameInputNameRequired")));

  colorButtonImages_.at(0)->SetColor(character.faceColorA);
  colorButtonImages_.at(1)->SetColor(character.faceColorB);
  colorButtonImages_.at(2)->SetColor(character.faceColorC);
  for (const Ref<CharacterFaceDisplay>& portrait : characterFaceDisplays_) portrait->GetCharactersFace(character);
  raceNameText_->SetText(character.Race().GetName());
  pipsSelectionIndicatorRaces_->UpdateIndicator(CurrentRace(), Count(CharacterMaker::Instance->characterRaceDatabase));
  pipsSelectionIndicatorFaces_->UpdateIndicator(character.characterFaceNumber, RaceInfo::kFaceCount);
  preview_->UpdatePreview(currentCharacter_);

  // The player types the name, so it is escaped to keep markup in it from being read as
  // formatting.
  confirmationInfoText_->SetText(FillPlaceholders(
      Concat(Localize("CharacterCreationMenuConfirmationInfo1"), "\n",
             Localize("CharacterCreationMenuConfirmationInfo2")),
      {{"characterName", EscapeRichText(character.characterName)}, {"raceName", character.Race().GetName()}}));
}

// Remembers which of the three colours the panel is for; UpdateColor uses the number as an index.
void CharacterCreationMenu::ButtonOpenColorPanel(int colorTypeID) {
  currentColorChoosing_ = colorTypeID;
  colorPanel_->Show();
}

void CharacterCreationMenu::ButtonOpenCustomFacePanel() {
  // Browses afresh at each opening, so the pages follow the dictionary as it is now.
  customFaces_->Browse(ModdingManager::Instance->customSpritesDictionary);
  customFacePanel_->Show();
}

void CharacterCreationMenu::ButtonOpenHowToCustomFacePanel() {
  // The help takes the place of the custom face panel, and closing it opens that panel again.
  ButtonMappingManager::ClosePanel(*customFacePanel_);
  customFolderText_->SetText(EscapeRichText(ModdingManager::FaceFolder().string()));
  howToCustomFacePanel_->Show();
}

void CharacterCreationMenu::ButtonCloseHowToCustomFacePanel() {
  ButtonMappingManager::ClosePanel(*howToCustomFacePanel_);
  ButtonOpenCustomFacePanel();
}

void CharacterCreationMenu::ButtonConfirmCharacter() {
  if (currentCharacter_->characterName.empty()) return;
  // An edit has nothing to confirm and goes straight on; the other two modes ask first.
  mode_ == Mode::EditCharacter ? ButtonConfirmYes() : confirmationPanel_->Show();
}

void CharacterCreationMenu::ButtonConfirmYes() {
  constexpr std::string_view kNextMenus[] = {MenuId::kGuildCreationMenu, MenuId::kCharacterMenu,
                                             MenuId::kGodsShrineMenu};
  confirmationPanel_->Hide();
  // The kit is given while the mode is known to be CreateNew, before the next menu opens.
  if (mode_ == Mode::CreateNew) GiveStartingKit();
  MenuManager::Instance->GoToMenu(kNextMenus[static_cast<int>(mode_)]);
}

void CharacterCreationMenu::GiveStartingKit() {
  // Must come before ApplyStartingStuff, or the snapshot would already hold the kit.
  inventoryBeforeKit_ = SaveFile::Instance->inventory;
  currentCharacter_->ApplyStartingStuff();
}

void CharacterCreationMenu::TakeBackStartingKit() {
  // No snapshot means that no kit was given, or that it was already taken back, so there is
  // nothing to undo.
  if (!inventoryBeforeKit_) return;
  // The exchange empties the snapshot as it is used, so a second call cannot restore an outdated
  // inventory.
  SaveFile::Instance->inventory = *std::exchange(inventoryBeforeKit_, std::nullopt);
  currentCharacter_->ResetEquipment();
  std::ranges::fill(currentCharacter_->equippedAbilityIDs, kEmptySlot);
  // Comes last, so that the stats no longer count the equipment and abilities just removed.
  currentCharacter_->UpdateStats();
}

// Back means finishing when editing, so an empty name keeps the player here. When changing race it
// does nothing, in line with the back button that StartMenu hides.
void CharacterCreationMenu::ButtonHandleBack() {
  if (mode_ == Mode::EditCharacter) {
    ButtonConfirmCharacter();
  } else if (mode_ == Mode::CreateNew) {
    MenuManager::Instance->GoToMenu(MenuId::kWorldSettingsMenu);
  }
}

// The help counts as layer 3 because it is reached from the custom face panel, on layer 2; with no
// panel open the layer is 1.
void CharacterCreationMenu::UpdateLayers() {
  const bool hasPanel = confirmationPanel_->IsShown() || colorPanel_->IsShown() || customFacePanel_->IsShown();
  currentMenuLayer = howToCustomFacePanel_->IsShown() ? 3 : hasPanel ? 2 : 1;
}

void CharacterCreationMenu::GoBackOneStep() {
  // The name input menu takes the step for itself, and nothing beneath it closes.
  if (NameInputMenu::Instance->IsShown()) return NameInputMenu::Instance->ButtonCloseMenu();
  // Measured before the panels close; afterwards the layer would come out as 1 even if the step
  // had just closed a panel.
  UpdateLayers();
  for (const Ref<Object>& panel : {confirmationPanel_, colorPanel_, customFacePanel_}) {
    ButtonMappingManager::ClosePanel(*panel);
  }
  // Runs after the loop because it opens the custom face panel again, which the loop would
  // otherwise close at once.
  if (howToCustomFacePanel_->IsShown()) ButtonCloseHowToCustomFacePanel();
  // An existing character must not be left without a name, so the base class's step is held back
  // until there is one. A new character is exempt.
  const bool wouldLeaveNameless = mode_ != Mode::CreateNew && currentCharacter_->characterName.empty();
  if (!wouldLeaveNameless) MainMenu::GoBackOneStep();
}

}  // namespace qm
