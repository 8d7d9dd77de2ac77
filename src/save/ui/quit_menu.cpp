#include "save/ui/quit_menu.h"

#include "engine/scene/binder.h"
#include "frame/ids/menu_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "save/save_manager.h"

namespace qm {

void QuitMenu::Bind(Binder& bind) {
  bind.Handler("StartMenu", &QuitMenu::StartMenu);
  bind.Handler("ButtonConfirmQuitNoSave", [] { ButtonConfirmQuitNoSave(); });
  bind.Handler("ButtonConfirmQuitSave", &QuitMenu::ButtonConfirmQuitSave);
  bind.Handler("ButtonConfirmQuitCancel", &QuitMenu::TurnOffMenu);
}

void QuitMenu::TurnOffMenu() { ButtonMappingManager::ClosePanel(Owner()); }

void QuitMenu::ButtonConfirmQuitNoSave() { MenuManager::Instance->GoToMenu(MenuId::kTitleMenu); }

void QuitMenu::ButtonConfirmQuitSave() {
  SaveManager& saves = *SaveManager::Instance;
  // After a failed write the game stays open, since it is all there is of the player's progress.
  if (saves.CanSaveNow() && !saves.SaveGame()) return TurnOffMenu();
  ButtonConfirmQuitNoSave();
}

}  // namespace qm
