/*
 * Times kWearBestTries passes of equipping one roster member from a storehouse of 999 items, with
 * one scratch character lent to all the passes.
 */
#include <benchmark/benchmark.h>

#include "characters/character.h"
#include "frame/menu_manager.h"
#include "items/equip_best.h"
#include "save/save_file.h"
#include "support/mid_game.h"
#include "support/rules_world.h"

namespace qm {
namespace {

/// The worst case: no pass is saved by an earlier one having changed nothing.
void EquipBest(benchmark::State& state) {
  const RulesWorld world;
  BuildMidGame({.items = 999});
  MenuManager::Instance->inASaveFile = true;
  Character& member = *SaveFile::Instance->characterRoster.front();
  Character scratch;
  scratch.isEPClone = true;
  const auto outfit = member.equippedEquipment;
  for (auto _ : state) {
    // The store is copied and the outfit put back so that an iteration never starts from what the
    // last one equipped. Both, and UpdateStats, count in the measured time.
    Inventory store = SaveFile::Instance->inventory;
    member.equippedEquipment = outfit;
    member.UpdateStats();
    for (int pass = 0; pass < kWearBestTries; ++pass) RunEquipBestPass(member, store, scratch);
    benchmark::DoNotOptimize(member.totalExpeditionPoints);
  }
}
BENCHMARK(EquipBest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
