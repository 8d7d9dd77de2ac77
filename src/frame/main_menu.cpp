/*
 * Steps back only from layer 1; higher layers are left alone.
 */
#include "frame/main_menu.h"

#include "frame/menu_manager.h"

namespace qm {

void MainMenu::GoBackOneStep() {
  if (currentMenuLayer < 2) MenuManager::Instance->GoToBackMenu();
}

}  // namespace qm
