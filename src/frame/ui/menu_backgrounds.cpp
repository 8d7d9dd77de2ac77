/*
 * Shows the backgrounds whose id matches the menu record's, in their own colour, and hides the
 * rest.
 */
#include "frame/ui/menu_backgrounds.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/menu_info.h"

namespace qm {

void MenuBackgrounds::Bind(Binder& bind) {
  bind.Each("setting", [this](Binder& element) {
    // A deque that grows at its end leaves its elements in place, so this reference outlives later
    // additions.
    MenuSetting& setting = menuSettings_.emplace_back();
    element.Field("menuSettingID", setting.menuSettingID);
    element.Field("backgroundColor", setting.backgroundColor);
    element.Field("backgroundImage", setting.backgroundImage);
  });
}

void MenuBackgrounds::ShowFor(const MenuInfo& menu) {
  // Hidden in a pass of its own: in a single loop, a later setting that shares an image could hide
  // it just after it was shown.
  for (const MenuSetting& setting : menuSettings_) setting.backgroundImage->Hide();
  for (const MenuSetting& setting : menuSettings_) {
    if (menu.turnOffMenuBackground || setting.menuSettingID != menu.menuSettingID) continue;
    setting.backgroundImage->SetColor(setting.backgroundColor);
    setting.backgroundImage->Show();
  }
}

}  // namespace qm
