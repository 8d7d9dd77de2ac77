#include <benchmark/benchmark.h>

#include "characters/character.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/expeditions/expedition.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/lists.h"
#include "save/save_file.h"
#include "support/mid_game.h"
#include "support/rules_world.h"

namespace qm {
namespace {

/// The most work a homecoming can be: two days away, with a party so strong that every battle takes the least time.
void Expedition48h(benchmark::State& state) {
  RulesWorld world;
  ExpeditionManager& expeditions = *ExpeditionManager::Instance;
  for (auto _ : state) {
    state.PauseTiming();
    BuildMidGame();
    SaveFile& save = *SaveFile::Instance;
    save.StartExpedition(1, DungeonManager::Instance->dungeonDatabase.front()->dungeonID, Expedition::kMaxSeconds);
    save.expeditions.back()->finished = true;
    state.ResumeTiming();

    expeditions.ConvertExpeditionToDungeonData(save.expeditions.back());
    while (expeditions.IsResolvingExpedition()) world.Advance();
  }
  state.counters["defeats"] = expeditions.dungeonExpeditionData.GetTotalMonstersKilled();
  state.counters["itemsKept"] = Count(expeditions.dungeonExpeditionData.itemsGained);
  // The storehouse keeps no more than a save holds, whatever else comes home.
  state.counters["storehouse"] = SaveFile::Instance->inventory.GetTotalAmountOfItems();
}
BENCHMARK(Expedition48h)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
