#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class ItemDisplay;
class UtilityLoadout;

/// One pack in the chooser. Its place among its siblings is the pack's number.
class ChangeUtilityPackButton : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdateButton(const UtilityLoadout& utilityPackLoadout);

 private:
  void ButtonPress();

  std::vector<Ref<ItemDisplay>> utilityItemDisplays_;
  Ref<Object> selectedCheck1_;
  Ref<Object> selectedCheck2_;
};

/// The panel, over whichever screen asked for it, in which the player picks the current or the second utility pack.
class ChangeUtilityPackMenu : public Component {
 public:
  void Bind(Binder& bind) override;
  void TurnOnMenu();
  void TurnOffMenu();

 private:
  void OnWake() override;

  std::vector<Ref<ChangeUtilityPackButton>> utilityLoadoutButtons_;
};

}  // namespace qm
