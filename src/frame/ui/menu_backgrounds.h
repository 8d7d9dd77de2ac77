#pragma once

#include <deque>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
struct MenuInfo;

/// One background style that menu records can ask for.
struct MenuSetting {
  std::string menuSettingID;
  Color backgroundColor = Color::White();
  Ref<Image> backgroundImage;
};

/// What stands behind the screens that do not show the town or a dungeon.
class MenuBackgrounds : public Component {
 public:
  void Bind(Binder& bind) override;
  void ShowFor(const MenuInfo& menu);

 private:
  std::deque<MenuSetting> menuSettings_;
};

}  // namespace qm
