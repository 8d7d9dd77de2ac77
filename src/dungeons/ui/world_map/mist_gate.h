#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class Animator;
class Image;
class Label;

/// A crystal of the gate, which turns from red to green once all of its gods are honoured enough. A crystal of the
/// mists button is not there at all until then.
class MistCrystal : public Component {
 public:
  void Bind(Binder& bind) override;
  void Refresh(int requiredPlusUpgrade);

 private:
  std::vector<std::string> gods_;
  Ref<Image> crystal_;
  // Only on a crystal of one god.
  Ref<Image> godIcon_;
  Ref<Label> godPlusText_;
  Color metColor_, unmetColor_;
  bool hidesUntilMet_ = false;
};

/// The mists that hide the far side of the world map until all five gods are honoured enough.
class MistGate : public Component {
 public:
  int godPlusUpgradeRequiredForMists = 5;

  void Bind(Binder& bind) override;

  bool CanClearTheMists() const;
  void UpdateMistButton();
  void UpdateMistPanel();
  void ButtonTurnOnMistPanel();
  void ButtonTurnOffMistPanel();
  /// Starts the opening, which ends in `ClearTheMists`.
  void ButtonClearTheMists();
  void ClearTheMists();

 private:
  Ref<Object> mistButton_, dungeons2ButtonFace_, mistPanel_;
  Ref<Image> mistButtonImage_, clearMistsButton_;
  Sprite mistButtonIncomplete_, mistButtonComplete_;
  std::vector<Ref<MistCrystal>> mistButtonCrystals_, mistPanelCrystals_;
  Ref<Animator> mistPanelAnimator_;
};

}  // namespace qm
