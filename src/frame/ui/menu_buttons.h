#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qm {

/// Opens a menu.
class MenuButton : public Component {
 public:
  std::string menuID;

  void Bind(Binder& bind) override;
  void ButtonPress();
};

/// Opens a menu, with a sound.
class HomeButton : public Component {
 public:
  std::string menuID;

  void Bind(Binder& bind) override;
  void ButtonPress();
};

}  // namespace qm
