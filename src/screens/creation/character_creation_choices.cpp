/*
 * Holds the part of the creation menu that changes the character: race, face, colours and name.
 * The stepping, random and direct choices funnel into a few setters, which write to the current
 * character and then call UpdateMenu to redraw from it. Picking a race, a numbered face or a
 * colour also clears the custom face. Pointing at a race is a trial that applies the race for real
 * and keeps the earlier choice so that it can be put back.
 */
#include "characters/character.h"
#include "characters/character_maker.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/scene/binder.h"
#include "engine/ui/text_field.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/ui/pager.h"
#include "screens/creation/character_creation_menu.h"

namespace qm {
namespace {

const std::vector<const RaceInfo*>& PlayerRaces() { return CharacterMaker::Instance->characterRaceDatabase; }

/// A draw that lands on the current choice is replaced by the last or the second one.
int DrawAnotherChoice(int current, int count) {
  // With 5 choices and 2 the current one, a draw of 2 becomes 4 or 1. The min keeps the index
  // valid when there is a single choice.
  const int drawn = Random::Range(0, count);
  if (drawn != current) return drawn;
  return Random::Value() <= 0.5f ? count - 1 : std::min(1, count - 1);
}

}  // namespace

void CharacterCreationMenu::BindChoices(Binder& bind) {
  bind.Handler("ChangeName", &CharacterCreationMenu::ChangeName);
  bind.Handler("ButtonChangeRaceNext", [this] { StepRace(1); });
  bind.Handler("ButtonChangeRaceBack", [this] { StepRace(-1); });
  bind.Handler("ButtonChangeFaceNext", [this] { StepFace(1); });
  bind.Handler("ButtonChangeFaceBack", [this] { StepFace(-1); });

  // Takes one or more rolls, runs them from left to right and plays a single sound after the last,
  // so rolling everything at once is heard as one throw.
  const auto bindDice = [&](std::string_view name, auto... rolls) {
    bind.Handler(name, [this, rolls...] {
      ((this->*rolls)(), ...);
      AudioManager::Instance->PlaySound(SoundId::kDiceRoll);
    });
  };
  using Self = CharacterCreationMenu;
  bindDice("ButtonRandomName", &Self::RandomName);
  bindDice("ButtonRandomRace", &Self::RandomRace);
  bindDice("ButtonRandomFace", &Self::RandomFace);
  bindDice("ButtonRandomColors", &Self::RandomColors);
  bindDice("ButtonRandomAll", &Self::RandomColors, &Self::RandomRace, &Self::RandomFace);
}

// Searches for the address of the character's race, so Race() has to refer to an entry of the
// database itself.
int CharacterCreationMenu::CurrentRace() const { return IndexOf(PlayerRaces(), &currentCharacter_->Race()); }

void CharacterCreationMenu::ChangeRace(const RaceInfo& race) {
  // A real choice ends any trial, so a later StopPointingAtRace has nothing to undo.
  beforePointing_.reset();
  currentCharacter_->characterRaceID = race.GetID();
  currentCharacter_->customFaceID.clear();
  // A new character is set up afresh for the race; one that changes race has its perks updated
  // instead.
  if (mode_ == Mode::CreateNew) currentCharacter_->SetUpCharacter();
  if (mode_ == Mode::ChangeRace) currentCharacter_->UpdateRacePerks(true);
  UpdateMenu();
}

// The saved pair is taken before ChangeRace, which overwrites the race and face, and stored after
// it, because ChangeRace empties beforePointing_. Pointing at a second race keeps the first saved
// pair, so leaving returns to the choice made before the pointing began.
void CharacterCreationMenu::PointAtRace(const RaceInfo& race) {
  auto before = beforePointing_.value_or(std::pair(&currentCharacter_->Race(), currentCharacter_->customFaceID));
  ChangeRace(race);
  beforePointing_ = std::move(before);
}

void CharacterCreationMenu::StopPointingAtRace() {
  if (!beforePointing_) return;
  auto [race, customFaceID] = *std::exchange(beforePointing_, std::nullopt);
  ChangeRace(*race);
  // Must follow ChangeRace, which clears the custom face; the menu is then redrawn a second time
  // to show it.
  currentCharacter_->customFaceID = std::move(customFaceID);
  UpdateMenu();
}

void CharacterCreationMenu::StepRace(int step) {
  ChangeRace(*PlayerRaces().at(Pager::Wrap(CurrentRace(), step, Count(PlayerRaces()))));
}

void CharacterCreationMenu::RandomRace() {
  // The roll of everything at once comes here too, so this keeps the race fixed while a character
  // is edited.
  if (mode_ == Mode::EditCharacter) return;
  ChangeRace(*PlayerRaces().at(DrawAnotherChoice(CurrentRace(), Count(PlayerRaces()))));
}

void CharacterCreationMenu::ButtonChangeFace(int faceID) {
  currentCharacter_->characterFaceNumber = faceID;
  currentCharacter_->customFaceID.clear();
  UpdateMenu();
}

void CharacterCreationMenu::StepFace(int step) {
  ButtonChangeFace(Pager::Wrap(currentCharacter_->characterFaceNumber, step, RaceInfo::kFaceCount));
}

void CharacterCreationMenu::RandomFace() {
  ButtonChangeFace(DrawAnotherChoice(currentCharacter_->characterFaceNumber, RaceInfo::kFaceCount));
}

void CharacterCreationMenu::UpdateColor(const Color& newColor) {
  // The index comes from ButtonOpenColorPanel and must be 0 to 2; at() throws on anything else.
  constexpr std::array kLayers = {&Character::faceColorA, &Character::faceColorB, &Character::faceColorC};
  (*currentCharacter_).*kLayers.at(currentColorChoosing_) = newColor;
  currentCharacter_->customFaceID.clear();
  UpdateMenu();
}

void CharacterCreationMenu::RandomColors() {
  Character& character = *currentCharacter_;
  for (Color* color : {&character.faceColorA, &character.faceColorB, &character.faceColorC}) {
    *color = CharacterMaker::Instance->GetRandomColorFromDatabase();
  }
  character.customFaceID.clear();
  UpdateMenu();
}

std::string CharacterCreationMenu::GetRandomName() const { return currentCharacter_->Race().GetRandomName(); }

void CharacterCreationMenu::RandomName() {
  // The name goes through the input field, since ChangeName reads it from there; that way the
  // field and the character agree.
  inputNameInput->SetText(GetRandomName());
  ChangeName();
}

void CharacterCreationMenu::ChangeName() {
  currentCharacter_->characterName = inputNameInput->Text();
  UpdateMenu();
}

}  // namespace qm
