#pragma once

/// The two widgets with which a god's ability is picked before a run.

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;
struct GodAbilityInfo;

/// Shows the equipped ability, and hides while there is none.
class GodAbilityChosenPanel : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdatePanel();

 private:
  Ref<Image> godAbilityIconImage_;
  Ref<Image> godFaceIconImage_;
  Ref<Label> godAbilityNameText_;
};

/// Offers one ability, or the choice of none.
class GodAbilitySelectButton : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdateButton(const GodAbilityInfo* godAbility);
  void SetAsSelected(bool selected);
  void ButtonPress();

  std::string godAbilityOnButton = "none";
  /// Carries `godAbilityOnButton`.
  Signal<std::string_view> chosen;

 private:
  Ref<Image> buttonImage_;
  Ref<Image> godAbilityIconImage_;
  Ref<Image> godFaceIconImage_;
  Ref<Object> noAbilityIcon_;
};

}  // namespace qm
