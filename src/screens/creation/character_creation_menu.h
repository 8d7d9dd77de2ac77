#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/character_types.h"
#include "engine/core/color.h"
#include "frame/main_menu.h"
#include "items/inventory.h"

namespace qm {

class CharacterFaceDisplay;
class CharacterPreview;
class Image;
class Label;
class ModdingUIManager;
class PipsSelectionIndicator;
class TextField;
struct RaceInfo;
struct TextCutsceneInfo;

enum class CharacterCreationMenuMode { CreateNew, EditCharacter, ChangeRace };

/// Where the guild master is made at the start of a game, a member's name and looks are edited, and a god's favour
/// changes a member's race. There is no draft: every choice is written straight into the character.
class CharacterCreationMenu : public MainMenu {
 public:
  using Mode = CharacterCreationMenuMode;

  Ref<TextField> inputNameInput;

  void Bind(Binder& bind) override;

  /// Gives a new game's main character a random race, looks and name.
  void Initialize();
  void StartMenu(Mode mode);
  void UpdateMenu();
  void UpdateLayers() override;
  void GoBackOneStep() override;

  // The choices (character_creation_choices.cpp).
  void ChangeRace(const RaceInfo& race);
  /// Pointing at a race puts it on the character, which goes back to the race and face it had when the pointer
  /// leaves, unless the race was pressed meanwhile.
  void PointAtRace(const RaceInfo& race);
  void StopPointingAtRace();
  void UpdateColor(const Color& newColor);
  std::string GetRandomName() const;
  /// Gives the character the name in the field.
  void ChangeName();

 private:
  void OnWake() override;

  void BindChoices(Binder& bind);
  int CurrentRace() const;
  void StepRace(int step);
  void ButtonChangeFace(int faceID);
  void StepFace(int step);
  void RandomRace();
  void RandomFace();
  void RandomColors();
  void RandomName();

  void ButtonOpenColorPanel(int colorTypeID);
  void ButtonOpenCustomFacePanel();
  void ButtonOpenHowToCustomFacePanel();
  void ButtonCloseHowToCustomFacePanel();
  void ButtonConfirmCharacter();
  void ButtonConfirmYes();
  void ButtonHandleBack();
  void GiveStartingKit();
  void TakeBackStartingKit();

  Ref<Label> titleText_;
  Ref<Label> nameInputMessageText_;
  Ref<Label> raceNameText_;
  Ref<Label> confirmationInfoText_;
  std::vector<Ref<CharacterFaceDisplay>> characterFaceDisplays_;
  std::vector<Ref<Image>> colorButtonImages_;
  std::vector<Ref<Object>> raceButtons_;
  Ref<Image> finishCharacterButtonImage_;
  Ref<PipsSelectionIndicator> pipsSelectionIndicatorRaces_, pipsSelectionIndicatorFaces_;
  Ref<CharacterPreview> preview_;
  Ref<ModdingUIManager> customFaces_;
  Ref<Label> customFolderText_;
  Ref<Object> backButton_, customFaceButton_;
  Ref<Object> confirmationPanel_, colorPanel_, customFacePanel_, howToCustomFacePanel_;
  const TextCutsceneInfo* textCutscene_ = nullptr;

  CharacterPtr currentCharacter_;
  Mode mode_ = Mode::CreateNew;
  int currentColorChoosing_ = 0;
  bool hasseencutscene_ = false;
  /// While a race is pointed at and not pressed: the race and custom face that the character had before.
  std::optional<std::pair<const RaceInfo*, std::string>> beforePointing_;
  /// Set while the main character holds a starting kit that a return to this screen must undo.
  std::optional<Inventory> inventoryBeforeKit_;
};

}  // namespace qm
