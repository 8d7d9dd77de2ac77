#pragma once

#include <vector>

#include "characters/character_types.h"
#include "engine/scene/component.h"

namespace qm {

class Button;
class CharacterFaceDisplay;
class Image;
class Label;

/// The seat at one of the tavern's tables, and the candidate in it.
class TavernMenuButton : public Component {
 public:
  /// The level of the tavern from which this table is open.
  int tableNumber = 1;
  /// A candidate's level, as a share of the strongest member's.
  float levelScale = 1;

  void Bind(Binder& bind) override;

  /// Null leaves the seat empty.
  void Seat(CharacterPtr candidate) { candidate_ = std::move(candidate); }
  void UpdateButton();
  int GetCost() const;
  void ButtonPress();
  /// The caller has checked the roster's room and taken the price.
  void HireCharacter();

 private:
  Ref<Button> button_;
  Ref<Image> buttonImage_;
  Ref<Image> characterRaceIcon_;
  Ref<CharacterFaceDisplay> characterFaceDisplay_;
  Ref<Label> characterNameText_, levelText_, costText_;
  std::vector<Ref<Image>> bestSkillIcons_;
  CharacterPtr candidate_;
};

}  // namespace qm
