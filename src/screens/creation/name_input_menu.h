#pragma once

#include <string_view>

#include "engine/core/enum_names.h"
#include "frame/singleton.h"

namespace qm {

class Image;
class Label;
class TextField;

/// A keyboard on the screen, for pads and fingers. It types the name of the character or of the guild, whichever of
/// the two creation screens is shown.
class NameInputMenu : public Singleton<NameInputMenu> {
 public:
  void Bind(Binder& bind) override;

  void TurnOnMenu();
  void TurnOffMenu();
  void SetName(std::string_view name);
  void AddCharacterToNameInput(std::string_view character);
  void DeleteCharacterFromNameInput();
  void ClearNameInput() { SetName(""); }
  /// Hands the name to the screen and closes, unless the name is empty.
  void ButtonCloseMenu();

 private:
  void UpdateMenu();
  void ButtonRandomName();

  Ref<TextField> nameInputField_;
  Ref<Label> nameInputMessageText_;
  Ref<Label> characterLimitText_;
  Ref<Image> finishButtonImage_;
};

enum class NameInputButtonType { Character, Backspace, Space, Clear };
QM_ENUM_NAMES(NameInputButtonType, Character, Backspace, Space, Clear);

/// One key. A character key types its label.
class NameInputCharacterButton : public Component {
 public:
  void Bind(Binder& bind) override;
  void ButtonPress();

 private:
  Ref<Label> buttonText_;
  NameInputButtonType buttonType_ = NameInputButtonType::Character;
};

}  // namespace qm
