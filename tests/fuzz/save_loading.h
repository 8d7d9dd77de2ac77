/*
 * Loads one text as a save document into the shared save file, plays a few steps with the game
 * that opens, and checks that its saved form would load again.
 */
#pragma once

#include <pugixml.hpp>
#include <string>

#include "fuzz/fuzz_world.h"
#include "items/item_object.h"
#include "items/item_prices.h"
#include "save/document_limits.h"
#include "save/save_file.h"
#include "save/save_manager.h"

namespace qm {

/// Whatever a slot holds, it either opens no game, or opens one that can be played with, saved and loaded again.
inline void FuzzLoading(const std::string& text) {
  SaveFile& save = *SaveFile::Instance;
  const SaveManager& saves = *SaveManager::Instance;
  // The world outlives a single input, so the game left by the previous one has to go first.
  save.CloseGame();
  try {
    // Only an Error counts as a refusal; another kind of exception escapes and ends the run.
    saves.LoadData(SaveManager::ParseDocument(text).get());
  } catch (const Error&) {
    Promise(save.characterRoster.empty() && save.inventory.itemInventory.empty(), "half a game was left open");
    return;
  }

  save.UpdateExpeditionsAfterLoad();
  save.UpdateAllCharacters();
  save.TotalPlayTime(1);
  save.inventory.SortInventory();
  for (const ItemPtr& item : save.inventory.itemInventory) {
    Promise(GetValueOfItem(*item, InventoryMode::Buy) > 0, "an item costs nothing");
  }
  const std::string saved = saves.GetSaveData();
  try {
    // The limits are checked on their own, so that a save that outgrew them is reported as such
    // before the general check below.
    DocumentLimits::Check(SaveManager::ParseDocument(saved)->document_element());
  } catch (const Error&) {
    Promise(false, "a game that loaded was saved with more than a game may hold");
  }
  Promise(saves.WouldLoad(saved), "a game that loaded was saved as one that does not");
}

}  // namespace qm
