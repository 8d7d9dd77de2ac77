#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;

/// One switch or choice of the options screen: green while it is on or picked, red otherwise.
class OptionsButton : public Component {
 public:
  std::string optionID;
  bool pcOnly = false;
  bool mobileOnly = false;

  void Bind(Binder& bind) override;
  void UpdateButton();
  void ButtonPress();

 private:
  void OnWake() override;

  Ref<Image> buttonBackground_;
  /// Says "On" or "Off", for those who cannot tell the two colours apart. Choices have none.
  Ref<Label> stateText_;
};

}  // namespace qm
