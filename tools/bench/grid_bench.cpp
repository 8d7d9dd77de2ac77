#include <benchmark/benchmark.h>

#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "items/ui/grid/inventory_menu_manager.h"
#include "pilot/fixture.h"
#include "pilot/pilot.h"
#include "save/save_file.h"
#include "support/mid_game.h"

namespace qm {
namespace {

/// What follows a change to a storehouse of 1,000 items on the equipment screen: sorting, filtering, and a page of
/// cells that each try their piece on the member.
void GridRefresh(benchmark::State& state) {
  Pilot pilot;
  Fixture::Apply("mid-game", pilot);
  BuildMidGame({.items = 1000});
  MenuManager& menus = *MenuManager::Instance;
  menus.currentCharacter = SaveFile::Instance->characterRoster.front();
  menus.GoToMenu(MenuId::kEquipmentMenu);
  for (auto _ : state) InventoryMenuManager::Instance->UpdateInventoryMenus();
}
BENCHMARK(GridRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
