#pragma once

#include "characters/character_types.h"
#include "engine/scene/component.h"

namespace qm {

class CharacterFaceDisplay;
class Image;
class Label;

/// The header of every character screen: portrait, name, level, expedition points and the way to the next level. The
/// scene template is `<characterHeader>`.
class CharacterDisplayPanel : public Component {
 public:
  bool UseTooltip = true;

  void Bind(Binder& bind) override;
  void UpdatePanel(const CharacterPtr& character);

 private:
  void ShowProgress(const Character& character);
  void PointerEnter() const;
  void PointerExit() const;

  Ref<Label> characterNameText_;
  Ref<Label> characterLevelText_;
  Ref<Label> characterEPText_;
  Ref<CharacterFaceDisplay> characterFaceDisplay_;
  Ref<Image> characterRaceIcon_;
  Ref<Image> expBar_;
  CharacterPtr currentCharacter_;
};

}  // namespace qm
