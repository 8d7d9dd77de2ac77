/*
 * Shows the saved inventory in a single grid set to sell, and adds prompts for locking or
 * unlocking everything. Opening a prompt changes nothing; its confirm button changes the locks and
 * then goes through FinishPrompt, which closes the prompt and refreshes the screen. Paging, filter
 * and panels come from ItemScreen, which calls back into GetViewFilter and SetUpGrids.
 */
#include "items/ui/grid/inventory_view_menu.h"

#include "engine/scene/binder.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "items/ui/grid/inventory_menu.h"
#include "save/save_file.h"

namespace qm {

void InventoryViewMenu::Bind(Binder& bind) {
  ItemScreen::Bind(bind);
  bind.Field("inventoryMenu", inventoryMenu_);
  bind.Field("lockAllPrompt", lockAllPrompt_);
  bind.Field("unlockAllPrompt", unlockAllPrompt_);
  bind.Handler("ButtonOpenLockAllPrompt", [this] { lockAllPrompt_->Show(); });
  bind.Handler("ButtonOpenUnlockAllPrompt", [this] { unlockAllPrompt_->Show(); });
  bind.Handler("ButtonCloseLockAllPrompt", [this] { ButtonMappingManager::ClosePanel(*lockAllPrompt_); });
  bind.Handler("ButtonCloseUnlockAllPrompt", [this] { ButtonMappingManager::ClosePanel(*unlockAllPrompt_); });
  bind.Handler("ButtonLockAll", &InventoryViewMenu::ButtonLockAll);
  bind.Handler("ButtonUnlockAll", &InventoryViewMenu::ButtonUnlockAll);
}

void InventoryViewMenu::TurnOnMenu() {
  // A prompt left open on the last visit would otherwise still be there when the screen returns.
  lockAllPrompt_->Hide();
  unlockAllPrompt_->Hide();
  ItemScreen::TurnOnMenu();
}

ItemScreen::ViewFilter InventoryViewMenu::GetViewFilter() const {
  // The options are handed on by reference, so a change made in the filter menu lands in the
  // save's own options and is what SetUpGrids reads next.
  return {SaveFile::Instance->inventoryFilterOptions, ChangeLootFilterMode::ViewInventory, false};
}

InventoryMenu& InventoryViewMenu::SetUpGrids() {
  inventoryMenu_->SetUpSoloInventoryMenuWithFilter("", InventoryMode::Sell, InventoryBottomNumberDisplayMode::Value,
                                                   false, GetViewFilter().options, SaveFile::Instance->inventory);
  return *inventoryMenu_;
}

void InventoryViewMenu::ButtonLockAll() {
  InventoryMenu::LockAllItems();
  FinishPrompt(*lockAllPrompt_);
}

void InventoryViewMenu::ButtonUnlockAll() {
  InventoryMenu::UnlockAllItems();
  FinishPrompt(*unlockAllPrompt_);
}

void InventoryViewMenu::FinishPrompt(Object& prompt) {
  ButtonMappingManager::ClosePanel(prompt);
  // LockAllItems and UnlockAllItems leave the grid as it was, so this is the step that sets it up
  // again with the new locks.
  UpdateMenu();
  AudioManager::Instance->PlaySound(SoundId::kUnlocking);
}

}  // namespace qm
