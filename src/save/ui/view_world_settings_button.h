#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "save/ui/slot_header.h"

namespace qm {

class Image;

/// The button beside a save slot. It charts the game's five world settings and opens the slot's own panel.
class ViewWorldSettingsButton : public Component {
 public:
  void Bind(Binder& bind) override;

  void UpdateButton(const SlotHeader& header);
  void ButtonOver();
  void ButtonExit();
  void ButtonPress();

 private:
  void SetAsInactive();

  Ref<Image> buttonImage_;
  std::vector<Ref<Image>> settingsBarImages_;
  SlotHeader header_;
};

}  // namespace qm
