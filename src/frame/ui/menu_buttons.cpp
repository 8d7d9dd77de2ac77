/*
 * Turns a press into `GoToMenu`, with the menu's id and the button's position among its siblings.
 * Moving a button within its parent therefore changes the number that is passed.
 */
#include "frame/ui/menu_buttons.h"

#include "engine/data/definitions.h"
#include "engine/scene/binder.h"
#include "frame/audio/audio_manager.h"
#include "frame/menu_info.h"
#include "frame/menu_manager.h"

namespace qm {
namespace {

void BindMenuID(Binder& bind, std::string& menuID) {
  // Checked while binding, so that a mistyped id is reported there and not at the first press. The
  // lookup is skipped when `Field` returns false.
  if (bind.Field("menuID", menuID) && !Definitions::Current().Find<MenuInfo>(menuID)) {
    bind.Fail(Concat("there is no menu '", menuID, "'"));
  }
}

}  // namespace

void MenuButton::Bind(Binder& bind) {
  BindMenuID(bind, menuID);
  bind.Handler("ButtonPress", &MenuButton::ButtonPress);
}

void MenuButton::ButtonPress() { MenuManager::Instance->GoToMenu(menuID, Owner().SiblingIndex()); }

void HomeButton::Bind(Binder& bind) {
  BindMenuID(bind, menuID);
  bind.Handler("ButtonPress", &HomeButton::ButtonPress);
}

void HomeButton::ButtonPress() {
  AudioManager::Instance->PlayButtonPressSound();
  MenuManager::Instance->GoToMenu(menuID, Owner().SiblingIndex());
}

}  // namespace qm
