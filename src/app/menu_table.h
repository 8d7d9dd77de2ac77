#pragma once

#include <vector>

#include "frame/menu_routes.h"

namespace qm {

class Canvas;
class MenuBackgrounds;

/// Which screen each menu id opens, and the order in which screens close.
class MenuTable : public MenuRoutes {
 public:
  void Bind(Binder& bind) override;

  void FlashTransition() override;
  void CloseAll() override;
  void Open(const MenuInfo& menu) override;
  MainMenu* ScreenOf(std::string_view menuID) override;
  bool CloseOverlay() override;
  bool IsCutsceneShown() override;
  void OpenOverview() override;
  void RedrawInNewLanguage() override;
  void ScaleCanvases(Vec2 referenceSize) override;

 private:
  Ref<MenuBackgrounds> background_;
  std::vector<Ref<Canvas>> menuCanvasScalers_;
};

}  // namespace qm
