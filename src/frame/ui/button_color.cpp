/*
 * Reads the colours from `MenuManager` at each call, so its `Instance` must be set before a button
 * is coloured.
 */
#include "frame/ui/button_color.h"

#include "frame/menu_manager.h"

namespace qm::ButtonColor {

Color Blue() { return MenuManager::Instance->buttonBlueColor; }
Color Green() { return MenuManager::Instance->buttonGreenColor; }
Color Red() { return MenuManager::Instance->buttonRedColor; }
Color Yellow() { return MenuManager::Instance->buttonYellowColor; }
Color Grey() { return MenuManager::Instance->buttonGreyColor; }

}  // namespace qm::ButtonColor
