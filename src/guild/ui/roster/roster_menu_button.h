#pragma once

#include <vector>

#include "characters/character_types.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace qm {

class CharacterFaceDisplay;
class Image;
class Label;

enum class RosterButtonDisplayMode { BestSkills, ExpeditionPoints };
enum class RosterMenuButtonType { RosterButton, PartyButton, ChangeCharacterButton };
QM_ENUM_NAMES(RosterMenuButtonType, RosterButton, PartyButton, ChangeCharacterButton);

RosterButtonDisplayMode OtherDisplayMode(RosterButtonDisplayMode mode);
/// Shows as many of the character's best skills as there are icons.
void ShowBestSkills(const Character& character, const std::vector<Ref<Image>>& icons);

/// One place of the roster, of a party, or of the picker that character screens open. The scene template is
/// `<rosterButton>`.
class RosterMenuButton : public Component {
 public:
  Ref<Image> buttonImage;

  /// Button i shows member i; those past the roster's limit are hidden.
  static void ShowRoster(const std::vector<Ref<RosterMenuButton>>& buttons, RosterButtonDisplayMode displayMode);

  void Bind(Binder& bind) override;

  /// Null empties the button.
  void UpdateButton(const CharacterPtr& characterOnButton, RosterButtonDisplayMode displayMode);
  void ButtonPress();

 private:
  void ClearButton();
  void ShowStatus();
  void PressPartySlot();
  void PressRosterPlace();

  Ref<CharacterFaceDisplay> characterFaceDisplay_;
  Ref<Label> characterNameText_, levelText_, partyStatusText_, epText_;
  Ref<Object> partyAssignSymbol_;
  Ref<Label> freeSlotText_;
  std::vector<Ref<Image>> bestSkillIcons_;
  Color youColor_, inPartyColor_;
  RosterMenuButtonType rosterButtonType_ = RosterMenuButtonType::RosterButton;
  CharacterPtr characterOnButton_;
};

}  // namespace qm
