#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include "save/save_manager.h"
#include "support/mid_game.h"
#include "support/rules_world.h"

namespace qm {
namespace {

void SaveFull(benchmark::State& state) {
  const RulesWorld world;
  BuildMidGame();
  for (auto _ : state) benchmark::DoNotOptimize(SaveManager::Instance->GetSaveData());
}
BENCHMARK(SaveFull)->Unit(benchmark::kMillisecond);

void LoadFull(benchmark::State& state) {
  const RulesWorld world;
  BuildMidGame();
  const std::string text = SaveManager::Instance->GetSaveData();
  for (auto _ : state) SaveManager::Instance->LoadData(SaveManager::ParseDocument(text).get());
}
BENCHMARK(LoadFull)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
