#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qm {

struct LocationNodeInfo;

/// Opens a menu, and chooses the part of a location that it shows.
class MenuButton : public Component {
 public:
  std::string menuID;
  const LocationNodeInfo* locationNodeInfo = nullptr;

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
