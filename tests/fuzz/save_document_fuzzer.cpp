// Whatever a slot holds, it either opens no game, or opens one that can be played with, saved and loaded again.

#include <pugixml.hpp>

#include "fuzz/fuzz_world.h"
#include "items/item_object.h"
#include "items/item_prices.h"
#include "save/save_file.h"
#include "save/save_manager.h"

using namespace qm;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzWorld();
  SaveFile& save = *SaveFile::Instance;
  const SaveManager& saves = *SaveManager::Instance;
  save.CloseGame();
  try {
    saves.LoadData(SaveManager::ParseDocument(FuzzInput(data, size)).get());
  } catch (const Error&) {
    Promise(save.characterRoster.empty() && save.inventory.itemInventory.empty(), "half a game was left open");
    return 0;
  }

  save.UpdateExpeditionsAfterLoad();
  save.UpdateAllCharacters();
  save.TotalPlayTime(1);
  save.inventory.SortInventory();
  for (const ItemPtr& item : save.inventory.itemInventory) {
    Promise(GetValueOfItem(*item, InventoryMode::Buy) > 0, "an item costs nothing");
  }
  Promise(saves.WouldLoad(saves.GetSaveData()), "a game that loaded was saved as one that does not");
  return 0;
}
