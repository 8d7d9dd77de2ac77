#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "frame/singleton.h"

namespace qm {

class MainMenu;
struct MenuInfo;

/// What `MenuManager` needs to know of the screens themselves. The one implementation is `MenuTable` in app/; a scene
/// of rules alone has none, and switches menus without showing anything.
class MenuRoutes : public Singleton<MenuRoutes> {
 public:
  virtual void FlashTransition() = 0;
  /// Every screen and panel, in their closing order.
  virtual void CloseAll() = 0;
  /// Opens the record's screen, with its panels and its background.
  virtual void Open(const MenuInfo& menu) = 0;
  /// The screen that the back command steps out of, or null.
  virtual MainMenu* ScreenOf(std::string_view menuID) = 0;
  /// Closes the tutorial, the overview or the description panel, whichever is in front. False when none is open.
  virtual bool CloseOverlay() = 0;
  virtual bool IsCutsceneShown() = 0;
  virtual void OpenOverview() = 0;
  /// Writes the open screen and its panels anew, after the language has changed under them.
  virtual void RedrawInNewLanguage() = 0;
  virtual void ScaleCanvases(Vec2 referenceSize) = 0;
};

}  // namespace qm
