#pragma once

#include "engine/core/color.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"
#include "save/ui/slot_header.h"

namespace qm {

class Image;
class Label;
class ViewWorldSettingsButton;

/// One save slot of the title screen's page. Pressing it opens its game, starts a new one, or asks to delete it.
class TitleLoadFileButton : public Component {
 public:
  void Bind(Binder& bind) override;

  void LoadFileHeaderOnButton();
  void PressButton();

 private:
  void ShowLook(Sprite icon, std::string_view text, const Color& textColor, const Color& background);
  void SetDefault();
  static void OpenSavedGame();
  static void StartNewGame();

  Ref<Image> buttonBackground_;
  Ref<Image> saveIcon_;
  Ref<Label> fileDescriptionText_;
  Ref<Label> fileNumberText_;
  Ref<ViewWorldSettingsButton> worldSettingsButton_;
  Color noSaveColor_, saveColor_, finishedSaveColor_;
  Sprite newGameIcon_, loadGameIcon_, finishedGameIcon_, unreadableIcon_;
  SlotHeader header_;
};

}  // namespace qm
