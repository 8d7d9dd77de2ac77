#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
struct RaceInfo;

/// A row of pips, one of them lit, that tells which of several choices is shown.
class PipsSelectionIndicator : public Component {
 public:
  void Bind(Binder& bind) override;
  /// A choice outside the row lights none.
  void UpdateIndicator(int currentChoice, int maxChoices);

 private:
  std::vector<Ref<Image>> pipImages_;
  Color offColor_, onColor_;
};

/// One swatch of the colours on offer for faces and emblems; which one follows from its place among its siblings.
class CustomizationColorButton : public Component {
 public:
  void Bind(Binder& bind) override;
  void ButtonPress();

 private:
  void OnShown() override;

  Ref<Image> colorImage_;
  bool guildCreationColorButton_ = false;
};

/// Picks a race by its picture; which one follows from its place among its siblings. Where there is a pointer,
/// pointing at it shows the race on the character and describes it.
class CharacterCreationButton : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdateButton(const RaceInfo& chosenRace);
  void ButtonPress();
  void PointerEnter();

 private:
  Ref<Image> buttonImage_;
  Ref<Image> buttonIcon_;
  const RaceInfo* raceInfoOnButton_ = nullptr;
};

}  // namespace qm
